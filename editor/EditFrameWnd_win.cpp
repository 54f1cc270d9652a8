// CEditFrameWnd: set-up, loading and saving the script, closing, the left menu and the
// dispatch of the editing window's notifications.
#include "editor/EditFrameWnd.h"

#include <iterator>
#include <memory>
#include <utility>

#include "Scintilla.h"
#include "base/MessageBox.h"
#include "base/PathParts.h"
#include "editor/EditorText.h"
#include "editor/HelpBrowser.h"
#include "editor/SciLexerUI.h"
#include "editor/ScintillaSetup.h"
#include "editor/ScriptFile.h"
#include "editor/ScriptPath.h"
#include "toolkit/UILayouts.h"
#include "toolkit/UIOption.h"

namespace {

constexpr wchar_t kLayout[] = L"EditFrameWnd.xml";
constexpr wchar_t kEditingControl[] = L"slEditer";
constexpr wchar_t kLeftMenuGroup[] = L"leftmenu";
constexpr wchar_t kPages[] = L"switch";
constexpr wchar_t kHelpBrowser[] = L"ActiveXCourse";
// The left menu's options in the order of the pages of "switch".
constexpr const wchar_t* kLeftMenuOptions[] = {L"optMyScript", L"optHelp"};
constexpr int kHelpPage = 1;

bool IsCtrlSaveKey(WPARAM key) {
    return key == 'S' && ::GetKeyState(VK_CONTROL) < 0 && ::GetKeyState(VK_MENU) >= 0;
}

}  // namespace

DUI_BEGIN_MESSAGE_MAP(CEditFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CEditFrameWnd::CEditFrameWnd(const std::wstring& path, const char* initialText, ScriptNamer namer)
    : CXMLWnd(kLayout), m_strPath(editor::WithForwardSlashes(path)), m_pInitialText(initialText),
      m_namer(std::move(namer)) {}

CEditFrameWnd::~CEditFrameWnd() = default;

DuiLib::CControlUI* CEditFrameWnd::CreateControl(LPCTSTR pstrClass) {
    return editor::CreateSciLexerControl(pstrClass, m_PaintManager.GetPaintWindow());
}

void CEditFrameWnd::InitWindow() {
    if (auto* control = dynamic_cast<CSciLexerUI*>(m_PaintManager.FindControl(kEditingControl))) {
        m_sci = editor::SciSender(control->GetHostedWindow());
    }
    m_aids = editor::EditingAids(m_sci);
    editor::ConfigureScriptEditing(m_sci);
    LoadScript();
    editor::CreateHelpBrowser(dynamic_cast<DuiLib::CActiveXUI*>(m_PaintManager.FindControl(kHelpBrowser)));
    CXMLWnd::InitWindow();
}

// A new script shows the text it was opened with; any other its file, when it can be read.
void CEditFrameWnd::LoadScript() {
    std::string text;
    if (editor::IsNewScriptPath(m_strPath)) {
        if (m_pInitialText != nullptr) text = m_pInitialText;
    } else if (std::optional<editor::ScriptFileText> file = editor::ReadScriptFileText(m_strPath)) {
        text = std::move(file->utf8);
        m_encoding = file->encoding;
    }
    editor::LoadEditorText(m_sci, text);
}

bool CEditFrameWnd::SaveScript() {
    // Without its editing window the editor holds no text: a save would empty the script.
    if (!m_sci.HasWindow() || !::IsWindow(m_sci.Window())) {
        base::ShowMessageBox(m_hWnd, kSaveFailedText, kErrorCaption, MB_OK);
        return false;
    }
    const std::string text = editor::ReadEditorText(m_sci);
    if (editor::IsNewScriptPath(m_strPath) && !NameNewScript()) return false;
    if (!editor::WriteScriptFileText(m_strPath, text, m_encoding)) {
        base::ShowMessageBox(m_hWnd, kSaveFailedText, kErrorCaption, MB_OK);
        return false;
    }
    editor::MarkEditorTextSaved(m_sci);
    return true;
}

// The name dialog gets the folder in its own letter case, so that the named script keeps
// the path it has in the library. False while the script is still new: cancelled, or a
// name that is the reserved one in another letter case.
bool CEditFrameWnd::NameNewScript() {
    if (!m_namer) return false;
    if (std::optional<std::wstring> named = m_namer(m_hWnd, base::GetFileDir(m_strPath))) {
        m_strPath = editor::WithForwardSlashes(*named);
    }
    return !editor::IsNewScriptPath(m_strPath);
}

void CEditFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    if (msg.pSender != nullptr && msg.pSender->GetName() == L"btnSave") SaveScript();
    CXMLWnd::OnClick(msg);
}

void CEditFrameWnd::Notify(DuiLib::TNotifyUI& msg) {
    if (msg.sType == L"selectchanged") OnLeftMenu(msg.pSender);
    CXMLWnd::Notify(msg);
}

void CEditFrameWnd::OnLeftMenu(DuiLib::CControlUI* option) {
    auto* menuOption = dynamic_cast<DuiLib::COptionUI*>(option);
    if (menuOption == nullptr || ::_wcsicmp(menuOption->GetGroup().c_str(), kLeftMenuGroup) != 0) return;
    auto* pages = dynamic_cast<DuiLib::CTabLayoutUI*>(m_PaintManager.FindControl(kPages));
    for (int page = 0; page < static_cast<int>(std::size(kLeftMenuOptions)); ++page) {
        if (option->GetName() != kLeftMenuOptions[page]) continue;
        if (pages != nullptr) pages->SelectItem(page);
        if (page == kHelpPage) {
            editor::ShowHelpPageOnce(dynamic_cast<DuiLib::CActiveXUI*>(m_PaintManager.FindControl(kHelpBrowser)));
        }
    }
}

LRESULT CEditFrameWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // Taken before the editing window sees the key: it would insert the control
    // character 19 into the text before reporting it.
    if (uMsg == WM_KEYDOWN && IsCtrlSaveKey(wParam) && m_sci.HasWindow() && ::GetFocus() == m_sci.Window()) {
        SaveScript();
        bHandled = true;
        return 0;
    }
    return CXMLWnd::MessageHandler(uMsg, wParam, lParam, bHandled);
}

LRESULT CEditFrameWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CXMLWnd::HandleMessage(uMsg, wParam, lParam);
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
        case SCN_MARGINCLICK: m_aids.OnMarginClick(notification.margin, notification.position); break;
        case SCN_FOCUSIN: m_PaintManager.SetFocus1(m_PaintManager.FindControl(kEditingControl)); break;
        default: break;
    }
}

LRESULT CEditFrameWnd::OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    if (m_sci.HasWindow() && (editor::IsNewScriptPath(m_strPath) || editor::IsEditorTextModified(m_sci))) {
        if (base::ShowMessageBox(m_hWnd, kUnsavedQuestion, kWarningCaption, MB_YESNO) == IDYES) SaveScript();
    }
    if (m_sci.HasWindow()) ::DestroyWindow(m_sci.Window());
    m_sci = editor::SciSender();
    m_aids = editor::EditingAids(m_sci);
    return CXMLWnd::OnClose(uMsg, wParam, lParam, bHandled);
}

namespace editor {

void OpenScriptEditor(HWND owner, const std::wstring& path, const char* initialText,
                      CEditFrameWnd::ScriptNamer namer, std::set<DuiLib::CWindowWnd*>* openWindows) {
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
