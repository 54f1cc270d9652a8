// The web browser control: the browser's class, its home page and navigation.
#include "toolkit/controls/UIWebBrowser.h"

#include <exdisp.h>

#include <cwchar>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// The class id the constructor hands to SetCLSID.
constexpr wchar_t kBrowserClass[] = L"{8856F961-340A-11D0-A96B-00C04FD705A2}";

const TAttributeRow<CWebBrowserUI> kWebBrowserAttributes[] = {
    {L"homepage", [](CWebBrowserUI& c, const wchar_t* v) { c.SetHomePage(v); }, L"home page"},
    {L"autonavi", [](CWebBrowserUI& c, const wchar_t* v) { c.SetAutoNavigation(ParseBool(v)); },
     L"go to the home page when created"},
};

}  // namespace

CWebBrowserUI::CWebBrowserUI() { SetCLSID(kBrowserClass); }

LPCTSTR CWebBrowserUI::GetClass() const { return L"WebBrowserUI"; }

LPVOID CWebBrowserUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"WebBrowser") == 0) return this;
    return CActiveXUI::GetInterface(pstrName);
}

// A null URL is stored as empty, which OnCreated treats as no home page.
void CWebBrowserUI::SetHomePage(LPCTSTR pstrUrl) { m_sHomePage = pstrUrl ? pstrUrl : L""; }
CDuiString CWebBrowserUI::GetHomePage() const { return m_sHomePage; }
void CWebBrowserUI::SetAutoNavigation(bool bAuto) { m_bAutoNavi = bAuto; }
bool CWebBrowserUI::IsAutoNavigation() const { return m_bAutoNavi; }

bool CWebBrowserUI::Navigate(LPCTSTR pstrUrl) {
    IWebBrowser2* browser = nullptr;
    // Returns false for a null URL, or when the hosted control cannot supply an IWebBrowser2
    // pointer.
    if (!pstrUrl || FAILED(GetControl(IID_IWebBrowser2, reinterpret_cast<void**>(&browser))) || !browser) return false;
    // The browser takes the URL as a BSTR. A failed allocation yields null and an E_OUTOFMEMORY
    // result, so the call returns false.
    BSTR url = ::SysAllocString(pstrUrl);
    const HRESULT hr = url ? browser->Navigate(url, nullptr, nullptr, nullptr, nullptr) : E_OUTOFMEMORY;
    ::SysFreeString(url);
    // The interface pointer is released on every path past the check. The BSTR is freed just
    // before; SysFreeString accepts null.
    browser->Release();
    return SUCCEEDED(hr);
}

void CWebBrowserUI::OnCreated() {
    // Navigates only with the flag set and a non-empty home page; a failed Navigate is not
    // reported.
    if (m_bAutoNavi && !m_sHomePage.empty()) Navigate(m_sHomePage.c_str());
}

void CWebBrowserUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Own names come first; the rest go to CActiveXUI.
    if (!ApplyAttributeRow(kWebBrowserAttributes, *this, pstrName, pstrValue)) CActiveXUI::SetAttribute(pstrName, pstrValue);
}

void CWebBrowserUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CWebBrowserUI", kWebBrowserAttributes));
    CActiveXUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
