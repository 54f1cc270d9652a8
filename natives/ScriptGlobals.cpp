// The global functions of every script and their table.
#include "natives/ScriptGlobals.h"

#include <algorithm>

#include "base/CodePage.h"
#include "base/MessageBox.h"
#include "base/PathParts.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "base/VirtualKeyNames.h"
#include "engine/Binding.h"
#include "natives/FileStreams.h"
#include "natives/MessageBoxStopRequestWatcher_win.h"
#include "natives/ModuleLoader.h"
#include "natives/OutString.h"
#include "natives/SystemCommand.h"

namespace natives {
namespace {

constexpr uint32_t kUnknownKeyCode = 4294967295u;
constexpr wchar_t kByteOrderMark = 0xFEFF;

// A stop closes the box (and returns at once when it came before).
duk_ret_t NativeAlert(duk_context* ctx) {
    const std::wstring text = engine::ToWide(ctx, 0);
    engine::ThrowIfStopped(ctx);
    {
        const MessageBoxStopRequestWatcher watch(engine::ScriptEngine::Of(ctx));
        base::ShowMessageBox(text.c_str(), L"警告", base::kMessageBoxOk);
    }
    engine::ThrowIfStopped(ctx);
    return 0;
}

// Sleeps in the engine's stop signal, so that a stop request ends the sleep at once.
duk_ret_t NativeSleep(duk_context* ctx) {
    const int32_t milliseconds = engine::ToInt32(ctx, 0);
    if (milliseconds > 0) engine::ScriptEngine::Of(ctx).WaitForStop(std::chrono::milliseconds(milliseconds));
    engine::ThrowIfStopped(ctx);
    return 0;
}

duk_ret_t NativeLog(duk_context* ctx) {
    engine::ScriptEngine::Of(ctx).Log(engine::ToUtf8(ctx, 0));
    return 0;
}

// Under the editor's debugger the session is detached first (breakpoint listing, then the
// detach), so that the editor hears the end of the session; the engine takes both requests
// when the run has ended.
duk_ret_t NativeExit(duk_context* ctx) {
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    engine.DetachDebugger();
    engine.Stop();
    engine::ThrowIfStopped(ctx);
    return 0;
}

// The byte-order mark tells the encoding; it is not part of the text.
duk_ret_t NativeReadFile(duk_context* ctx) {
    const std::wstring text = base::ReadTextFile(engine::ToWide(ctx, 0)).value_or(std::wstring());
    const bool marked = !text.empty() && text[0] == kByteOrderMark;
    engine::PushWide(ctx, std::wstring_view(text).substr(marked ? 1 : 0));
    return 1;
}

duk_ret_t NativeWriteFile(duk_context* ctx) {
    duk_push_boolean(ctx, base::WriteTextFile(engine::ToWide(ctx, 0), engine::ToWide(ctx, 1)));
    return 1;
}

duk_ret_t NativeGetVirtualKeyKey(duk_context* ctx) {
    const std::string name = base::WStringToAnsi(engine::ToWide(ctx, 0));
    const int code = base::GetVirtualKeyCode(name.c_str());
    duk_push_uint(ctx, code ? static_cast<uint32_t>(code) : kUnknownKeyCode);
    return 1;
}

duk_ret_t NativeSystem(duk_context* ctx) {
    duk_push_int(ctx, RunSystemCommand(engine::ScriptEngine::Of(ctx), engine::ToWide(ctx, 0)));
    engine::ThrowIfStopped(ctx);
    return 1;
}

std::wstring CallingScriptPath(duk_context* ctx) { return base::Utf8ToWString(engine::CurrentScriptOrigin(ctx)); }

// The folder with Windows separators throughout: a module's origin is joined with '/'
// (see ResolveModulePath), and scripts append file names after the closing '\'.
duk_ret_t NativeGetCurrentScriptPath(duk_context* ctx) {
    std::wstring folder = base::GetFileDir(CallingScriptPath(ctx));
    std::replace(folder.begin(), folder.end(), L'/', L'\\');
    engine::PushWide(ctx, folder);
    return 1;
}

duk_ret_t NativeGetCurrentScriptName(duk_context* ctx) {
    engine::PushWide(ctx, base::GetFileBaseName(CallingScriptPath(ctx)));
    return 1;
}

const engine::NativeFunction kScriptGlobals[] = {
    {"alert", NativeAlert, 1},
    {"require", NativeRequire, 1},
    {"_sleep", NativeSleep, 1},
    {"log", NativeLog, 1},
    {"fopen", NativeFopen, 2},
    {"ftell", NativeFtell, 1},
    {"fseek", NativeFseek, 3},
    {"rewind", NativeRewind, 1},
    {"fread", NativeFread, 4},
    {"fclose", NativeFclose, 1},
    {"exit", NativeExit, 0},
    {"readFile", NativeReadFile, 1},
    {"writeFile", NativeWriteFile, 2},
    {"getVirtualKeyKey", NativeGetVirtualKeyKey, 1},
    {"system", NativeSystem, 1},
    {"getCurrentScriptPath", NativeGetCurrentScriptPath, 0},
    {"getCurrentScriptName", NativeGetCurrentScriptName, 0},
};

}  // namespace

void RegisterScriptGlobals(engine::ScriptEngine&, duk_context* ctx) {
    engine::RegisterGlobalFunctions(ctx, kScriptGlobals);
    RegisterOutStringClasses(ctx);
}

}  // namespace natives
