// "Recorder.dll": low-level mouse and keyboard hooks that report each action of the
// desktop to one window through the registered messages of RecorderHookApi.h.
#include <windows.h>

#include "recorder-hook/RecorderHookApi.h"

namespace {

// Set by SetHook and cleared by UnHook, both on the thread that owns the hooks; the hook
// procedures run on that thread too (low-level hooks are called in the installing
// thread's message loop), so nothing here is shared between threads.
HHOOK gMouseHook = nullptr;
HHOOK gKeyboardHook = nullptr;
HWND gTarget = nullptr;
UINT gMouseMessage = 0;
UINT gKeyboardMessage = 0;

// A hung target must not stall the desktop's input for the system's whole hook timeout.
constexpr UINT kSendTimeoutMs = 500;

// Sent, not posted, so the receiver takes its tick while the action is happening and
// sees the actions in order with any other message it handles.
void Report(UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(gTarget, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, kSendTimeoutMs, &ignored);
}

LPARAM PackPoint(POINT point) {
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

void ReportMouse(WPARAM action, const MSLLHOOKSTRUCT& info) {
    switch (action) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            Report(gMouseMessage, action, PackPoint(info.pt));
            break;
        case WM_MOUSEWHEEL:
            Report(gMouseMessage, action, PackPoint(info.pt));
            Report(gMouseMessage, action, static_cast<LPARAM>(info.mouseData));
            break;
        default:  // moves, middle and extra buttons are not recorded
            break;
    }
}

// Keys pressed while Alt is held arrive as system-key messages; the receiver knows only
// key down and key up, and Alt+F4 must not be recorded as F4.
void ReportKey(WPARAM action, const KBDLLHOOKSTRUCT& info) {
    const LPARAM vk = static_cast<LPARAM>(info.vkCode);
    if (action == WM_KEYDOWN || action == WM_SYSKEYDOWN) Report(gKeyboardMessage, recorder_hook::kKeyDown, vk);
    if (action == WM_KEYUP || action == WM_SYSKEYUP) Report(gKeyboardMessage, recorder_hook::kKeyUp, vk);
}

// Injected input is reported like any other: replays and tests inject theirs.
LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && gTarget) ReportMouse(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && gTarget) ReportKey(wParam, *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

void RemoveHooks() {
    if (gMouseHook) UnhookWindowsHookEx(gMouseHook);
    if (gKeyboardHook) UnhookWindowsHookEx(gKeyboardHook);
    gMouseHook = nullptr;
    gKeyboardHook = nullptr;
    gTarget = nullptr;
}

}  // namespace

// Installs both hooks on the calling thread, reporting to `target`; a second call moves
// the report to the new window. Non-zero only when both hooks are in place.
extern "C" BOOL __cdecl SetHook(HWND target) {
    RemoveHooks();
    if (!IsWindow(target)) return FALSE;
    gMouseMessage = RegisterWindowMessageW(recorder_hook::kMouseMessageName);
    gKeyboardMessage = RegisterWindowMessageW(recorder_hook::kKeyboardMessageName);
    const HMODULE module = ThisModule();
    gMouseHook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, module, 0);
    gKeyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, module, 0);
    if (!gMouseHook || !gKeyboardHook || !gMouseMessage || !gKeyboardMessage) {
        RemoveHooks();
        return FALSE;
    }
    gTarget = target;
    return TRUE;
}

extern "C" void __cdecl UnHook() {
    RemoveHooks();
}
