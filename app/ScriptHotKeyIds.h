// The identifiers under which the main window registers the selected script's start and
// stop hotkeys: the values of the global atoms "VQSTARTHOTKEY" and "VQSTOPHOTKEY".
#pragma once

namespace app {

struct ScriptHotKeyIds {
    int start = 0;
    int stop = 0;
};

// Adds the two global atoms (again: Windows counts the references) and returns their
// values. They are never deleted: the process ends with them.
ScriptHotKeyIds AddScriptHotKeyAtoms();

}  // namespace app
