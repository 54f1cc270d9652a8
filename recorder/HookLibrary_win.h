// The hook library "Recorder.dll", loaded from the usual library search (the executable's
// folder first) with its two exports. UI thread only: the hooks belong to the thread that
// calls SetHook, and their messages reach the window through that thread's message loop.
#pragma once

#include <windows.h>

#include <string>

namespace recorder {

class HookLibrary {
public:
    explicit HookLibrary(const wchar_t* fileName = L"Recorder.dll");
    ~HookLibrary();
    HookLibrary(const HookLibrary&) = delete;
    HookLibrary& operator=(const HookLibrary&) = delete;

    // Empty when the library and both exports were found, else the text that tells the
    // user why recording cannot start.
    const std::wstring& Problem() const { return problem_; }

    // Installs the hooks that report to `window`; false when the library is unusable or
    // the hooks could not be installed.
    bool SetHook(HWND window) const;
    // Removes the hooks; nothing when the library is unusable.
    void UnHook() const;

private:
    using SetHookFunction = BOOL(__cdecl*)(HWND);
    using UnHookFunction = void(__cdecl*)();

    HMODULE module_ = nullptr;
    SetHookFunction setHook_ = nullptr;
    UnHookFunction unHook_ = nullptr;
    std::wstring problem_;
};

// "Recorder.dll" loaded once for the process, on first use, and kept until it ends.
const HookLibrary& SharedHookLibrary();

}  // namespace recorder
