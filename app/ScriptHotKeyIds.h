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

// A script's hotkey texts as its ini file holds them: keys "Start" and "Stop" of section
// "HotKey" in the ini beside the script, each at most 199 characters, empty when missing.
struct ScriptHotKeyTexts {
    std::wstring start;
    std::wstring stop;
};

// Both texts from one read of the ini file (a listing shows them for every script; the
// private-profile functions would open and parse the file once per key). Any thread.
ScriptHotKeyTexts ReadScriptHotKeyTexts(const std::wstring& scriptPath);

}  // namespace app
