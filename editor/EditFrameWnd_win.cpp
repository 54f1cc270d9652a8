// CEditFrameWnd: set-up, loading and saving the script, closing, the left menu and the
// debug panel, and the dispatch of messages and notifications.
#include "editor/EditFrameWnd.h"

#include <iterator>
#include <memory>
#include <utility>

#include "Scintilla.h"
#include "base/MessageBox.h"
#include "base/PathParts.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "editor/BreakPointStore.h"
#include "editor/EditorText.h"
#include "editor/HelpBrowser.h"
#include "editor/SciLexerUI.h"
#include "editor/ScintillaSetup.h"
#include "editor/ScriptFile.h"
#include "editor/ScriptPath.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

constexpr wchar_t kLayout[] = L"EditFrameWnd.xml";
constexpr wchar_t kEditingControl[] = L"slEditer";
constexpr wchar_t kConsole[] = L"reDebugCmdLine";
constexpr wchar_t kHelpBrowser[] = L"ActiveXCourse";
constexpr wchar_t kEnterCharacter = L'\r';

// An option group that chooses the pages of a tab layout: its options in page order.
struct OptionPages {
    const wchar_t* group;
    const wchar_t* pages;  // the tab layout
    const wchar_t* options[2];
};
constexpr OptionPages kLeftMenu = {L"leftmenu", L"switch", {L"optMyScript", L"optHelp"}};
constexpr OptionPages kDebugPanel = {L"debuglist", L"tlDebugPanel", {L"optDebugCmdLine", L"optDebugStack"}};
constexpr int kHelpPage = 1;

bool IsCtrlSaveKey(WPARAM key) {
    return key == 'S' && ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
}

// Selects the page that `option` chooses when it is one of `menu`'s options: its page
// number, or -1. Group names are compared in any letter case.
int SelectOptionPage(DuiLib::CPaintManagerUI& manager, DuiLib::CControlUI* option, const OptionPages& menu) {
    auto* menuOption = dynamic_cast<DuiLib::COptionUI*>(option);
    if (menuOption == nullptr || ::_wcsicmp(menuOption->GetGroup().c_str(), menu.group) != 0) return -1;
    for (int page = 0; page < static_cast<int>(std::size(menu.options)); ++page) {
        if (option->GetName() != menu.options[page]) continue;
        if (auto* pages = dynamic_cast<DuiLib::CTabLayoutUI*>(manager.FindControl(menu.pages))) pages->SelectItem(page);
        return page;
    }
    return -1;
}

}  // namespace

