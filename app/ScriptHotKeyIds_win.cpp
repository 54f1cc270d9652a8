// The hotkey atoms.
#include "app/ScriptHotKeyIds.h"

#include <windows.h>

namespace app {

ScriptHotKeyIds AddScriptHotKeyAtoms() {
    ScriptHotKeyIds ids;
    ids.start = ::GlobalAddAtomW(L"VQSTARTHOTKEY");
    ids.stop = ::GlobalAddAtomW(L"VQSTOPHOTKEY");
    return ids;
}

}  // namespace app
