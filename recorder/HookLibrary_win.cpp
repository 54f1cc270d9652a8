// Loading "Recorder.dll" and calling its exports.
#include "recorder/HookLibrary_win.h"

#include "recorder-hook/RecorderHookApi.h"

namespace recorder {

namespace {

template <class Function>
Function Export(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

HookLibrary::HookLibrary(const wchar_t* fileName) : module_(LoadLibraryW(fileName)) {
    setHook_ = Export<SetHookFunction>(module_, recorder_hook::kSetHookExport);
    unHook_ = Export<UnHookFunction>(module_, recorder_hook::kUnHookExport);
    if (!module_) {
        problem_ = std::wstring(L"无法加载录制库 ") + fileName;
    } else if (!setHook_ || !unHook_) {
        problem_ = std::wstring(L"录制库 ") + fileName + L" 缺少函数 SetHook 或 UnHook";
    }
}

HookLibrary::~HookLibrary() {
    if (module_) FreeLibrary(module_);
}

bool HookLibrary::SetHook(HWND window) const {
    return problem_.empty() && setHook_(window) != FALSE;
}

void HookLibrary::UnHook() const {
    if (problem_.empty()) unHook_();
}

const HookLibrary& SharedHookLibrary() {
    static const HookLibrary library;
    return library;
}

}  // namespace recorder
