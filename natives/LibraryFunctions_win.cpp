// Extension libraries behind per-engine module numbers.
#include "natives/LibraryFunctions.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/CodePage.h"
#include "base/ScopedHandle_win.h"
#include "engine/Binding.h"
#include "engine/ScriptEngine.h"
#include "natives/OutString.h"
#include "natives/ProcThunk.h"
#include "natives/ProcessArguments.h"

namespace natives {
namespace {

constexpr uint32_t kDefaultPathSize = MAX_PATH;
constexpr uint32_t kMaxPathSize = 32768;  // the longest path Windows has

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle module) noexcept { FreeLibrary(module); }
};

// The modules scripts of one engine loaded; number n is entry n - 1, which holds one
// load reference.
class LoadedLibraries : public engine::EngineSlot {
public:
    // Takes over one load reference of `module`; gives its number.
    uint32_t Add(HMODULE module) {
        const auto found = std::find_if(modules_.begin(), modules_.end(),
                                        [module](const ScopedModule& held) { return held.Get() == module; });
        if (found == modules_.end()) {
            modules_.emplace_back(module);
            return static_cast<uint32_t>(modules_.size());
        }
        FreeLibrary(module);  // the engine holds a reference already
        return static_cast<uint32_t>(found - modules_.begin()) + 1;
    }

    HMODULE Find(uint32_t number) const {
        return number >= 1 && number <= modules_.size() ? modules_[number - 1].Get() : nullptr;
    }

private:
    using ScopedModule = base::ScopedHandle<ModuleTraits>;
    std::vector<ScopedModule> modules_;
};

LoadedLibraries& Libraries(duk_context* ctx) { return engine::ScriptEngine::Of(ctx).Slot<LoadedLibraries>(); }

// null and 0 give the executable (a null module); an unknown number gives nothing.
std::optional<HMODULE> ModuleArgument(duk_context* ctx, duk_idx_t index) {
    const uint32_t number = duk_is_null(ctx, index) ? 0 : engine::ToUint32(ctx, index);
    if (number == 0) return HMODULE{};
    if (HMODULE module = Libraries(ctx).Find(number)) return module;
    return std::nullopt;
}

// null: 260 characters; otherwise the script's size, bounded.
uint32_t PathBufferSize(duk_context* ctx, duk_idx_t index) {
    return duk_is_null(ctx, index) ? kDefaultPathSize : ClampBufferSize(engine::ToInt32(ctx, index), kMaxPathSize);
}

}  // namespace

duk_ret_t NativeLoadLibrary(duk_context* ctx) {
    HMODULE module = LoadLibraryW(engine::ToWide(ctx, 0).c_str());
    duk_push_uint(ctx, module ? Libraries(ctx).Add(module) : 0);
    return 1;
}

duk_ret_t NativeCallProcAddress(duk_context* ctx) {
    const bool hasParameter = duk_get_top(ctx) >= 3;  // registered with variable arguments
    duk_set_top(ctx, 3);                              // [ module name parameter ]
    HMODULE module = Libraries(ctx).Find(engine::ToUint32(ctx, 0));
    const std::unique_ptr<char[]> name = base::UnicodeToAnsi(engine::ToWide(ctx, 1).c_str());
    const FARPROC proc = module ? GetProcAddress(module, name.get()) : nullptr;
    if (!proc) return 0;
    const std::wstring parameter = hasParameter ? engine::ToWide(ctx, 2) : std::wstring();
    const wchar_t* result = CallTextProc(proc, parameter.c_str());  // owned by the library
    engine::ThrowIfStopped(ctx);  // a stop asked for during the call
    engine::PushWide(ctx, result ? std::wstring_view(result) : std::wstring_view());
    return 1;
}

duk_ret_t NativeGetModuleFileName(duk_context* ctx) {
    const std::optional<HMODULE> module = ModuleArgument(ctx, 0);
    const uint32_t size = module ? PathBufferSize(ctx, 2) : 0;  // an unknown module reads nothing
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 1);  // after the conversions
    if (!module) SetLastError(ERROR_MOD_NOT_FOUND);
    duk_push_uint(ctx, FillRecordText(record, size, [&module](wchar_t* buffer, uint32_t length) {
                      return GetModuleFileNameW(*module, buffer, length);
                  }));
    return 1;
}

}  // namespace natives
