// CDuiFrameWnd: construction, the routing of clicks and notifications, the controls it
// makes for its layout, and closing.
#include "app/DuiFrameWnd.h"

#include <cwchar>
#include <memory>

#include "app/MainWindowTexts.h"
#include "app/ReentryGuard.h"
#include "app/ScriptRow.h"
#include "app/SettingFrameWnd.h"
#include "base/MessageBox.h"
#include "base/Paths.h"
#include "publish/PublishFrameWnd.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIOption.h"
#include "ui/CWndUI.h"

namespace {

constexpr UINT kMainWindowIcon = 102;

app::ScriptFolderReader OwnReaderUnlessGiven(const app::ScriptFolderReader& given) {
    if (given) return given;
    auto reading = std::make_shared<app::ScriptFolderReading>();
    return [reading](const std::wstring& folder) { return reading->Read(folder); };
}

bool SameTextIgnoringCase(const wchar_t* a, const wchar_t* b) { return a != nullptr && _wcsicmp(a, b) == 0; }

DuiLib::CDuiString OptionGroupOf(DuiLib::CControlUI* control) {
    auto* option = static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option"));
    return option != nullptr ? option->GetGroup() : DuiLib::CDuiString();
}

}  // namespace

std::wstring CDuiFrameWnd::DefaultScriptsRoot() { return base::GetModuleDirString() + L"Scripts"; }

CDuiFrameWnd::CDuiFrameWnd(Options options)
    : CXMLWnd(L"DuiFrameWnd.xml"),
      m_options(std::move(options)),
      m_readScriptFolder(OwnReaderUnlessGiven(m_options.readScriptFolder)),
      m_files(m_options.scriptsRoot),
      m_currentFolder(m_options.scriptsRoot),
      m_folderReads(m_readScriptFolder, m_uiTasks.Target()) {}

CDuiFrameWnd::~CDuiFrameWnd() = default;

// Without its library folder nothing could be added to the library: it is made first,
// and a library that cannot be written is said at once, with its folder.
void CDuiFrameWnd::InitWindow() {
    SetIcon(kMainWindowIcon);
    ShowFileOpOutcome(m_files.PrepareRoot());
    LoadDirList();
    LoadScriptList(m_options.scriptsRoot.c_str());
    StartRunWorker();
}

void CDuiFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    using Handler = void (CDuiFrameWnd::*)(DuiLib::TNotifyUI&);
    static const struct {
        const wchar_t* sender;
        Handler handler;
    } kClicks[] = {
        {L"btnRefreshFileList", &CDuiFrameWnd::OnRefreshFileList},
        {L"btnDelDir", &CDuiFrameWnd::OnDeleteDir},
        {L"btnSLIRun", &CDuiFrameWnd::OnRunClick},
        {L"btnSLIStop", &CDuiFrameWnd::OnStopClick},
        {L"btnAddDir", &CDuiFrameWnd::OnAddDir},
        {L"btnRefreshDirList", &CDuiFrameWnd::OnRefreshDirList},
        {L"btnSLISetting", &CDuiFrameWnd::OnSettingClick},
        {L"btnSLIDel", &CDuiFrameWnd::OnDeleteScript},
        {L"btnPublish", &CDuiFrameWnd::OnPublishClick},
        {L"btnNew", &CDuiFrameWnd::OnNewClick},
        {L"btnSLIEdit", &CDuiFrameWnd::OnEditClick},
        {L"btnRecord", &CDuiFrameWnd::OnRecordClick},
    };
    if (msg.pSender != nullptr) {
        const DuiLib::CDuiString name = msg.pSender->GetName();
        for (const auto& click : kClicks) {
            if (name == click.sender) {
                (this->*click.handler)(msg);
                break;
            }
        }
    }
    CXMLWnd::OnClick(msg);
}

void CDuiFrameWnd::Notify(DuiLib::TNotifyUI& msg) {
    if (msg.pSender != nullptr && RouteNotification(msg)) return;
    CXMLWnd::Notify(msg);
}

bool CDuiFrameWnd::RouteNotification(DuiLib::TNotifyUI& msg) {
    if (msg.sType == L"selectchanged") {
        const DuiLib::CDuiString group = OptionGroupOf(msg.pSender);
        if (SameTextIgnoringCase(group.c_str(), L"dirlist")) OnFolderSelected(msg);
        if (group == L"leftmenu") OnLeftMenuSelected(msg);
    }
    if (msg.sType == L"itemclick" && msg.pSender->GetName() == L"leSLIItem") OnScriptRowClick(msg);
    return RouteNameEditing(msg);
}

