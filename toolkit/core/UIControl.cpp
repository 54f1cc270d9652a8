// CControlUI: identity, tree membership, geometry, states, painting and input routing
// shared by every control. Attributes are in UIControlAttributes.cpp.
#include "toolkit/core/UIControl.h"

#include <algorithm>
#include <atomic>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {

namespace {

// A process-wide counter: the first control gets 1 and each later one the next value, so 0 is
// never a serial. The atomic keeps controls built on different threads from sharing a value.
uint64_t NextControlSerial() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

CControlUI::CControlUI() : m_serial(NextControlSerial()) {}

CControlUI::~CControlUI() {
    // A control deleted while its window still knows it (focus, hot, capture, timers)
    // must leave no dangling reference behind.
    if (m_pManager) m_pManager->ReapObjects(this);
}

CDuiString CControlUI::GetName() const { return m_sName; }
void CControlUI::SetName(LPCTSTR pstrName) { m_sName = pstrName ? pstrName : L""; }
LPCTSTR CControlUI::GetClass() const { return L"ControlUI"; }
// Answers only "Control"; a null name gives null.
LPVOID CControlUI::GetInterface(LPCTSTR pstrName) {
    return pstrName && wcscmp(pstrName, L"Control") == 0 ? this : nullptr;
}
UINT CControlUI::GetControlFlags() const { return 0; }

CPaintManagerUI* CControlUI::GetManager() const { return m_pManager; }

// The parent is recorded even without a manager. Init runs only when asked for and a manager is
// set.
void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    m_pManager = pManager;
    m_pParent = pParent;
    if (bInit && m_pManager) Init();
}

CControlUI* CControlUI::GetParent() const { return m_pParent; }

CControlUI* CControlUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    // Filters apply in order: visibility, enabled state, then the hit test. For the hit test,
    // pData must point to a POINT in the same coordinates as m_rcItem, and a control with mouse
    // input off is never hit. Proc decides what the walk returns.
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
    if ((uFlags & UIFIND_HITTEST) != 0 &&
        (!m_bMouseEnabled || !::PtInRect(&m_rcItem, *static_cast<const POINT*>(pData)))) {
        return nullptr;
    }
    return Proc(this, pData);
}

void CControlUI::Init() {
    // The class's own DoInit runs before the OnInit callback, so the callback sees the control
    // already set up.
    DoInit();
    if (OnInit) OnInit(this);
}

void CControlUI::DoInit() {}

CDuiString CControlUI::GetText() const { return m_sText; }
void CControlUI::SetText(LPCTSTR pstrText) {
    CDuiString text = pstrText ? pstrText : L"";
    // Null becomes empty, and unchanged text causes no repaint.
    if (m_sText == text) return;
    m_sText = std::move(text);
    Invalidate();
}
CDuiString CControlUI::GetToolTip() const { return m_sToolTip; }
void CControlUI::SetToolTip(LPCTSTR pstrText) { m_sToolTip = pstrText ? pstrText : L""; }
wchar_t CControlUI::GetShortcut() const { return m_chShortcut; }
void CControlUI::SetShortcut(wchar_t ch) { m_chShortcut = ch; }
const CDuiString& CControlUI::GetUserData() const { return m_sUserData; }
void CControlUI::SetUserData(LPCTSTR pstrText) { m_sUserData = pstrText ? pstrText : L""; }
UINT_PTR CControlUI::GetTag() const { return m_pTag; }
void CControlUI::SetTag(UINT_PTR pTag) { m_pTag = pTag; }
CDuiString CControlUI::GetVirtualWnd() const {
    // A control without its own virtual window reports under its parent's.
    if (!m_sVirtualWnd.empty() || !m_pParent) return m_sVirtualWnd;
    return m_pParent->GetVirtualWnd();
}
void CControlUI::SetVirtualWnd(LPCTSTR pstrValue) { m_sVirtualWnd = pstrValue ? pstrValue : L""; }

// ---- geometry -------------------------------------------------------------------

const RECT& CControlUI::GetPos() const { return m_rcItem; }

void CControlUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // Re-entrancy guard: a SetPos reached while this one runs, for example from an override or a
    // nested layout, returns at once.
    if (m_bSetPos) return;
    m_bSetPos = true;
    // Inverted edges collapse to zero size: {10, 0, 5, 0} becomes {10, 0, 10, 0}.
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    RECT old = m_rcItem;
    m_rcItem = rc;
    m_bUpdateNeeded = false;
    // Both the old and the new area are repainted, and only when the rectangle changed.
    if (bNeedInvalidate && m_pManager && !::EqualRect(&old, &rc)) {
        m_pManager->Invalidate(old);
        Invalidate();
    }
    m_bSetPos = false;
}

int CControlUI::GetWidth() const { return m_rcItem.right - m_rcItem.left; }
int CControlUI::GetHeight() const { return m_rcItem.bottom - m_rcItem.top; }
int CControlUI::GetX() const { return m_rcItem.left; }
int CControlUI::GetY() const { return m_rcItem.top; }
RECT CControlUI::GetPadding() const { return m_rcPadding; }
void CControlUI::SetPadding(RECT rcPadding) {
    m_rcPadding = rcPadding;
    NeedParentUpdate();
}
SIZE CControlUI::GetFixedXY() const { return m_cXY; }
void CControlUI::SetFixedXY(SIZE szXY) {
    m_cXY = szXY;
    // The fixed position matters only to floating controls, so other controls ask for no layout.
    if (!m_bFloat) return;
    NeedParentUpdate();
}
int CControlUI::GetFixedWidth() const { return m_cxyFixed.cx; }
void CControlUI::SetFixedWidth(int cx) {
    // Negative sizes are ignored, and each accepted value asks the parent to lay out again; the
    // other size setters below work the same way.
    if (cx < 0) return;
    m_cxyFixed.cx = cx;
    NeedParentUpdate();
}
int CControlUI::GetFixedHeight() const { return m_cxyFixed.cy; }
void CControlUI::SetFixedHeight(int cy) {
    if (cy < 0) return;
    m_cxyFixed.cy = cy;
    NeedParentUpdate();
}
int CControlUI::GetMinWidth() const { return m_cxyMin.cx; }
void CControlUI::SetMinWidth(int cx) {
    if (cx < 0) return;
    m_cxyMin.cx = cx;
    NeedParentUpdate();
}
int CControlUI::GetMaxWidth() const { return m_cxyMax.cx; }
void CControlUI::SetMaxWidth(int cx) {
    if (cx < 0) return;
    m_cxyMax.cx = cx;
    NeedParentUpdate();
}
int CControlUI::GetMinHeight() const { return m_cxyMin.cy; }
void CControlUI::SetMinHeight(int cy) {
    if (cy < 0) return;
    m_cxyMin.cy = cy;
    NeedParentUpdate();
}
int CControlUI::GetMaxHeight() const { return m_cxyMax.cy; }
void CControlUI::SetMaxHeight(int cy) {
    if (cy < 0) return;
    m_cxyMax.cy = cy;
    NeedParentUpdate();
}
bool CControlUI::IsFloat() const { return m_bFloat; }
void CControlUI::SetFloat(bool bFloat) {
    if (m_bFloat == bFloat) return;
    m_bFloat = bFloat;
    NeedParentUpdate();
}
SIZE CControlUI::EstimateSize(SIZE) { return m_cxyFixed; }

CControlUI::RelativeOffset CControlUI::RelativeOffsetIn(SIZE szParent) {
    RelativeOffset offset;
    if (!m_tRelativePos.bRelative) return offset;
    SIZE& base = m_tRelativePos.szParent;
    // The parent size seen on the first call becomes the base. A base of 0 by 0 counts as
    // unrecorded and is taken again on the next call.
    if (base.cx == 0 && base.cy == 0) base = szParent;
    const int dx = szParent.cx - base.cx;
    const int dy = szParent.cy - base.cy;
    // Offsets are percentages of the growth since the base. A base width of 400 and a current
    // width of 500 give dx 100, so 50% moves by 50 and 100% widens by 100. Integer division
    // truncates toward zero: dx -3 at 50% gives -1.
    offset.move = SIZE{dx * m_tRelativePos.nMoveXPercent / 100, dy * m_tRelativePos.nMoveYPercent / 100};
    offset.grow = SIZE{dx * m_tRelativePos.nZoomXPercent / 100, dy * m_tRelativePos.nZoomYPercent / 100};
    return offset;
}

// ---- states ---------------------------------------------------------------------

bool CControlUI::IsVisible() const { return m_bVisible && m_bInternVisible; }

