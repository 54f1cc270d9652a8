// CXMLWnd: the base of every window of the workbench (and of the windows scripts open).
// Its whole content is the layout named at construction, read from the zip archive
// "default.dll" in the folder "Skin" beside the executable; every window registers the
// one native class "VelquarinWnd". It adds the buttons every layout may hold
// ("btnHomePage", "btnCheckUpdate") and, for the windows whose InitWindow asks for it,
// the version labels ("lblAppVersion", "txtAppVersion").
//
// Pattern of every window class derived from it: a message map with the one entry
// "click" from any control to the virtual OnClick, whose override ends by calling
// CXMLWnd::OnClick; created with new, Create, CenterWindow, ShowModal, then deleted by
// the code that created it (the object outlives its native window).
//
// A layout that cannot be built ends the process after the toolkit's message box; a
// window that must fail softly (a script window) overrides OnLayoutFailure.
// UI thread of the window only.
#pragma once
#include <string>

#include "toolkit/windows/WindowImplBase.h"

class CXMLWnd : public DuiLib::WindowImplBase {
public:
    explicit CXMLWnd(LPCTSTR pszXMLName);
    ~CXMLWnd() override;

    // Fills the version labels. Windows that show none replace it without calling it.
    void InitWindow() override;
    // "btnHomePage" opens the home page, "btnCheckUpdate" starts the updater (neither
    // reports a failure); then the toolkit's buttons (closebtn, minbtn ...).
    void OnClick(DuiLib::TNotifyUI& msg) override;

    DUI_DECLARE_MESSAGE_MAP()

protected:
    LPCTSTR GetWindowClassName() const override;
    DuiLib::CDuiString GetSkinFolder() override;  // the executable's folder + "Skin"
    DuiLib::CDuiString GetSkinFile() override;    // the layout name given at construction
    DuiLib::UILIB_RESOURCETYPE GetResourceType() const override;  // UILIB_ZIP
    DuiLib::CDuiString GetZIPFileName() const override;           // "default.dll"

    // The text of the control named `name` in this window's layout; empty when there is
    // none. For windows that take what the user typed into their edits.
    std::wstring ControlText(const wchar_t* name) const;

private:
    const DuiLib::CDuiString m_strXMLName;
};
