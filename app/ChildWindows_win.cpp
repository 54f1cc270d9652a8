// CDuiFrameWnd: opening the editor (new script, a row's script, a recorded script) and
// the recorder.
#include "app/DuiFrameWnd.h"

#include "app/ScriptEditorOpening.h"
#include "app/ScriptRow.h"
#include "recorder/RecordFrameWnd.h"
#include "toolkit/controls/UIListElement.h"

namespace {

constexpr wchar_t kNewScriptName[] = L"\\newemptyscript.js";

}  // namespace

void CDuiFrameWnd::OnNewClick(DuiLib::TNotifyUI&) { OpenEditor(m_currentFolder + kNewScriptName); }

void CDuiFrameWnd::OnEditClick(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* row = app::ScriptRowOf(msg.pSender);
    if (row != nullptr) OpenEditor(row->GetUserData());
}

// The recorder shows this window again however it ends; a close of this window closes
// the recorder first, and nothing follows then.
void CDuiFrameWnd::OnRecordClick(DuiLib::TNotifyUI&) {
    const std::optional<std::string> text = RunRecorder(m_hWnd, &m_childWindows);
    if (text && ::IsWindow(m_hWnd)) OpenEditorWithText(*text);
}

void CDuiFrameWnd::OpenEditor(const std::wstring& path) { OpenEditorOn(path, nullptr); }

void CDuiFrameWnd::OpenEditorWithText(const std::string& text) {
    OpenEditorOn(m_currentFolder + kNewScriptName, text.c_str());
}

void CDuiFrameWnd::OpenEditorOn(const std::wstring& path, const char* initialText) {
    app::RunScriptEditor(m_hWnd, path, initialText, &m_childWindows);
    if (!::IsWindow(m_hWnd)) return;  // closed meanwhile: nothing left to show
    LoadScriptList(m_currentFolder.c_str());
    SelectRowOfSelectedScript();
}

// The "itemclick" registers the script's hotkeys again, as a click of the user would.
void CDuiFrameWnd::SelectRowOfSelectedScript() {
    DuiLib::CListContainerElementUI* row = FindSelectedItem();
    if (row == nullptr) return;
    row->Select(true);
    m_PaintManager.SendNotify(row, L"itemclick");
}