void CControlUI::SetVisible(bool bVisible) {
    if (m_bVisible == bVisible) return;
    // Layout is requested only when the effective visibility changes; while the control is
    // internally hidden, switching m_bVisible requests none.
    bool wasVisible = IsVisible();
    m_bVisible = bVisible;
    // Hiding a focused control takes the focus away from it.
    if (m_bFocused && !bVisible && m_pManager) m_pManager->SetFocus(nullptr);
    if (wasVisible != IsVisible()) NeedParentUpdate();
}

void CControlUI::SetInternVisible(bool bVisible) {
    // Stored even when unchanged, and no layout is requested; only the focus is dropped when
    // hiding.
    m_bInternVisible = bVisible;
    if (!bVisible && m_bFocused && m_pManager) m_pManager->SetFocus(nullptr);
}

bool CControlUI::IsEnabled() const { return m_bEnabled; }
void CControlUI::SetEnabled(bool bEnable) {
    if (m_bEnabled == bEnable) return;
    m_bEnabled = bEnable;
    Invalidate();
}
bool CControlUI::IsMouseEnabled() const { return m_bMouseEnabled; }
void CControlUI::SetMouseEnabled(bool bEnable) { m_bMouseEnabled = bEnable; }
bool CControlUI::IsKeyboardEnabled() const { return m_bKeyboardEnabled; }
void CControlUI::SetKeyboardEnabled(bool bEnable) { m_bKeyboardEnabled = bEnable; }
bool CControlUI::IsFocused() const { return m_bFocused; }
void CControlUI::SetFocus() {
    if (m_pManager) m_pManager->SetFocus(this);
}
bool CControlUI::IsContextMenuUsed() const { return m_bMenuUsed; }
void CControlUI::SetContextMenuUsed(bool bMenuUsed) { m_bMenuUsed = bMenuUsed; }
// The base activation does nothing itself; it only reports whether the control can be activated.
bool CControlUI::Activate() { return IsVisible() && IsEnabled(); }

// ---- invalidation ---------------------------------------------------------------

void CControlUI::Invalidate() {
    // Hidden or unmanaged controls repaint nothing.
    if (!IsVisible() || !m_pManager) return;
    RECT rc = m_rcItem;
    m_pManager->Invalidate(rc);
}

bool CControlUI::IsUpdateNeeded() const { return m_bUpdateNeeded; }

void CControlUI::NeedUpdate() {
    // A hidden control neither marks itself nor asks the manager for layout.
    if (!IsVisible()) return;
    m_bUpdateNeeded = true;
    Invalidate();
    if (m_pManager) m_pManager->NeedUpdate();
}

void CControlUI::NeedParentUpdate() {
    // A parent is marked for layout and repainted; a root control marks itself instead.
    if (m_pParent) {
        m_pParent->NeedUpdate();
        m_pParent->Invalidate();
    } else {
        NeedUpdate();
    }
    if (m_pManager) m_pManager->NeedUpdate();
}

// ---- input ----------------------------------------------------------------------

void CControlUI::Event(TEventUI& event) {
    // An OnEvent handler that returns false swallows the event before DoEvent.
    if (OnEvent && !OnEvent(event)) return;
    DoEvent(event);
}

void CControlUI::DoEvent(TEventUI& event) {
    // Cursor, focus and timer events end here. Other events bubble up to the parent, as does a
    // context menu when the menu is not in use.
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        return;
    case UIEVENT_SETFOCUS:
        m_bFocused = true;
        Invalidate();
        return;
    case UIEVENT_KILLFOCUS:
        m_bFocused = false;
        Invalidate();
        return;
    case UIEVENT_TIMER:
        if (m_pManager) m_pManager->SendNotify(this, L"timer", event.wParam, event.lParam);
        return;
    case UIEVENT_CONTEXTMENU:
        // With the menu in use, the notification replaces bubbling.
        if (m_bMenuUsed && m_pManager) {
            m_pManager->SendNotify(this, L"menu", event.wParam, event.lParam);
            return;
        }
        break;
    case UIEVENT_DBLCLICK:
        if (m_pManager) m_pManager->SendNotify(this, L"dbclick", event.wParam, event.lParam);
        break;  // and on up the tree, each container reporting in turn
    default:
        break;
    }
    if (m_pParent) m_pParent->DoEvent(event);
}

}  // namespace DuiLib
