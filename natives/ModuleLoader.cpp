// Module loading: the module compiles under its full path, so that a require inside
// it resolves against its own folder and its errors name the right file.
#include "natives/ModuleLoader.h"

#include "base/PathParts.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "engine/Binding.h"
#include "engine/ScriptEngine.h"

namespace natives {
namespace {

bool IsAbsolutePath(const std::wstring& path) {
    const bool driveRooted = path.size() >= 3 && path[1] == L':' && (path[2] == L'/' || path[2] == L'\\');
    return driveRooted || (!path.empty() && (path[0] == L'/' || path[0] == L'\\'));
}

}  // namespace

std::wstring ResolveModulePath(const std::wstring& requiringOrigin, const std::wstring& module) {
    std::wstring name = module;
    for (wchar_t& c : name)
        if (c == L'\\') c = L'/';
    return IsAbsolutePath(name) ? name : base::GetFileDir(requiringOrigin) + name;
}

duk_ret_t NativeRequire(duk_context* ctx) {
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    const std::wstring origin = base::Utf8ToWString(engine::CurrentScriptOrigin(ctx));
    const std::wstring path = ResolveModulePath(origin, engine::ToWide(ctx, 0));
    const std::string pathUtf8 = base::WStringToUtf8(path);
    const std::optional<std::wstring> text = base::ReadTextFile(path);
    if (!text) {
        // A missing module ends the whole run, as a script cannot go on without it.
        engine.Log(pathUtf8 + ":file cant to open");
        engine.Stop();
        engine::ThrowIfStopped(ctx);
    }
    engine::ExecuteString(engine, base::WStringToUtf8(*text), pathUtf8);
    engine::ThrowIfStopped(ctx);
    return 0;
}

}  // namespace natives
