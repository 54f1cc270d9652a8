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

}  // namespace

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