DUI_BEGIN_MESSAGE_MAP(CEditFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CEditFrameWnd::CEditFrameWnd(const std::wstring& path, const char* initialText, ScriptNamer namer,
                             CachePathOf cachePathOf)
    : CXMLWnd(kLayout), m_strPath(editor::WithForwardSlashes(path)), m_pInitialText(initialText),
      m_namer(std::move(namer)),
      m_cachePathOf(cachePathOf ? std::move(cachePathOf) : CachePathOf(&base::GetBreakPointCachePath)),
      m_breakPoints(editor::LoadBreakPointCache(m_cachePathOf(m_strPath))) {}

CEditFrameWnd::~CEditFrameWnd() = default;

DuiLib::CControlUI* CEditFrameWnd::CreateControl(LPCTSTR pstrClass) {
    return editor::CreateSciLexerControl(pstrClass, m_PaintManager.GetPaintWindow());
}

// Without its worker the window stays empty: no text, so nothing can be saved over the script.
void CEditFrameWnd::InitWindow() {
    m_debugTasks = std::make_unique<ui::WindowThreadTasks>();
    if (!m_debugWorker.Start()) {
        base::ShowMessageBox(kThreadFailedText, kErrorCaption, base::kMessageBoxOk);
        return;
    }
    if (auto* control = dynamic_cast<CSciLexerUI*>(m_PaintManager.FindControl(kEditingControl))) {
        m_sci = editor::SciSender(control->GetHostedWindow());
    }
    m_aids = editor::EditingAids(m_sci);
    m_console = editor::DebugConsole(dynamic_cast<DuiLib::CRichEditUI*>(m_PaintManager.FindControl(kConsole)), m_hWnd);
    editor::ConfigureScriptEditing(m_sci);
    LoadScript();
    ShowBreakPointMarkers();
    RegisterDebugHotKeys();
    editor::CreateHelpBrowser(dynamic_cast<DuiLib::CActiveXUI*>(m_PaintManager.FindControl(kHelpBrowser)));
    CXMLWnd::InitWindow();
}

// A new script shows the text it was opened with; any other its file, when it can be read.
// A file that cannot be read whole shows what was read, read-only.
void CEditFrameWnd::LoadScript() {
    std::string text;
    if (editor::IsNewScriptPath(m_strPath)) {
        if (m_pInitialText != nullptr) text = m_pInitialText;
    } else if (std::optional<editor::ScriptFileText> file = editor::ReadScriptFileText(m_strPath)) {
        text = std::move(file->utf8);
        m_encoding = file->encoding;
        m_notReadWhole = std::move(file->notReadWhole);
    }
    m_loadingText = true;
    editor::LoadEditorText(m_sci, text);
    m_loadingText = false;
    if (m_notReadWhole) m_sci.Send(SCI_SETREADONLY, 1);
    ReportIfNotReadWhole();
}

bool CEditFrameWnd::ReportIfNotReadWhole() {
    if (m_notReadWhole) m_console.AppendNotice(editor::NotReadWholeNotice(*m_notReadWhole));
    return m_notReadWhole.has_value();
}

bool CEditFrameWnd::SaveScript() {
    if (ReportIfNotReadWhole()) return false;
    // Without its editing window the editor holds no text: a save would empty the script.
    if (!m_sci.HasWindow() || !::IsWindow(m_sci.Window())) {
        base::ShowMessageBox(m_hWnd, kSaveFailedText, kErrorCaption, MB_OK);
        return false;
    }
    const std::string text = editor::ReadEditorText(m_sci);
    if (editor::IsNewScriptPath(m_strPath) && !NameNewScript()) return false;
    if (!editor::WriteScriptFileText(m_strPath, text, m_encoding)) {
        const std::wstring text = kSaveNotWrittenText + editor::WithBackslashes(m_strPath);
        base::ShowMessageBox(m_hWnd, text.c_str(), kErrorCaption, MB_OK);
        return false;
    }
    editor::MarkEditorTextSaved(m_sci);
    editor::SaveBreakPointCache(m_breakPoints, m_cachePathOf(m_strPath));
    return true;
}

// The name dialog gets the folder in its own letter case, so that the named script keeps
// the path it has in the library; it takes over the breakpoints set while it was new.
// False while the script is still new: cancelled, or a name that is the reserved one in
// another letter case.
bool CEditFrameWnd::NameNewScript() {
    if (!m_namer) return false;
    if (std::optional<std::wstring> named = m_namer(m_hWnd, base::GetFileDir(m_strPath))) {
        const std::wstring reserved = m_strPath;
        m_strPath = editor::WithForwardSlashes(*named);
        m_breakPoints.SetBreakPoints(m_strPath, m_breakPoints.GetBreakPoints(reserved));
    }
    return !editor::IsNewScriptPath(m_strPath);
}

void CEditFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == L"btnSave") {
        SaveScript();
    } else if (name == L"btnDebug") {
        OnDebugClick();
    } else if (name == L"btnStepInto") {
        ContinueDebugRun("in");
    } else if (name == L"btnStepOver") {
        ContinueDebugRun("next");
    } else if (name == L"btnStop") {
        m_debugWorker.StopRun();
    }
    CXMLWnd::OnClick(msg);
}

// The console's Enter goes no further: it is the console's own.
void CEditFrameWnd::Notify(DuiLib::TNotifyUI& msg) {
    if (msg.sType == L"wmchar" && msg.wParam == kEnterCharacter && m_console.Is(msg.pSender)) {
        OnConsoleEnter();
        return;
    }
    if (msg.sType == L"selectchanged") {
        OnLeftMenu(msg.pSender);
        OnDebugPanel(msg.pSender);
    }
    CXMLWnd::Notify(msg);
}

void CEditFrameWnd::OnLeftMenu(DuiLib::CControlUI* option) {
    if (SelectOptionPage(m_PaintManager, option, kLeftMenu) == kHelpPage) {
        editor::ShowHelpPageOnce(dynamic_cast<DuiLib::CActiveXUI*>(m_PaintManager.FindControl(kHelpBrowser)));
    }
}

// The second page shows what the layout puts there; nothing is filled in.
void CEditFrameWnd::OnDebugPanel(DuiLib::CControlUI* option) { SelectOptionPage(m_PaintManager, option, kDebugPanel); }

LRESULT CEditFrameWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // Taken before the editing window sees the key: it would insert the control
    // character 19 into the text before reporting it.
    if (uMsg == WM_KEYDOWN && IsCtrlSaveKey(wParam) && m_sci.HasWindow() && ::GetFocus() == m_sci.Window()) {
        SaveScript();
        bHandled = true;
        return 0;
    }
    if ((uMsg == WM_KEYDOWN || uMsg == WM_CHAR) && m_console.HasKeyboardFocus() && m_console.BeforeKey(uMsg, wParam)) {
        bHandled = true;
        return 0;
    }
    // A key without a command gives a control character, which the editing window would
    // insert: the key does nothing.
    if (uMsg == WM_CHAR && !editor::IsTypedCharacterKept(static_cast<unsigned>(wParam)) && m_sci.HasWindow() &&
        ::GetFocus() == m_sci.Window()) {
        bHandled = true;
        return 0;
    }
    return CXMLWnd::MessageHandler(uMsg, wParam, lParam, bHandled);
}