DuiLib::CControlUI* CDuiFrameWnd::CreateControl(LPCTSTR pstrClass) {
    if (SameTextIgnoringCase(pstrClass, L"Caption")) return BuildSkinLayout(L"Caption.xml");
    if (SameTextIgnoringCase(pstrClass, L"PlayPanel")) return BuildSkinLayout(L"PlayPanel.xml");
    if (SameTextIgnoringCase(pstrClass, L"Playlist")) return BuildSkinLayout(L"Playlist.xml");
    if (SameTextIgnoringCase(pstrClass, L"WndMediaDisplay")) return CreateMediaDisplay();
    return nullptr;
}

// From the skin this window reads, sharing its fonts and defaults.
DuiLib::CControlUI* CDuiFrameWnd::BuildSkinLayout(const wchar_t* layout) {
    DuiLib::CDialogBuilder builder;
    return builder.Create(layout, nullptr, this, &m_PaintManager);
}

DuiLib::CControlUI* CDuiFrameWnd::CreateMediaDisplay() {
    auto* host = new CWndUI;
    HWND hosted = ::CreateWindowExW(0, L"#32770", L"WndMediaDisplay", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (hosted != nullptr) host->Attach(hosted);
    return host;
}

LRESULT CDuiFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CXMLWnd::HandleMessage(uMsg, wParam, lParam);
    if (uMsg == WM_HOTKEY) OnHotKey(wParam);
    return result;
}

LRESULT CDuiFrameWnd::OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    m_folderReads.Cancel();  // its rows would have no list to go to
    UnregisterScriptHotKeys();
    if (m_worker) m_worker->Shutdown(app::RunWorker::kShutdownWait);
    return CXMLWnd::OnDestroy(uMsg, wParam, lParam, bHandled);
}

// A second close while the first one waits on a child's question goes no further.
LRESULT CDuiFrameWnd::OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    const app::ReentryGuard guard(m_closing);
    if (!guard.Entered() || !CloseChildWindows()) {
        bHandled = true;
        return 0;
    }
    return CXMLWnd::OnClose(uMsg, wParam, lParam, bHandled);
}

// Each child gets the close a click on its own close button would give it, at once, so
// that its answer is known before this window goes. A child with a window of its own up
// (a question, a dialog) is not asked: the user is answering there.
bool CDuiFrameWnd::CloseChildWindows() {
    const std::set<DuiLib::CWindowWnd*> children = m_childWindows;
    for (DuiLib::CWindowWnd* child : children) {
        const HWND window = child->GetHWND();
        if (window == nullptr || !::IsWindow(window)) continue;
        if (!::IsWindowEnabled(window)) return false;
        ::SendMessageW(window, WM_CLOSE, 0, 0);
        if (::IsWindow(window)) return false;
    }
    return true;
}

void CDuiFrameWnd::OnPublishClick(DuiLib::TNotifyUI&) { OpenPublisher(); }

void CDuiFrameWnd::OpenPublisher() {
    if (m_selectedScript.empty()) {
        base::ShowMessageBox(m_hWnd, app::texts::kNoScriptSelected, app::texts::kCaptionWarning, base::kMessageBoxOk);
        return;
    }
    CPublishFrameWnd publisher(m_selectedScript);
    m_childWindows.insert(&publisher);
    publisher.Create(m_hWnd, CPublishFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                     WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
    publisher.CenterWindow();
    publisher.ShowModal();
    m_childWindows.erase(&publisher);
}

// The registered hotkeys change only with the next row click.
void CDuiFrameWnd::OnSettingClick(DuiLib::TNotifyUI& msg) {
    DuiLib::CControlUI* row = app::ScriptRowOf(msg.pSender);
    if (row == nullptr) return;
    const std::uintptr_t rowId = row->GetTag();
    CSettingFrameWnd settings(row->GetUserData());
    m_childWindows.insert(&settings);
    settings.Create(m_hWnd, CSettingFrameWnd::kCaption, CSettingFrameWnd::kStyle, WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
    settings.CenterWindow();
    settings.ShowModal();
    m_childWindows.erase(&settings);
    ShowItemHotKeys(FindRowById(rowId));  // the row may be gone with a rebuilt list
}
