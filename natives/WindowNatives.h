// The natives of the window table, implemented across the Window*, Message*, Input*
// and Menu* files and listed in order by WindowFunctions.cpp. Script thread only.
#pragma once
#include "engine/Binding.h"

namespace natives {

// For natives registered with DUK_VARARGS whose result depends on how many
// arguments were given: returns that count and pads the stack with undefined up to
// `used`, so that every argument index below `used` can be read.
inline duk_idx_t TakeArgumentCount(duk_context* ctx, duk_idx_t used) {
    const duk_idx_t given = duk_get_top(ctx);
    duk_set_top(ctx, used);
    return given;
}

// WindowQueries_win.cpp
duk_ret_t NativeFindWindowEx(duk_context* ctx);
duk_ret_t NativeIsWindow(duk_context* ctx);
duk_ret_t NativeGetWindow(duk_context* ctx);
duk_ret_t NativeGetParent(duk_context* ctx);
duk_ret_t NativeWindowFromPoint(duk_context* ctx);
duk_ret_t NativeGetDesktopWindow(duk_context* ctx);

// WindowEnumeration_win.cpp
duk_ret_t NativeEnumWindows(duk_context* ctx);
duk_ret_t NativeEnumChildWindows(duk_context* ctx);

// InputFunctions_win.cpp
duk_ret_t NativeGetCursorPos(duk_context* ctx);
duk_ret_t NativeSetCursorPos(duk_context* ctx);
duk_ret_t NativeMouseEvent(duk_context* ctx);
duk_ret_t NativeKeybdEvent(duk_context* ctx);

// MessageFunctions_win.cpp
duk_ret_t NativeSendMessage(duk_context* ctx);
duk_ret_t NativeWmGetText(duk_context* ctx);
duk_ret_t NativeGetWindowText(duk_context* ctx);
duk_ret_t NativeSetWindowText(duk_context* ctx);

// WindowSystemInfo_win.cpp
duk_ret_t NativeGetSystemMetrics(duk_context* ctx);
duk_ret_t NativeGetCurrentDirectory(duk_context* ctx);

// MenuFunctions_win.cpp
duk_ret_t NativeGetMenu(duk_context* ctx);
duk_ret_t NativeGetSubMenu(duk_context* ctx);
duk_ret_t NativeGetMenuItemID(duk_context* ctx);
duk_ret_t NativeGetMenuItemCount(duk_context* ctx);

// WindowProcessLinks_win.cpp
duk_ret_t NativeGetWindowThreadProcessId(duk_context* ctx);
duk_ret_t NativeWaitForInputIdle(duk_context* ctx);
duk_ret_t NativeMainWindowOfProcess(duk_context* ctx);

}  // namespace natives