LRESULT CEditFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == editor::kConsoleCaretToEndMessage) {
        m_console.MoveCaretToEnd();
        return 0;
    }
    if (uMsg == editor::kConsoleFlushMessage) {
        m_console.Flush();
        return 0;
    }
    if (uMsg == WM_QUERYENDSESSION) return OnQueryEndSession();
    const LRESULT result = CXMLWnd::HandleMessage(uMsg, wParam, lParam);
    if (uMsg == WM_HOTKEY) OnDebugHotKey(wParam);
    if (uMsg == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && m_sci.HasWindow() && header->hwndFrom == m_sci.Window()) OnScintillaNotify(*header);
    }
    return result;
}

void CEditFrameWnd::OnScintillaNotify(const NMHDR& header) {
    const auto& notification = reinterpret_cast<const SCNotification&>(header);
    switch (header.code) {
        case SCN_CHARADDED: m_aids.OnCharAdded(notification.ch); break;
        case SCN_UPDATEUI: m_aids.OnUpdateUI(); break;
        case SCN_MARGINCLICK:
            if (notification.margin == 0) OnMarginClick(notification.position);
            m_aids.OnMarginClick(notification.margin, notification.position);
            break;
        case SCN_MODIFIED: OnLinesChanged(notification); break;
        case SCN_FOCUSIN: m_PaintManager.SetFocus1(m_PaintManager.FindControl(kEditingControl)); break;
        default: break;
    }
}

// A close that arrives while a window of the editor's own is up (the question, the name
// dialog: only another program can send one then) is refused: the user is answering.
LRESULT CEditFrameWnd::OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    if (!::IsWindowEnabled(m_hWnd)) {
        bHandled = true;
        return 0;
    }
    if (m_debugWorker.HasJob()) {
        base::ShowMessageBox(kRunningText, L"", base::kMessageBoxOk);
        bHandled = true;
        return 0;
    }
    if (!SettleUnsavedText()) {
        bHandled = true;
        return 0;
    }
    if (m_sci.HasWindow()) ::DestroyWindow(m_sci.Window());
    m_sci = editor::SciSender();
    m_aids = editor::EditingAids(m_sci);
    return CXMLWnd::OnClose(uMsg, wParam, lParam, bHandled);
}

// The user asked for a save that did not happen (it failed, or the name was not given):
// the text stays.
bool CEditFrameWnd::SettleUnsavedText() {
    if (!m_sci.HasWindow() || (!editor::IsNewScriptPath(m_strPath) && !editor::IsEditorTextModified(m_sci))) {
        return true;
    }
    return base::ShowMessageBox(m_hWnd, kUnsavedQuestion, kWarningCaption, MB_YESNO) != IDYES || SaveScript();
}

// Windows ends the session only when every window agrees; the window stays either way
// (a refused end leaves the text where it was). With a question of its own up the
// editor does not agree: that question is still unanswered.
LRESULT CEditFrameWnd::OnQueryEndSession() {
    if (!::IsWindowEnabled(m_hWnd)) return FALSE;
    return SettleUnsavedText() ? TRUE : FALSE;
}

// Also when the window goes without being asked (its owner went): a run still going is
// stopped then, and nothing of it reaches this object any more.
LRESULT CEditFrameWnd::OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    m_debugTasks.reset();
    m_debugWorker.Quit();
    UnregisterDebugHotKeys();
    return CXMLWnd::OnDestroy(uMsg, wParam, lParam, bHandled);
}

namespace editor {
namespace {

// A script file too large to be read is not opened: the editor would show nothing of
// it, read-only.
bool RefuseTooLargeScript(HWND owner, const std::wstring& path) {
    if (IsNewScriptPath(path)) return false;
    const std::optional<unsigned long long> bytes = base::ScriptFileTooLarge(path);
    if (!bytes) return false;
    const std::wstring text = path + L": " + base::TooLargeScriptText(*bytes) + CEditFrameWnd::kNotOpenedSuffix;
    base::ShowMessageBox(owner, text.c_str(), CEditFrameWnd::kErrorCaption, base::kMessageBoxOk);
    return true;
}

}  // namespace

void OpenScriptEditor(HWND owner, const std::wstring& path, const char* initialText,
                      CEditFrameWnd::ScriptNamer namer, std::set<DuiLib::CWindowWnd*>* openWindows) {
    if (RefuseTooLargeScript(owner, path)) return;
    // The object outlives its window; it goes when the modal loop has ended.
    auto window = std::make_unique<CEditFrameWnd>(path, initialText, std::move(namer));
    if (window->Create(owner, CEditFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                       WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        return;
    }
    window->CenterWindow();
    if (openWindows != nullptr) openWindows->insert(window.get());
    window->ShowModal();
    if (openWindows != nullptr) openWindows->erase(window.get());
}

}  // namespace editor
