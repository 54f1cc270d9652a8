// Opening the editor with the workbench's name dialog.
#include "app/ScriptEditorOpening.h"

#include "app/FileNameFrameWnd.h"
#include "editor/EditFrameWnd.h"

namespace app {

void RunScriptEditor(HWND owner, const std::wstring& path, const char* initialText,
                     std::set<DuiLib::CWindowWnd*>* openWindows) {
    // The editor gets the name dialog below as its callback, so a new script's name is asked
    // through this file's dialog rather than the editor's own.
    editor::OpenScriptEditor(owner, path, initialText, &AskNewScriptName, openWindows);
}

std::optional<std::wstring> AskNewScriptName(HWND parent, const std::wstring& folder) {
    CFileNameFrameWnd dialog(folder);
    // A dialog window that cannot be created gives the same empty result as one the user cancels.
    if (dialog.Create(parent, CFileNameFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        return std::nullopt;
    }
    dialog.CenterWindow();
    // ShowModal returns only once the dialog has closed, so the result code read next is final.
    dialog.ShowModal();
    if (dialog.GetResultCode() != CFileNameFrameWnd::kConfirmed) return std::nullopt;
    return dialog.GetResultPath();
}

}  // namespace app
