// SHGetSpecialFolderPath over its shell function.
#include "natives/ShellFunctions.h"

#include <windows.h>

#include <shlobj.h>

#include <cwchar>

#include "engine/Binding.h"
#include "natives/HandleValues.h"
#include "natives/OutString.h"
#include "natives/ProcessArguments.h"

namespace natives {
namespace {

// Argument 0 is a window handle, argument 2 the folder id and argument 3 the create flag.
duk_ret_t NativeSHGetSpecialFolderPath(duk_context* ctx) {
    const HWND window = ToHandle<HWND>(ctx, 0);  // null gives 0
    const int folder = engine::ToInt32(ctx, 2);
    const BOOL create = duk_to_boolean(ctx, 3);
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 1);  // after the conversions
    BOOL found = FALSE;
    // The lambda hands back how many characters of the buffer make the path, counting only up to
    // the terminator and never past `length`.
    FillRecordText(record, MAX_PATH, [&](wchar_t* buffer, uint32_t length) {
        found = SHGetSpecialFolderPathW(window, buffer, folder, create);
        return found ? static_cast<uint32_t>(wcsnlen(buffer, length)) : 0u;  // a failed call leaves nothing to read
    });
    // `found` is set inside the lambda, so the script sees the shell call's own success, whatever
    // ends up in the record.
    duk_push_boolean(ctx, found);
    return 1;
}

// With a fixed count of 4, Duktape pads missing arguments with undefined and drops extra ones.
const engine::NativeFunction kShellFunctions[] = {
    {"SHGetSpecialFolderPath", NativeSHGetSpecialFolderPath, 4},
};

}  // namespace

// The engine is not needed here; only the context receives the globals.
void RegisterShellFunctions(engine::ScriptEngine&, duk_context* ctx) {
    engine::RegisterGlobalFunctions(ctx, kShellFunctions);
}

}  // namespace natives
