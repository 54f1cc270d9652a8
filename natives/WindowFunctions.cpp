// The window table in the order scripts' global object receives it.
#include "natives/WindowFunctions.h"

#include "natives/PointRecord.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

// DUK_VARARGS where the result depends on how many arguments were given.
const engine::NativeFunction kWindowFunctions[] = {
    {"FindWindowEx", NativeFindWindowEx, 4},
    {"IsWindow", NativeIsWindow, 1},
    {"GetWindow", NativeGetWindow, DUK_VARARGS},
    {"EnumWindows", NativeEnumWindows, DUK_VARARGS},
    {"EnumChildWindows", NativeEnumChildWindows, DUK_VARARGS},
    {"GetParent", NativeGetParent, 1},
    {"GetCursorPos", NativeGetCursorPos, 0},
    {"SetCursorPos", NativeSetCursorPos, 2},
    {"WindowFromPoint", NativeWindowFromPoint, 1},
    {"mouse_event", NativeMouseEvent, 4},
    {"keybd_event", NativeKeybdEvent, 3},
    {"SendMessage", NativeSendMessage, 4},
    {"WM_GetText", NativeWmGetText, DUK_VARARGS},
    {"GetWindowText", NativeGetWindowText, DUK_VARARGS},
    {"SetWindowText", NativeSetWindowText, 2},
    {"GetDesktopWindow", NativeGetDesktopWindow, 0},
    {"GetSystemMetrics", NativeGetSystemMetrics, 1},
    {"GetCurrentDirectory", NativeGetCurrentDirectory, 0},
    {"GetMenu", NativeGetMenu, 1},
    {"GetSubMenu", NativeGetSubMenu, 2},
    {"GetMenuItemID", NativeGetMenuItemID, 2},
    {"GetMenuItemCount", NativeGetMenuItemCount, 1},
    {"GetWindowThreadProcessId", NativeGetWindowThreadProcessId, 2},
    {"WaitForInputIdle", NativeWaitForInputIdle, 2},
    // The prelude's own helper (WDProcess.getMainThreadWindow), not part of the script API.
    {"__main_window_of_process__", NativeMainWindowOfProcess, 1},
};

}  // namespace

void RegisterWindowFunctions(engine::ScriptEngine&, duk_context* ctx) {
    engine::RegisterGlobalFunctions(ctx, kWindowFunctions);
    RegisterPointClass(ctx);
}

}  // namespace natives
