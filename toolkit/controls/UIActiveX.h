// CActiveXUI: a control that hosts a COM control of the class its "clsid" names, created
// through COM (or from the library "modulename" when given) and activated in place in the
// window where the object supports it. A class that cannot be created leaves the control
// empty; "showactivex" is sent once the object exists. With "delaycreate" (the default)
// the object is created when the control is first placed in a window, else when the
// control is initialised. The object's in-place window is shown exactly while the control
// is visible through all its parents (a page of a tab layout that is not selected hides
// it). UI thread of the owning window, which must have initialised COM.
// The control owns the object, its site and the library it came from.
#pragma once
#include <windows.h>

#include <ole2.h>

#include <memory>

#include "toolkit/core/UIControl.h"

namespace DuiLib {

class CActiveXSite;

class CActiveXUI : public CControlUI {
public:
    CActiveXUI();
    ~CActiveXUI() override;
    CActiveXUI(const CActiveXUI&) = delete;
    CActiveXUI& operator=(const CActiveXUI&) = delete;

    LPCTSTR GetClass() const override;               // "ActiveXUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ActiveX", then the control's

    // A class id ("{...}") or a program id; false (and no class) for any other text.
    bool SetCLSID(LPCTSTR pstrCLSID);
    CLSID GetClisd() const;
    void SetModuleName(LPCTSTR pstrText);
    CDuiString GetModuleName() const;
    bool IsDelayCreate() const;
    void SetDelayCreate(bool bDelayCreate);

    // Creates the object now (dropping one created before); false when it cannot be
    // created, leaving the control empty.
    bool CreateControl();
    bool IsCreated() const;
    // The object's interface `iid` into `ppv` (null and E_NOINTERFACE without an object).
    HRESULT GetControl(const IID& iid, void** ppv);

    void DoInit() override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

    // Used by the site: the window the object is placed in (null before there is one).
    HWND GetHostWindow() const;

protected:
    // Called once the object exists, before "showactivex".
    virtual void OnCreated();

private:
    struct ModuleFree {
        void operator()(HMODULE module) const noexcept { ::FreeLibrary(module); }
    };
    struct ComRelease {
        void operator()(IUnknown* object) const noexcept { object->Release(); }
    };

    HRESULT CreateObject(IUnknown** ppUnk);
    void ActivateInPlace();
    void ShowInPlaceWindow() const;
    // The object's in-place interface; null without an object or when it has none.
    std::unique_ptr<IOleInPlaceObject, ComRelease> InPlaceObject() const;
    void ReleaseControl();

    CLSID m_clsid{};
    bool m_bHasClsid = false;
    CDuiString m_sModuleName;
    bool m_bDelayCreate = true;
    bool m_bTried = false;  // creation attempted for the current class: placing does not retry
    std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree> m_module;
    std::unique_ptr<IUnknown, ComRelease> m_object;
    CActiveXSite* m_pSite = nullptr;  // one reference held; detached before release
};

}  // namespace DuiLib
