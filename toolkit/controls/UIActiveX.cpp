// The ActiveX host control: creating the object, placing it and its attributes.
#include "toolkit/controls/UIActiveX.h"

#include <cwchar>
#include <string>

#include "toolkit/controls/UIActiveXSite.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

const TAttributeRow<CActiveXUI> kActiveXAttributes[] = {
    {L"clsid", [](CActiveXUI& c, const wchar_t* v) { c.SetCLSID(v); }, L"class of the hosted control"},
    {L"modulename", [](CActiveXUI& c, const wchar_t* v) { c.SetModuleName(v); }, L"library it is created from"},
    {L"delaycreate", [](CActiveXUI& c, const wchar_t* v) { c.SetDelayCreate(ParseBool(v)); },
     L"created when first placed in a window"},
};

}  // namespace

CActiveXUI::CActiveXUI() = default;

CActiveXUI::~CActiveXUI() { ReleaseControl(); }

LPCTSTR CActiveXUI::GetClass() const { return L"ActiveXUI"; }

LPVOID CActiveXUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ActiveX") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

bool CActiveXUI::SetCLSID(LPCTSTR pstrCLSID) {
    CLSID clsid{};
    m_bHasClsid = pstrCLSID && *pstrCLSID && SUCCEEDED(::CLSIDFromString(pstrCLSID, &clsid));
    m_clsid = m_bHasClsid ? clsid : CLSID{};
    m_bTried = false;
    return m_bHasClsid;
}
CLSID CActiveXUI::GetClisd() const { return m_clsid; }
void CActiveXUI::SetModuleName(LPCTSTR pstrText) { m_sModuleName = pstrText ? pstrText : L""; }
CDuiString CActiveXUI::GetModuleName() const { return m_sModuleName; }
bool CActiveXUI::IsDelayCreate() const { return m_bDelayCreate; }
void CActiveXUI::SetDelayCreate(bool bDelayCreate) { m_bDelayCreate = bDelayCreate; }
bool CActiveXUI::IsCreated() const { return m_object != nullptr; }
HWND CActiveXUI::GetHostWindow() const { return m_pManager ? m_pManager->GetPaintWindow() : nullptr; }

HRESULT CActiveXUI::GetControl(const IID& iid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return m_object ? m_object->QueryInterface(iid, ppv) : E_NOINTERFACE;
}

// From the named library's class factory when there is one, else through COM. Only
// in-process servers are asked for: a control activated in place in this window is one,
// and a class nobody registered then fails at once (asked as a local server as well, it
// fails only after Wine has waited 10 s for its RPC service).
HRESULT CActiveXUI::CreateObject(IUnknown** ppUnk) {
    if (m_sModuleName.empty()) {
        return ::CoCreateInstance(m_clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                  reinterpret_cast<void**>(ppUnk));
    }
    m_module.reset(::LoadLibraryW(m_sModuleName.c_str()));
    if (!m_module) return HRESULT_FROM_WIN32(::GetLastError());
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    auto get = reinterpret_cast<GetClassObject>(::GetProcAddress(m_module.get(), "DllGetClassObject"));
    if (!get) return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    IClassFactory* factory = nullptr;
    HRESULT hr = get(m_clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr) || !factory) return FAILED(hr) ? hr : E_NOINTERFACE;
    hr = factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(ppUnk));
    factory->Release();
    return hr;
}

bool CActiveXUI::CreateControl() {
    ReleaseControl();
    m_bTried = true;
    if (!m_bHasClsid) return false;
    IUnknown* object = nullptr;
    if (FAILED(CreateObject(&object)) || !object) {
        m_module.reset();
        return false;
    }
    m_object.reset(object);
    ActivateInPlace();
    OnCreated();
    if (m_pManager) m_pManager->SendNotify(this, L"showactivex");
    return true;
}

// Objects that are no OLE controls are kept without a site; a failed activation leaves
// the object created but not shown.
void CActiveXUI::ActivateInPlace() {
    IOleObject* ole = nullptr;
    if (FAILED(m_object->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole))) || !ole) return;
    m_pSite = new CActiveXSite(this);
    ole->SetClientSite(m_pSite);
    if (HWND host = GetHostWindow()) {
        RECT rc = GetPos();
        ole->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, m_pSite, 0, host, &rc);
    }
    ole->Release();
    ShowInPlaceWindow();
}

// The in-place window is a native child of the host window: left shown while the
// control is hidden, it would cover (and take the clicks of) whatever the layout shows
// in its place.
void CActiveXUI::ShowInPlaceWindow() const {
    const auto inPlace = InPlaceObject();
    HWND window = nullptr;
    if (inPlace && SUCCEEDED(inPlace->GetWindow(&window)) && window != nullptr) {
        ::ShowWindow(window, IsVisible() ? SW_SHOWNA : SW_HIDE);
    }
}

std::unique_ptr<IOleInPlaceObject, CActiveXUI::ComRelease> CActiveXUI::InPlaceObject() const {
    IOleInPlaceObject* inPlace = nullptr;
    if (m_object && FAILED(m_object->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace)))) {
        inPlace = nullptr;
    }
    return std::unique_ptr<IOleInPlaceObject, ComRelease>(inPlace);
}

void CActiveXUI::ReleaseControl() {
    if (m_object) {
        IOleObject* ole = nullptr;
        if (SUCCEEDED(m_object->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole))) && ole) {
            ole->Close(OLECLOSE_NOSAVE);
            ole->SetClientSite(nullptr);
            ole->Release();
        }
        m_object.reset();
    }
    if (m_pSite) {
        m_pSite->Detach();
        m_pSite->Release();
        m_pSite = nullptr;
    }
    m_module.reset();
}

void CActiveXUI::OnCreated() {}

void CActiveXUI::DoInit() {
    CControlUI::DoInit();
    if (!m_bDelayCreate && !m_object) CreateControl();
}

void CActiveXUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (!m_object && !m_bTried && m_bDelayCreate && m_bHasClsid && GetHostWindow()) CreateControl();
    if (const auto inPlace = InPlaceObject()) {
        const RECT pos = GetPos();
        inPlace->SetObjectRects(&pos, &pos);
    }
}

void CActiveXUI::SetVisible(bool bVisible) {
    CControlUI::SetVisible(bVisible);
    ShowInPlaceWindow();
}

void CActiveXUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    ShowInPlaceWindow();
}

void CActiveXUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kActiveXAttributes, *this, pstrName, pstrValue)) CControlUI::SetAttribute(pstrName, pstrValue);
}

void CActiveXUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CActiveXUI", kActiveXAttributes));
    CControlUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
