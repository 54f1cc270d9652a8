// Message boxes, with a replaceable handler for tests.
#include "base/MessageBox.h"

#include <windows.h>

#include <mutex>

namespace base {
namespace {

std::mutex g_handlerMutex;
MessageBoxHandler g_handler;  // guarded by g_handlerMutex

}  // namespace

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, unsigned style) {
    return ShowOwnedMessageBox(nullptr, text, caption, style);
}

int ShowOwnedMessageBox(void* owner, const wchar_t* text, const wchar_t* caption, unsigned style) {
    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
    }
    if (handler) return handler(text, caption, style);
    return MessageBoxW(static_cast<HWND>(owner), text, caption, style);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

}  // namespace base
