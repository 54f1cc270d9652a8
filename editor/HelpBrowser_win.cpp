// The help page's browser over IWebBrowser2.
#include "editor/HelpBrowser.h"

#include <exdisp.h>

#include "ui/HelpPage.h"

namespace editor {
namespace {

constexpr wchar_t kWebBrowserClass[] = L"{8856F961-340A-11D0-A96B-00C04FD705A2}";

// Whether the browser has a location: a page was navigated to before.
bool HasLocation(IWebBrowser2* browser) {
    BSTR location = nullptr;
    // An empty location counts as none, so a browser that has never navigated gets the help page.
    // The string is freed whether or not the call succeeded, and SysFreeString accepts null.
    const bool has = SUCCEEDED(browser->get_LocationURL(&location)) && location != nullptr && ::SysStringLen(location) > 0;
    ::SysFreeString(location);
    return has;
}

void Navigate(IWebBrowser2* browser) {
    BSTR address = ::SysAllocString(ui::HelpPageUrl().c_str());
    VARIANT none;
    ::VariantInit(&none);
    // The four optional arguments (flags, target frame, post data, headers) all get the same empty
    // VARIANT.
    browser->Navigate(address, &none, &none, &none, &none);
    ::SysFreeString(address);
}

}  // namespace

void CreateHelpBrowser(DuiLib::CActiveXUI* host) {
    if (host == nullptr) return;
    // The control is created now rather than when the page is first shown; if SetCLSID fails, no
    // control is created.
    host->SetDelayCreate(false);
    if (host->SetCLSID(kWebBrowserClass)) host->CreateControl();
}

void ShowHelpPageOnce(DuiLib::CActiveXUI* host) {
    IWebBrowser2* browser = nullptr;
    if (host == nullptr || FAILED(host->GetControl(IID_IWebBrowser2, reinterpret_cast<void**>(&browser))) ||
        browser == nullptr) {
        return;
    }
    if (!HasLocation(browser)) Navigate(browser);
    // GetControl handed out a reference, which is released after the check and the one navigation.
    browser->Release();
}

}  // namespace editor
