// Messages to one Scintilla window. A sender without a window (the library or the window
// could not be had) answers every message with 0, so callers need no checks of their own
// beyond what must not happen without a window (saving). UI thread of the window only.
#pragma once
#include <windows.h>

#include <cstdint>

namespace editor {

class SciSender {
public:
    explicit SciSender(HWND window = nullptr) : window_(window) {}

    bool HasWindow() const { return window_ != nullptr; }
    HWND Window() const { return window_; }

    intptr_t Send(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) const {
        return window_ ? ::SendMessageW(window_, message, wParam, lParam) : 0;
    }
    // For the messages whose lParam is a text or a buffer.
    intptr_t SendPtr(unsigned message, uintptr_t wParam, const void* data) const {
        return Send(message, wParam, reinterpret_cast<intptr_t>(data));
    }

private:
    HWND window_;
};

}  // namespace editor
