// The script editor as the workbench opens it: modal over the main window, with the
// new-script name dialog for a script that has no name yet. UI thread only.
#pragma once
#include <windows.h>

#include <optional>
#include <set>
#include <string>

namespace DuiLib {
class CWindowWnd;
}  // namespace DuiLib

namespace app {

// Opens the editor on `path` and returns when it has closed: a script of the library, or
// folder + "newemptyscript.js" for a new script, which may show `initialText` (UTF-8,
// the recorder's script; kept alive by the caller until the call returns). The editor is
// in `openWindows` (when given) while it is open.
void RunScriptEditor(HWND owner, const std::wstring& path, const char* initialText = nullptr,
                     std::set<DuiLib::CWindowWnd*>* openWindows = nullptr);

// The name dialog for a new script in `folder`, modal over `parent`: the new script's
// path when a name was confirmed, nothing otherwise.
std::optional<std::wstring> AskNewScriptName(HWND parent, const std::wstring& folder);

}  // namespace app
