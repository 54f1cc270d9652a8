// Reading the version resource and starting the updater.
#include "base/AppVersion.h"

#include <windows.h>
#include <winver.h>

#include <vector>

#include "base/Paths.h"

namespace base {
namespace {

std::wstring JoinVersion(DWORD mostSignificant, DWORD leastSignificant) {
    return std::to_wstring(HIWORD(mostSignificant)) + L"." + std::to_wstring(LOWORD(mostSignificant)) + L"." +
           std::to_wstring(HIWORD(leastSignificant)) + L"." + std::to_wstring(LOWORD(leastSignificant));
}

}  // namespace

std::wstring GetProductVersionText() {
    const std::wstring exe = GetModuleFileString();
    DWORD unused = 0;
    // A size of zero means there is no version resource to read, and the text is empty.
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &unused);
    if (size == 0) return {};
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(exe.c_str(), 0, size, block.data())) return {};
    void* fixed = nullptr;
    UINT fixedSize = 0;
    // The root query "\\" gives the fixed block; the size check keeps a short block from being
    // read as VS_FIXEDFILEINFO.
    if (!VerQueryValueW(block.data(), L"\\", &fixed, &fixedSize) || !fixed || fixedSize < sizeof(VS_FIXEDFILEINFO))
        return {};
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    return JoinVersion(info->dwProductVersionMS, info->dwProductVersionLS);
}

bool LaunchUpdater() {
    const std::wstring program = GetModuleDirString() + L"Update.exe";
    // With no version text the command line is just "cmd ".
    std::wstring commandLine = L"cmd " + GetProductVersionText();  // CreateProcessW may write to it
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    // The program's path is passed separately, so "cmd" is only the first word the updater sees;
    // no handles are inherited.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    // Both handles are closed at once, as the updater is never waited on; closing them does not
    // end it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace base
