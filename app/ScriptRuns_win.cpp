// CDuiFrameWnd: the run worker, the Run and Stop buttons and the selected script's hotkeys.
#include <windows.h>

#include <cwchar>

#include "app/DuiFrameWnd.h"
#include "app/MainWindowTexts.h"
#include "app/ReentryGuard.h"
#include "app/ScriptRow.h"
#include "base/HotKey.h"
#include "base/MessageBox.h"
#include "base/StringUtil.h"
#include "resources/ResourceText.h"
#include "toolkit/controls/UIListElement.h"

namespace {

// A script hotkey text without leading spaces and trailing blanks and line ends.
std::wstring TrimmedHotKey(std::wstring text) {
    base::TrimLeftSpaces(text.data());
    base::TrimRightBlanks(text.data());
    text.resize(std::wcslen(text.c_str()));
    return text;
}

}  // namespace

// Without a worker the library still works; Run then refuses (see OnRunClick).
void CDuiFrameWnd::StartRunWorker() {
    const ui::TaskTarget uiThread = m_uiTasks.Target();
    // The report comes on the worker thread; the row is touched on this window's thread.
    m_worker = std::make_unique<app::RunWorker>([this, uiThread](const app::ScriptRunRequest& request) {
        const std::uintptr_t rowId = request.rowId;
        uiThread.Send([this, rowId] { OnRunEnded(rowId); });
    });
    if (!m_worker->Start(m_options.runStackBytes)) {
        base::ShowMessageBox(app::texts::kThreadCreateFailed, app::texts::kCaptionError, base::kMessageBoxOk);
        return;
    }
    resources::LoadPreludeText();  // loaded before any request can exist
    CXMLWnd::InitWindow();
}

void CDuiFrameWnd::OnRunClick(DuiLib::TNotifyUI& msg) {
    if (!m_worker || !m_worker->IsStarted()) {
        base::ShowMessageBox(app::texts::kThreadCreateFailed, app::texts::kCaptionError, base::kMessageBoxOk);
        return;
    }
    if (m_worker->IsBusy()) {
        ShowRunPending();
        return;
    }
    DuiLib::CControlUI* row = app::ScriptRowOf(msg.pSender);
    if (row == nullptr) return;
    auto request = std::make_unique<app::ScriptRunRequest>();
    request->scriptPath = row->GetUserData();
    request->rowId = row->GetTag();
    app::SetRunButtonsEnabled(msg.pSender, false);
    m_runScript = request->scriptPath;
    m_worker->Submit(std::move(request));  // complete now: the worker may take it
}

void CDuiFrameWnd::ShowRunPending() {
    const app::ReentryGuard guard(m_showingRunPending);
    if (!guard.Entered()) return;
    // Owned by this window, so that it goes when the window is closed from outside.
    base::ShowMessageBox(m_hWnd, app::texts::kRunPending, app::texts::kCaptionWarning, base::kMessageBoxOk);
}

void CDuiFrameWnd::OnStopClick(DuiLib::TNotifyUI&) {
    if (m_worker) m_worker->Stop();
}

// A rebuilt list has new rows whose buttons are enabled already.
void CDuiFrameWnd::OnRunEnded(std::uintptr_t rowId) {
    if (DuiLib::CListContainerElementUI* row = FindRowById(rowId)) {
        app::SetRunButtonsEnabled(app::FindChild(row, L"btnSLIRun"), true);
    }
}

void CDuiFrameWnd::OnScriptRowClick(DuiLib::TNotifyUI& msg) {
    UnregisterScriptHotKeys();
    m_selectedScript = msg.pSender->GetUserData();
    RegisterScriptHotKeys();
}

// A text without a usable key, or keys another program holds, stay unregistered silently.
void CDuiFrameWnd::RegisterScriptHotKeys() {
    const app::ScriptHotKeyTexts texts = app::ReadScriptHotKeyTexts(m_selectedScript);
    const std::wstring start = TrimmedHotKey(texts.start);
    if (!start.empty()) CHotKey(start).Register(m_hWnd, m_options.hotKeyIds.start);
    const std::wstring stop = TrimmedHotKey(texts.stop);
    if (!stop.empty()) CHotKey(stop).Register(m_hWnd, m_options.hotKeyIds.stop);
}

void CDuiFrameWnd::UnregisterScriptHotKeys() {
    ::UnregisterHotKey(m_hWnd, m_options.hotKeyIds.start);
    ::UnregisterHotKey(m_hWnd, m_options.hotKeyIds.stop);
}

// The hotkey takes a click's path, also to a disabled button: Run then refuses as it
// would for a click.
void CDuiFrameWnd::OnHotKey(WPARAM id) {
    const wchar_t* button = nullptr;
    if (id == static_cast<WPARAM>(m_options.hotKeyIds.start)) button = L"btnSLIRun";
    if (id == static_cast<WPARAM>(m_options.hotKeyIds.stop)) button = L"btnSLIStop";
    if (button == nullptr) return;
    DuiLib::CListContainerElementUI* row = FindSelectedItem();
    if (row == nullptr) return;
    if (DuiLib::CControlUI* sender = app::FindChild(row, button)) m_PaintManager.SendNotify(sender, L"click");
}
