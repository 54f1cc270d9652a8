// CFileNameFrameWnd: the name of a new script.
#include "app/FileNameFrameWnd.h"

#include "app/FileNameRules.h"
#include "base/MessageBox.h"
#include "base/Paths.h"

namespace {

constexpr wchar_t kWarningCaption[] = L"警告";
constexpr wchar_t kReservedName[] = L"newemptyscript";

}  // namespace

DUI_BEGIN_MESSAGE_MAP(CFileNameFrameWnd, CXMLWnd)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CFileNameFrameWnd::CFileNameFrameWnd(const std::wstring& folder) : CXMLWnd(L"FileNameFrameWnd.xml"), m_strFolder(folder) {}

CFileNameFrameWnd::~CFileNameFrameWnd() = default;

void CFileNameFrameWnd::InitWindow() {}

const wchar_t* CFileNameFrameWnd::NameRefusal(const std::wstring& folder, const std::wstring& name) {
    if (name.empty()) return L"文件名不能为空";
    // Checked before IsValidFileName, so a name such as "con.js" gets the '.' refusal, not the
    // illegal-character one.
    if (name.find(L'.') != std::wstring::npos) return L"文件名不能包含.号";
    // Exact comparison: "NewEmptyScript" passes this check.
    if (name == kReservedName) return L"newemptyscript为保留名称不能使用";
    if (!app::IsValidFileName(name)) return app::kInvalidFileNameText;
    // Relies on `folder` ending with '\'; the path is built the same way as the result path.
    if (base::FileExists(folder + name + L".js")) return L"已存在同名文件";
    return nullptr;
}

void CFileNameFrameWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // A click without a sender gets an empty name, so it matches neither button and only reaches
    // the base handler.
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == L"btnConfirm") {
        Confirm();
    } else if (name == L"btnCancel") {
        m_nResultCode = kCancelled;
        Close(1);
    }
    // The base handler sees every click, the button clicks included, after Close has been asked
    // for.
    CXMLWnd::OnClick(msg);
}

void CFileNameFrameWnd::Confirm() {
    DuiLib::CControlUI* edit = m_PaintManager.FindControl(L"edtFileName");
    // With no edit control the typed text is empty and is refused as empty.
    const std::wstring typed = edit != nullptr ? std::wstring(edit->GetText()) : std::wstring();
    if (const wchar_t* refusal = NameRefusal(m_strFolder, typed)) {
        // The result code stays unchanged, so the dialog remains open for another try.
        base::ShowMessageBox(m_hWnd, refusal, kWarningCaption, base::kMessageBoxOk);
        return;
    }
    m_strResultPath = m_strFolder + typed + L".js";
    m_nResultCode = kConfirmed;
    Close(1);
}
