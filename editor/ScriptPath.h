// The editor's view of a script path: whether it names a new, still unnamed script, and
// the form the editor keeps it in. Pure string work; touches no file system.
#pragma once

#include <string>

namespace editor {

// The reserved base name of a script that has no name yet (any letter case, any
// extension): the workbench opens the editor on folder + "newemptyscript.js".
inline constexpr wchar_t kNewScriptBaseName[] = L"newemptyscript";

// True when the path's file name without folder and extension is kNewScriptBaseName in
// any letter case (NewEmptyScript.txt is new too).
bool IsNewScriptPath(const std::wstring& path);

// The path with every '\' turned into '/', as the editor keeps it.
std::wstring WithForwardSlashes(std::wstring path);

// The path with every '/' turned into '\', as messages show it to the user.
std::wstring WithBackslashes(std::wstring path);

}  // namespace editor
