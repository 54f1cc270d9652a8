// A program of the build started as a child process and driven through its windows:
// posted clicks at client points of its window, and its message boxes found, read and
// answered. For end-to-end tests of a GUI program that shows real message boxes.
#pragma once
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "base/ScopedHandle_win.h"

namespace tests {

class ChildProgram {
public:
    // Starts `commandLine` (program and arguments, quoted as needed); the test fails
    // when it cannot.
    explicit ChildProgram(const std::wstring& commandLine);
    // Ends a child that is still running.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    DWORD Id() const { return id_; }
    // The exit code once the child has ended within `timeout`; nothing otherwise.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout);

    // A visible top-level window of the child with this class and title, waited for up
    // to `timeout`; null when none appeared.
    HWND WaitForWindow(const wchar_t* className, const wchar_t* title, std::chrono::milliseconds timeout);
    // The child's message box (class "#32770"), waited for up to `timeout`; null when
    // none appeared.
    HWND WaitForBox(std::chrono::milliseconds timeout);

private:
    std::optional<base::ScopedKernelHandle> process_;
    DWORD id_ = 0;
};

// The text and caption of a message box.
struct BoxTexts {
    std::wstring text;
    std::wstring caption;
};
BoxTexts ReadBox(HWND box);
// Answers the box with OK.
void AnswerBox(HWND box);

// A left click (button down and up) posted to `window` at a client point.
void PostClick(HWND window, POINT client);

// The centre of a rectangle.
inline POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace tests
