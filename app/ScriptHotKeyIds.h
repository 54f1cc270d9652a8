// The selected script's start and stop hotkeys: the identifiers the main window registers
// them under (the values of the global atoms "VQSTARTHOTKEY" and "VQSTOPHOTKEY") and
// their texts in the script's ini file.
#pragma once

#include <string>

namespace app {

struct ScriptHotKeyIds {
    int start = 0;
    int stop = 0;
};

// Adds the two global atoms (again: Windows counts the references) and returns their
// values. They are never deleted: the process ends with them.
ScriptHotKeyIds AddScriptHotKeyAtoms();

// A script's hotkey text as its ini file holds it: `key` ("Start" or "Stop") of section
// "HotKey" in the ini beside the script, at most 199 characters, empty when missing.
std::wstring ReadScriptHotKeyText(const std::wstring& scriptPath, const wchar_t* key);

}  // namespace app
