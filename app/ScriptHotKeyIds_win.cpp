// The hotkey atoms and texts.
#include "app/ScriptHotKeyIds.h"

#include <windows.h>

#include <cstddef>
#include <optional>

#include "app/IniText.h"
#include "base/Ini.h"
#include "base/PathParts.h"
#include "base/TextFile.h"

namespace app {
namespace {

constexpr std::size_t kLongestHotKeyText = 199;  // the hotkey settings' read buffer, less its terminator

// A script's ini file holds a few lines. One larger than this is not read whole into
// memory at every listing: the profile functions read its two keys instead.
constexpr unsigned long long kLargestReadIniBytes = 1ull << 20;

bool IsLargerThanReadWhole(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
    const unsigned long long size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return size > kLargestReadIniBytes;
}

std::wstring HotKeyValue(const std::wstring& iniText, const wchar_t* key) {
    std::wstring value = IniTextValue(iniText, L"HotKey", key);
    if (value.size() > kLongestHotKeyText) value.resize(kLongestHotKeyText);
    return value;
}

}  // namespace

ScriptHotKeyIds AddScriptHotKeyAtoms() {
    ScriptHotKeyIds ids;
    ids.start = ::GlobalAddAtomW(L"VQSTARTHOTKEY");
    ids.stop = ::GlobalAddAtomW(L"VQSTOPHOTKEY");
    return ids;
}

// The file's encoding is decided by its byte-order mark, as the private-profile
// functions decide it: UTF-16 with its mark, ANSI without one.
ScriptHotKeyTexts ReadScriptHotKeyTexts(const std::wstring& scriptPath) {
    const std::wstring iniPath = base::GetIniPathString(scriptPath);
    if (IsLargerThanReadWhole(iniPath)) {
        const unsigned size = kLongestHotKeyText + 1;
        return {base::ReadIniString(L"HotKey", L"Start", iniPath, size),
                base::ReadIniString(L"HotKey", L"Stop", iniPath, size)};
    }
    const std::optional<std::wstring> text = base::ReadTextFile(iniPath);
    if (!text) return {};
    return {HotKeyValue(*text, L"Start"), HotKeyValue(*text, L"Stop")};
}

}  // namespace app
