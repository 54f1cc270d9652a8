// The hotkey atoms and texts.
#include "app/ScriptHotKeyIds.h"

#include <windows.h>

#include <cstddef>
#include <optional>

#include "app/IniText.h"
#include "base/PathParts.h"
#include "base/TextFile.h"

namespace app {
namespace {

constexpr std::size_t kLongestHotKeyText = 199;  // the hotkey settings' read buffer, less its terminator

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
    const std::optional<std::wstring> text = base::ReadTextFile(base::GetIniPathString(scriptPath));
    if (!text) return {};
    return {HotKeyValue(*text, L"Start"), HotKeyValue(*text, L"Stop")};
}

}  // namespace app
