// Module loading: the module compiles under its full path, so that a require inside
// it resolves against its own folder and its errors name the right file.
#include "natives/ModuleLoader.h"

#include <algorithm>
#include <vector>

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

// The modules being loaded, outermost first: a module that requires one of them (or
// itself) would load it again without end.
class LoadingModules : public engine::EngineSlot {
public:
    struct Entry {
        std::wstring identity;
        std::string pathUtf8;
    };
    std::vector<Entry> entries;
};

// Keeps a module on the loading list for the duration of its run.
class LoadingScope {
public:
    LoadingScope(LoadingModules& loading, LoadingModules::Entry entry) : loading_(loading) {
        loading_.entries.push_back(std::move(entry));
    }
    ~LoadingScope() { loading_.entries.pop_back(); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    LoadingModules& loading_;
};

// "require cycle: A -> B -> A" from the first loading module that is `identity`.
[[noreturn]] void ThrowCycle(duk_context* ctx, const LoadingModules& loading, const std::wstring& identity,
                             const std::string& pathUtf8) {
    auto first = std::find_if(loading.entries.begin(), loading.entries.end(),
                              [&](const LoadingModules::Entry& entry) { return entry.identity == identity; });
    std::string cycle = "require cycle: ";
    for (auto it = first; it != loading.entries.end(); ++it) cycle += it->pathUtf8 + " -> ";
    engine::ThrowError(ctx, cycle + pathUtf8);
}

}  // namespace

std::wstring ResolveModulePath(const std::wstring& requiringOrigin, const std::wstring& module) {
    std::wstring name = module;
    for (wchar_t& c : name)
        if (c == L'\\') c = L'/';
    return IsAbsolutePath(name) ? name : base::GetFileDir(requiringOrigin) + name;
}

std::wstring ModuleIdentity(const std::wstring& path) {
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(L"/\\", start);
        if (end == std::wstring::npos) end = path.size();
        std::wstring part = path.substr(start, end - start);
        for (wchar_t& c : part)
            if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (part == L".." && !parts.empty() && parts.back() != L"..") {
            parts.pop_back();
        } else if (part != L"." && (part != L"" || parts.empty())) {
            parts.push_back(part);  // a leading empty part keeps a rooted path rooted
        }
        start = end + 1;
    }
    std::wstring identity;
    for (size_t i = 0; i < parts.size(); ++i) identity += (i == 0 ? L"" : L"/") + parts[i];
    return identity;
}

duk_ret_t NativeRequire(duk_context* ctx) {
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    const std::wstring origin = base::Utf8ToWString(engine::CurrentScriptOrigin(ctx));
    const std::wstring path = ResolveModulePath(origin, engine::ToWide(ctx, 0));
    const std::string pathUtf8 = base::WStringToUtf8(path);
    LoadingModules& loading = engine.Slot<LoadingModules>();
    const std::wstring identity = ModuleIdentity(path);
    const bool isLoading = std::any_of(loading.entries.begin(), loading.entries.end(),
                                       [&](const LoadingModules::Entry& entry) { return entry.identity == identity; });
    if (isLoading) ThrowCycle(ctx, loading, identity, pathUtf8);
    // A module that is missing, or that cannot be read whole, ends the whole run, as a
    // script cannot go on without it; the run has failed.
    const std::optional<base::ScriptText> module = base::ReadScriptFile(path);
    if (!module || module->unreadFrom) {
        engine.ReportError(
            (module ? base::UnreadScriptReport(path, *module) : pathUtf8 + ":file cant to open") + "\r\n");
        engine.Stop();
        engine::ThrowIfStopped(ctx);
    }
    {
        LoadingScope scope(loading, {identity, pathUtf8});
        engine::ExecuteString(engine, base::WStringToUtf8(module->text), pathUtf8);
    }
    engine::ThrowIfStopped(ctx);
    return 0;
}

}  // namespace natives
