// CXMLWnd: the skin settings, the version labels and the shared buttons.
#include "ui/XMLWnd.h"

#include <shellapi.h>

#include "base/AppVersion.h"
#include "toolkit/core/UIControlText.h"
#include "ui/ProductSettings.h"

namespace {

// The product version in a label that shows formatted text: two blanks, the label, and
// the version in the product's blue.
DuiLib::CDuiString FormattedVersionText(const std::wstring& version) {
    // The {c …}…{/c} pair is the toolkit's colour markup, so only a label that renders formatted
    // text shows the colour.
    return DuiLib::CDuiString(L"  {c #386382}主程序版本：") + version + L"{/c}";
}

// The ShellExecuteW result is discarded, so a page that cannot open goes unreported.
void OpenHomePage() { ::ShellExecuteW(nullptr, L"open", ui::kHomePageAddress, nullptr, nullptr, SW_SHOW); }

}  // namespace

// Routes "click" from any control to the virtual OnClick, so derived windows receive clicks
// through their own override.
DUI_BEGIN_MESSAGE_MAP(CXMLWnd, DuiLib::CNotifyPump)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

CXMLWnd::CXMLWnd(LPCTSTR pszXMLName) : m_strXMLName(pszXMLName != nullptr ? pszXMLName : L"") {}

CXMLWnd::~CXMLWnd() = default;

// Each label is looked up on its own. A layout holding neither label leaves the window unchanged,
// and a layout with both shows the version plain and formatted.
void CXMLWnd::InitWindow() {
    const std::wstring version = base::GetProductVersionText();
    if (DuiLib::CControlUI* label = m_PaintManager.FindControl(L"lblAppVersion")) label->SetText(version.c_str());
    if (DuiLib::CControlUI* text = m_PaintManager.FindControl(L"txtAppVersion")) {
        text->SetText(FormattedVersionText(version).c_str());
    }
}

void CXMLWnd::OnClick(DuiLib::TNotifyUI& msg) {
    // A notification without a sender yields an empty name, which matches neither button.
    const DuiLib::CDuiString name = msg.pSender != nullptr ? msg.pSender->GetName() : DuiLib::CDuiString();
    if (name == L"btnHomePage") OpenHomePage();
    if (name == L"btnCheckUpdate") base::LaunchUpdater();
    // Always reached, so the toolkit's buttons such as closebtn keep working after a match.
    WindowImplBase::OnClick(msg);
}

LPCTSTR CXMLWnd::GetWindowClassName() const { return L"VelquarinWnd"; }

DuiLib::CDuiString CXMLWnd::GetSkinFolder() { return DuiLib::CPaintManagerUI::GetInstancePath() + L"Skin"; }

DuiLib::CDuiString CXMLWnd::GetSkinFile() { return m_strXMLName; }

DuiLib::UILIB_RESOURCETYPE CXMLWnd::GetResourceType() const { return DuiLib::UILIB_ZIP; }

DuiLib::CDuiString CXMLWnd::GetZIPFileName() const { return L"default.dll"; }

std::wstring CXMLWnd::ControlText(const wchar_t* name) const {
    return DuiLib::ControlTextByName(m_PaintManager, name);
}
