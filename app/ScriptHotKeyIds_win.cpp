// The hotkey atoms and texts.
#include "app/ScriptHotKeyIds.h"

#include <windows.h>

#include "base/Ini.h"
#include "base/PathParts.h"

namespace app {

ScriptHotKeyIds AddScriptHotKeyAtoms() {
    ScriptHotKeyIds ids;
    ids.start = ::GlobalAddAtomW(L"VQSTARTHOTKEY");
    ids.stop = ::GlobalAddAtomW(L"VQSTOPHOTKEY");
    return ids;
}

std::wstring ReadScriptHotKeyText(const std::wstring& scriptPath, const wchar_t* key) {
    return base::ReadIniString(L"HotKey", key, base::GetIniPathString(scriptPath), 200);
}

}  // namespace app
