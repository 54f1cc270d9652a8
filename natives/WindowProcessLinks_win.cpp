// From windows to their threads and processes, and waiting for a process to be idle.
#include <windows.h>

#include <algorithm>
#include <string>

#include "engine/ScriptEngine.h"
#include "natives/HandleValues.h"
#include "natives/OutString.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

constexpr DWORD kWaitSliceMs = 20;  // a stop takes effect within one slice

DWORD RemainingMs(ULONGLONG deadline) {
    const ULONGLONG now = GetTickCount64();
    return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

// WaitForInputIdle in slices: the same results, but a stop ends the wait
// (WAIT_TIMEOUT is then returned and the caller throws).
DWORD WaitForIdleWatchingStop(engine::ScriptEngine& engine, HANDLE process, DWORD timeout) {
    const ULONGLONG deadline = GetTickCount64() + timeout;
    for (;;) {
        const DWORD remaining = timeout == INFINITE ? INFINITE : RemainingMs(deadline);
        const DWORD result = WaitForInputIdle(process, std::min(remaining, kWaitSliceMs));
        if (result != WAIT_TIMEOUT || remaining <= kWaitSliceMs) return result;
        if (engine.IsStopRequested()) return WAIT_TIMEOUT;
    }
}

// The top-level windows of one process in z-order: the first one, and the first that
// looks like a main window (visible, without owner, not a tool window).
struct ProcessWindows {
    DWORD processId;
    HWND first = nullptr;
    HWND main = nullptr;
};

BOOL CALLBACK ConsiderWindow(HWND window, LPARAM param) {
    ProcessWindows& windows = *reinterpret_cast<ProcessWindows*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != windows.processId) return TRUE;
    if (!windows.first) windows.first = window;
    const bool toolWindow = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
    if (IsWindowVisible(window) && !GetWindow(window, GW_OWNER) && !toolWindow) {
        windows.main = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// A process's main window (0 for none). Programs keep hidden helper windows (tool tips,
// message windows) above their main window, so the first window in z-order is often
// not the one a script means.
duk_ret_t NativeMainWindowOfProcess(duk_context* ctx) {
    ProcessWindows windows{engine::ToUint32(ctx, 0)};
    if (windows.processId != 0) EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&windows));
    PushHandle(ctx, windows.main ? windows.main : windows.first);
    return 1;
}

// The process id goes into the record as decimal text; "0" for a window that does
// not exist.
duk_ret_t NativeGetWindowThreadProcessId(duk_context* ctx) {
    const HWND window = ToHandle<HWND>(ctx, 0);
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 1);
    DWORD processId = 0;
    const DWORD threadId = GetWindowThreadProcessId(window, &processId);
    record.text = std::to_string(static_cast<int32_t>(threadId ? processId : 0));
    duk_push_uint(ctx, threadId);
    return 1;
}

// 0 when idle, 258 on time-out, 4294967295 on failure.
duk_ret_t NativeWaitForInputIdle(duk_context* ctx) {
    const HANDLE process = ToHandle<HANDLE>(ctx, 0);
    const DWORD timeout = engine::ToUint32(ctx, 1);
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    const DWORD result = WaitForIdleWatchingStop(engine, process, timeout);
    engine::ThrowIfStopped(ctx);
    duk_push_uint(ctx, result);
    return 1;
}

}  // namespace natives
