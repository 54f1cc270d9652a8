// CWebBrowserUI: an ActiveX control that hosts the system's web browser control (its class
// unless "clsid" names another) and goes to "homepage" once created when "autonavi" is set.
// UI thread of the owning window only.
#pragma once
#include "toolkit/controls/UIActiveX.h"

namespace DuiLib {

class CWebBrowserUI : public CActiveXUI {
public:
    CWebBrowserUI();

    LPCTSTR GetClass() const override;               // "WebBrowserUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "WebBrowser", then the ActiveX control's

    void SetHomePage(LPCTSTR pstrUrl);
    CDuiString GetHomePage() const;
    void SetAutoNavigation(bool bAuto);
    bool IsAutoNavigation() const;
    // Goes to `pstrUrl`; false without a created browser.
    bool Navigate(LPCTSTR pstrUrl);

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

protected:
    void OnCreated() override;

private:
    CDuiString m_sHomePage;
    bool m_bAutoNavi = false;
};

}  // namespace DuiLib
