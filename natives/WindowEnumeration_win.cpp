// EnumWindows and EnumChildWindows with a script callback. The callback runs in
// protected mode inside the Windows call; its error is kept on the value stack and
// thrown only after Windows has returned, never through Windows frames.
#include <windows.h>

#include "engine/ScriptEngine.h"
#include "natives/HandleValues.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

// Lives on the native's frame for one enumeration call.
struct Enumeration {
    duk_context* ctx;
    duk_idx_t callback;
    duk_idx_t argument;
    bool failed = false;    // the callback threw: its error is on top of the value stack
    bool stackFull = false; // no room left on the value stack for the call
};

// Nothing in here throws: the stack room is reserved before pushing, and the script
// runs in protected mode. noexcept turns anything unforeseen into a clean end of the
// process instead of an unwinding through Windows frames.
BOOL CALLBACK EnumerateOne(HWND window, LPARAM param) noexcept {
    Enumeration& enumeration = *reinterpret_cast<Enumeration*>(param);
    duk_context* ctx = enumeration.ctx;
    if (engine::ScriptEngine::Of(ctx).IsStopRequested()) return FALSE;
    if (!duk_check_stack(ctx, 4)) {
        enumeration.stackFull = true;
        return FALSE;
    }
    duk_dup(ctx, enumeration.callback);                                  // [ ... callback ]
    duk_push_global_object(ctx);                                         // [ ... callback global ]
    PushHandle(ctx, window);
    duk_dup(ctx, enumeration.argument);                                  // [ ... callback global hwnd arg ]
    if (duk_pcall_method(ctx, 2) != DUK_EXEC_SUCCESS) {                  // [ ... error ]
        enumeration.failed = true;
        return FALSE;
    }
    const bool goOn = duk_to_boolean(ctx, -1);                           // [ ... result ]
    duk_pop(ctx);
    // Back in the native: the promise jobs the callback queued run now.
    engine::ScriptEngine::Of(ctx).RunJobs();
    return goOn ? TRUE : FALSE;
}

void Enumerate(duk_context* ctx, HWND parent, bool children, duk_idx_t callback) {
    if (!duk_is_function(ctx, callback)) return;
    Enumeration enumeration{ctx, callback, callback + 1};
    const LPARAM param = reinterpret_cast<LPARAM>(&enumeration);
    if (children)
        EnumChildWindows(parent, EnumerateOne, param);
    else
        EnumWindows(EnumerateOne, param);
    engine::ThrowIfStopped(ctx);
    if (enumeration.failed) duk_throw(ctx);
    if (enumeration.stackFull) engine::ThrowRangeError(ctx, "no room on the value stack for the window callback");
}

}  // namespace

duk_ret_t NativeEnumWindows(duk_context* ctx) {
    if (TakeArgumentCount(ctx, 2) < 2) return 0;
    Enumerate(ctx, nullptr, false, 0);
    return 0;
}

duk_ret_t NativeEnumChildWindows(duk_context* ctx) {
    if (TakeArgumentCount(ctx, 3) < 3) return 0;
    Enumerate(ctx, ToHandle<HWND>(ctx, 0), true, 1);
    return 0;
}

}  // namespace natives
