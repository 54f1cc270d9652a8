// Starting the packer on a published executable.
#include "publish/ExePacker_win.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>

#include "base/ScopedHandle_win.h"

namespace publish {
namespace {

// The 8.3 form, which keeps the packer's command line short; nothing when Windows
// cannot give it within MAX_PATH.
std::optional<std::wstring> ShortPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(path.c_str(), buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    return std::wstring(buffer, length);
}

}  // namespace

void PackExecutable(const std::wstring& packerPath, const std::wstring& executable) {
    const auto packer = ShortPath(packerPath);
    const auto target = packer ? ShortPath(executable) : std::nullopt;
    if (!target) return;
    // Quoted: without 8.3 names on the volume the short form may still hold blanks.
    const std::wstring parameters = L"-6 -v \"" + *target + L"\"";
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;  // a failed packing is not reported
    start.lpVerb = L"open";
    start.lpFile = packer->c_str();
    start.lpParameters = parameters.c_str();
    start.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&start)) return;
    const base::ScopedKernelHandle process(start.hProcess);
    if (process.IsValid()) WaitForSingleObject(process.Get(), INFINITE);
}

}  // namespace publish
