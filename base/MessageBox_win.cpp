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
    MessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
    }
    if (handler) return handler(text, caption, style);
    return MessageBoxW(nullptr, text, caption, style);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

}  // namespace base
