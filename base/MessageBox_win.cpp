// Message boxes, with replaceable handlers for tests.
#include "base/MessageBox.h"

#include <windows.h>

#include <mutex>

namespace base {
namespace {

std::mutex g_handlerMutex;
MessageBoxHandler g_handler;            // guarded by g_handlerMutex
OwnedMessageBoxHandler g_ownedHandler;  // guarded by g_handlerMutex

}  // namespace

// Routing through the owned overload lets an owned handler see unowned boxes too, with a null
// owner.
int ShowMessageBox(const wchar_t* text, const wchar_t* caption, unsigned style) {
    return ShowMessageBox(nullptr, text, caption, style);
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, unsigned style) {
    // The handlers are copied under the lock and called outside it, so a handler may show another
    // box or replace the handlers without deadlock; one replaced meanwhile still answers this
    // call.
    MessageBoxHandler handler;
    OwnedMessageBoxHandler ownedHandler;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
        ownedHandler = g_ownedHandler;
    }
    if (ownedHandler) return ownedHandler(owner, text, caption, style);
    // The plain handler gets no owner; the real box is shown only when neither handler is set.
    if (handler) return handler(text, caption, style);
    return MessageBoxW(owner, text, caption, style);
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_handler = std::move(handler);
}

void SetOwnedMessageBoxHandler(OwnedMessageBoxHandler handler) {
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    g_ownedHandler = std::move(handler);
}

}  // namespace base
