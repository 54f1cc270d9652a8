// CDuiFrameWnd: adding, renaming and deleting folders and scripts in the lists. The disk
// side (and every check of a typed name) is LibraryFiles'; this file opens and closes the
// name editors, asks for confirmation and shows the outcome.
#include <windows.h>

#include "app/DuiFrameWnd.h"
#include "app/FileErrors.h"
#include "app/FileNameRules.h"
#include "app/LibraryFiles.h"
#include "app/ReentryGuard.h"
#include "app/ScriptRow.h"
#include "base/MessageBox.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIContainer.h"

namespace {

// The editor named `name` in `container`, made and added at its end when missing.
DuiLib::CControlUI* NameEditorIn(DuiLib::CControlUI* container, const wchar_t* name) {
    if (DuiLib::CControlUI* editor = app::FindChild(container, name)) return editor;
    auto* owner = container != nullptr ? static_cast<DuiLib::CContainerUI*>(container->GetInterface(L"Container"))
                                       : nullptr;
    if (owner == nullptr) return nullptr;
    auto* editor = new DuiLib::CEditUI;
    editor->SetName(name);
    editor->SetAttribute(L"bkcolor", L"#FFFFFFFF");
    editor->SetAttribute(L"bordercolor", L"#FF386382");
    editor->SetAttribute(L"bordersize", L"1");
    owner->Add(editor);
    return editor;
}

// Shows `editor` over `shown` (hidden meanwhile) with its text, focused. The window is
// laid out first: the native edit box that the focus opens takes the editor's place then,
// and one opened before the editor had a place shows its text scrolled out of view.
void OpenNameEditor(DuiLib::CControlUI* shown, DuiLib::CControlUI* editor) {
    if (shown == nullptr || editor == nullptr) return;
    shown->SetVisible(false);
    editor->SetText(shown->GetText().c_str());
    editor->SetVisible(true);
    if (DuiLib::CPaintManagerUI* manager = editor->GetManager()) ::UpdateWindow(manager->GetPaintWindow());
    editor->SetFocus();
}

void CloseNameEditor(DuiLib::CControlUI* editor, DuiLib::CControlUI* shown, const std::wstring& text) {
    editor->SetVisible(false);
    shown->SetText(text.c_str());
    shown->SetVisible(true);
}

}  // namespace

// Owned by this window, so that a close of the window from outside takes the box with
// it, and the window takes no clicks while the question is up (a click on the row's Run
// underneath would start the script that the answer deletes); an answer that comes after
// the window went counts as a cancel.
bool CDuiFrameWnd::Confirmed(const wchar_t* question) const {
    const int answer = base::ShowMessageBox(m_hWnd, question, app::kWarningCaption, base::kMessageBoxOkCancel);
    return answer == IDOK && m_hWnd != nullptr && ::IsWindow(m_hWnd);
}

void CDuiFrameWnd::ShowFileOpOutcome(const app::FileOpResult& result) {
    const std::optional<app::FileOpMessage> message = app::MessageForResult(result);
    if (!message) return;
    base::ShowMessageBox(message->ownedByMainWindow ? m_hWnd : nullptr, message->text.c_str(), message->caption,
                         base::kMessageBoxOk);
}

// The new row stands for the root until its folder exists; its editor opens at once.
void CDuiFrameWnd::OnAddDir(DuiLib::TNotifyUI&) {
    DuiLib::CContainerUI* dirList = DirList();
    if (dirList == nullptr) return;
    DuiLib::CControlUI* row = CreateDirItem(app::kNewFolderName, m_options.scriptsRoot);
    dirList->Add(row);
    OpenDirNameEditor(app::FindChild(row, L"optDirName"));
}

void CDuiFrameWnd::OpenDirNameEditor(DuiLib::CControlUI* option) {
    if (option == nullptr || option->GetText() == app::kUncategorisedFolderName) return;
    OpenNameEditor(option, NameEditorIn(option->GetParent(), L"edtDirName"));
}

