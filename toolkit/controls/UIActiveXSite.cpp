// The hosted control's client and in-place site: its window is the control's window, its
// rectangle the control's; everything a frame or document would offer is declined.
#include "toolkit/controls/UIActiveXSite.h"

#include "toolkit/controls/UIActiveX.h"

namespace DuiLib {

// Starts with one reference, which the control holds; the object takes its own through
// QueryInterface or AddRef.
CActiveXSite::CActiveXSite(CActiveXUI* owner) : m_owner(owner) {}

// After this, every callback that needs the control reports no window or fails, so the object may
// outlive the control and still call the site.
void CActiveXSite::Detach() { m_owner = nullptr; }

// IUnknown and IOleClientSite map to the client-site base; IOleWindow and IOleInPlaceSite map to
// the in-place base, since IOleInPlaceSite derives from IOleWindow. Each success adds a reference
// for the caller to release.
STDMETHODIMP CActiveXSite::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IOleClientSite)) {
        *ppv = static_cast<IOleClientSite*>(this);
    } else if (IsEqualIID(riid, IID_IOleWindow) || IsEqualIID(riid, IID_IOleInPlaceSite)) {
        *ppv = static_cast<IOleInPlaceSite*>(this);
    } else {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CActiveXSite::AddRef() { return ++m_refs; }

STDMETHODIMP_(ULONG) CActiveXSite::Release() {
    // The count is copied before the possible delete, because members must not be read once the
    // object is gone.
    const ULONG refs = --m_refs;
    if (refs == 0) delete this;
    return refs;
}

STDMETHODIMP CActiveXSite::SaveObject() { return E_NOTIMPL; }

STDMETHODIMP CActiveXSite::GetMoniker(DWORD, DWORD, IMoniker** ppmk) {
    if (ppmk) *ppmk = nullptr;
    return E_NOTIMPL;
}

// There is no container, so the out pointer is nulled and the interface is declined.
STDMETHODIMP CActiveXSite::GetContainer(IOleContainer** ppContainer) {
    if (ppContainer) *ppContainer = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP CActiveXSite::ShowObject() { return S_OK; }
STDMETHODIMP CActiveXSite::OnShowWindow(BOOL) { return S_OK; }
STDMETHODIMP CActiveXSite::RequestNewObjectLayout() { return E_NOTIMPL; }

STDMETHODIMP CActiveXSite::GetWindow(HWND* phwnd) {
    // Fails both after Detach and while the control has no host window yet.
    if (!phwnd) return E_POINTER;
    *phwnd = m_owner ? m_owner->GetHostWindow() : nullptr;
    return *phwnd ? S_OK : E_FAIL;
}

STDMETHODIMP CActiveXSite::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

STDMETHODIMP CActiveXSite::CanInPlaceActivate() {
    // S_FALSE declines in-place activation until the control has a window, and always after
    // Detach.
    return m_owner && m_owner->GetHostWindow() ? S_OK : S_FALSE;
}

STDMETHODIMP CActiveXSite::OnInPlaceActivate() { return S_OK; }
STDMETHODIMP CActiveXSite::OnUIActivate() { return S_OK; }

// No frame or document window is offered. Both the position and the clip rectangle are the
// control's rectangle, so the object is not clipped beyond itself. Fails when detached or when
// either rectangle pointer is null.
STDMETHODIMP CActiveXSite::GetWindowContext(IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc,
                                            LPRECT lprcPosRect, LPRECT lprcClipRect,
                                            LPOLEINPLACEFRAMEINFO lpFrameInfo) {
    if (ppFrame) *ppFrame = nullptr;
    if (ppDoc) *ppDoc = nullptr;
    if (!m_owner || !lprcPosRect || !lprcClipRect) return E_FAIL;
    *lprcPosRect = m_owner->GetPos();
    *lprcClipRect = *lprcPosRect;
    if (lpFrameInfo) {
        lpFrameInfo->fMDIApp = FALSE;
        lpFrameInfo->hwndFrame = m_owner->GetHostWindow();
        lpFrameInfo->haccel = nullptr;
        lpFrameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

STDMETHODIMP CActiveXSite::Scroll(SIZE) { return E_NOTIMPL; }
STDMETHODIMP CActiveXSite::OnUIDeactivate(BOOL) { return S_OK; }
STDMETHODIMP CActiveXSite::OnInPlaceDeactivate() { return S_OK; }
STDMETHODIMP CActiveXSite::DiscardUndoState() { return S_OK; }
STDMETHODIMP CActiveXSite::DeactivateAndUndo() { return S_OK; }
// The rectangle the object asks for is accepted but not applied; the control's rectangle stays in
// charge.
STDMETHODIMP CActiveXSite::OnPosRectChange(LPCRECT) { return S_OK; }

}  // namespace DuiLib