// A row whose folder is the root is a new folder; any other is renamed. A failure
// leaves the editor open for the next try.
void CDuiFrameWnd::FinishDirName(DuiLib::CControlUI* editor) {
    const app::ReentryGuard guard(m_finishingName);
    DuiLib::CControlUI* option = app::FindChild(editor->GetParent(), L"optDirName");
    if (!guard.Entered() || option == nullptr) return;
    const std::wstring name = editor->GetText();
    const std::wstring folder = option->GetUserData();
    const bool isNew = folder == m_options.scriptsRoot;
    const app::FileOpResult result = isNew ? m_files.CreateFolder(name) : m_files.RenameFolder(folder, name);
    ShowFileOpOutcome(result);
    if (!result.Succeeded()) return;
    CloseNameEditor(editor, option, name);
    option->SetUserData(result.newPath.c_str());
    if (!isNew) LoadScriptList(result.newPath.c_str());
}

void CDuiFrameWnd::OpenScriptNameEditor(DuiLib::CControlUI* label) {
    if (label == nullptr) return;
    OpenNameEditor(label, NameEditorIn(label->GetParent(), L"edtSLIScriptName"));
}

// The selected script keeps its old path: its hotkeys find no row until a row is
// clicked again.
bool CDuiFrameWnd::FinishScriptName(DuiLib::CControlUI* editor) {
    const app::ReentryGuard guard(m_finishingName);
    DuiLib::CControlUI* row = app::ScriptRowOf(editor);
    DuiLib::CControlUI* label = app::FindChild(editor->GetParent(), L"lblSLIScriptName");
    if (!guard.Entered() || row == nullptr || label == nullptr) return true;
    const std::wstring name = editor->GetText();
    const app::FileOpResult result = m_files.RenameScript(row->GetUserData(), name);
    if (result.Succeeded()) {
        CloseNameEditor(editor, label, name);
        row->SetUserData(result.newPath.c_str());
    }
    ShowFileOpOutcome(result);
    return result.status != app::FileOpStatus::ReservedName;
}

// The root is never deleted, nor a new folder row whose folder was never made.
void CDuiFrameWnd::OnDeleteDir(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* option = app::FindChild(msg.pSender->GetParent(), L"optDirName");
    if (option == nullptr || option->GetText() == app::kUncategorisedFolderName) return;
    const std::wstring folder = option->GetUserData();
    if (folder == m_options.scriptsRoot || !Confirmed(app::kConfirmDeleteFolderText)) return;
    if (RefusedAsRunning(folder, app::kRunningFolderDeleteText)) return;
    m_files.DeleteScriptDir(folder);
    LoadDirList();
}

void CDuiFrameWnd::OnDeleteScript(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* row = app::ScriptRowOf(msg.pSender);
    if (row == nullptr || !Confirmed(app::kConfirmDeleteScriptText)) return;
    if (RefusedAsRunning(row->GetUserData(), app::kRunningScriptDeleteText)) return;
    m_files.DeleteScriptFile(row->GetUserData());
    LoadScriptList(m_currentFolder.c_str());
}

// Asked after the confirmation: the start hotkey still reaches the window while the
// question is up, so a run may have begun meanwhile.
bool CDuiFrameWnd::RefusedAsRunning(const std::wstring& path, const wchar_t* refusal) {
    if (!IsRunBusy() || !app::IsPathInsideLibrary(path, m_runScript)) return false;
    base::ShowMessageBox(m_hWnd, refusal, app::kWarningCaption, base::kMessageBoxOk);
    return true;
}

bool CDuiFrameWnd::RouteNameEditing(DuiLib::TNotifyUI& msg) {
    const DuiLib::CDuiString name = msg.pSender->GetName();
    if (msg.sType == L"dbclick") {
        if (name == L"optDirName") OpenDirNameEditor(msg.pSender);
        if (name == L"lblSLIScriptName") OpenScriptNameEditor(msg.pSender);
        return false;
    }
    if ((msg.sType != L"killfocus" && msg.sType != L"return") || !msg.pSender->IsVisible()) return false;
    if (name == L"edtDirName") FinishDirName(msg.pSender);
    if (name == L"edtSLIScriptName") return !FinishScriptName(msg.pSender);
    return false;
}
