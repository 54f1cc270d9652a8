// CContainerUI: owning a list of children, placing floating ones, painting and
// finding children, and the scroll bars' bookkeeping shared by every layout.
#include "toolkit/layouts/UIContainer.h"

#include <algorithm>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace DuiLib {

CContainerUI::CContainerUI() = default;

// RemoveAllNow deletes owned children at once, with no ReapObjects call and no delayed cleanup,
// unlike RemoveAll. The scroll bars are deleted whatever auto-destroy says.
CContainerUI::~CContainerUI() {
    RemoveAllNow();
    delete m_pVerticalScrollBar;
    delete m_pHorizontalScrollBar;
}

LPCTSTR CContainerUI::GetClass() const { return L"ContainerUI"; }

LPVOID CContainerUI::GetInterface(LPCTSTR pstrName) {
    // "IContainer" returns the IContainerUI base subobject, whose address can differ from `this`
    // under multiple inheritance, so callers must cast the result back to IContainerUI*.
    // "Container" returns the CContainerUI pointer, and any other name goes to CControlUI.
    if (pstrName && wcscmp(pstrName, L"IContainer") == 0) return static_cast<IContainerUI*>(this);
    if (pstrName && wcscmp(pstrName, L"Container") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

CControlUI* CContainerUI::GetItemAt(int iIndex) const {
    // A negative index or one at or past the count gives nullptr, so RemoveAt and SetFloatPos use
    // this call as their bounds check.
    if (iIndex < 0 || iIndex >= GetCount()) return nullptr;
    return m_items[static_cast<size_t>(iIndex)];
}

int CContainerUI::GetItemIndex(CControlUI* pControl) const {
    // Linear search by pointer identity; a control that is not a direct child, nullptr included,
    // gives -1.
    auto it = std::find(m_items.begin(), m_items.end(), pControl);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

bool CContainerUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    int from = GetItemIndex(pControl);
    // iIndex is the position after the control has been taken out, so it must be below the count,
    // unlike AddAt. Example: for A,B,C, SetItemIndex(A,2) erases A to give B,C, then inserts at 2
    // to give B,C,A.
    if (from < 0 || iIndex < 0 || iIndex >= GetCount()) return false;
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + iIndex, pControl);
    NeedUpdate();
    return true;
}

int CContainerUI::GetCount() const { return static_cast<int>(m_items.size()); }

bool CContainerUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex) {
    // Rejects null, an index outside 0..count (count appends), and a control that is already a
    // child, so the list never holds a pointer twice. Ownership passes to this container only when
    // true is returned.
    if (!pControl || iIndex < 0 || iIndex > GetCount() || GetItemIndex(pControl) >= 0) return false;
    m_items.insert(m_items.begin() + iIndex, pControl);
    Adopt(pControl);
    return true;
}

void CContainerUI::Adopt(CControlUI* pControl) {
    // With a paint manager the child goes through InitControls with this as its parent; without
    // one only the parent link is set, with bInit false.
    if (m_pManager) {
        m_pManager->InitControls(pControl, this);
    } else {
        pControl->SetManager(nullptr, this, false);
    }
    // The child's inherited visibility follows what this container's IsVisible reports.
    pControl->SetInternVisible(IsVisible());
    NeedUpdate();
}

bool CContainerUI::Remove(CControlUI* pControl) { return RemoveAt(GetItemIndex(pControl)); }

bool CContainerUI::RemoveAt(int iIndex) {
    // GetItemAt does the bounds check. Remove of an unknown control arrives here as -1 and returns
    // false.
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return false;
    m_items.erase(m_items.begin() + iIndex);
    Release(control);
    NeedUpdate();
    return true;
}

void CContainerUI::RemoveAll() {
    // m_items is emptied before any child is released, so the list no longer holds the children
    // while they are reaped or deleted.
    std::vector<CControlUI*> items;
    items.swap(m_items);
    for (CControlUI* control : items) Release(control);
    NeedUpdate();
}

// A child leaves: the window forgets it, and it is deleted when this container owns it
// (after the current message when a handler of its own may still be running).
void CContainerUI::Release(CControlUI* pControl) {
    // The window forgets the child even when this container does not own it; with auto-destroy
    // off, the caller keeps it.
    if (m_pManager) m_pManager->ReapObjects(pControl);
    if (!m_bAutoDestroy) return;
    // Delayed destruction needs a paint manager; without one the child is deleted at once.
    if (m_bDelayedDestroy && m_pManager) {
        m_pManager->AddDelayedCleanup(pControl);
    } else {
        delete pControl;
    }
}

// The destructor's path: no ReapObjects, no delayed cleanup and no NeedUpdate, only the owned
// children deleted at once.
void CContainerUI::RemoveAllNow() {
    std::vector<CControlUI*> items;
    items.swap(m_items);
    if (!m_bAutoDestroy) return;
    for (CControlUI* control : items) delete control;
}

CControlUI* CContainerUI::FindSubControl(LPCTSTR pstrSubControlName) {
    if (!pstrSubControlName) return nullptr;
    // Matches a control by its name. Each direct child's subtree is searched in list order with
    // UIFIND_ALL, and the first match wins; the container itself is never tested.
    auto byName = [](CControlUI* control, LPVOID data) -> CControlUI* {
        return control->GetName() == static_cast<LPCTSTR>(data) ? control : nullptr;
    };
    for (CControlUI* item : m_items) {
        // FindControl takes a non-const LPVOID, hence the const_cast; byName only reads through
        // it.
        if (CControlUI* found = item->FindControl(byName, const_cast<LPTSTR>(pstrSubControlName), UIFIND_ALL)) {
            return found;
        }
    }
    return nullptr;
}

void CContainerUI::SetAutoDestroy(bool bAuto) { m_bAutoDestroy = bAuto; }
void CContainerUI::SetDelayedDestroy(bool bDelayed) { m_bDelayedDestroy = bDelayed; }
RECT CContainerUI::GetInset() const { return m_rcInset; }
void CContainerUI::SetInset(RECT rcInset) {
    m_rcInset = rcInset;
    NeedUpdate();
}
int CContainerUI::GetChildPadding() const { return m_iChildPadding; }
void CContainerUI::SetChildPadding(int iPadding) {
    m_iChildPadding = iPadding;
    NeedUpdate();
}
bool CContainerUI::IsMouseChildEnabled() const { return m_bMouseChildEnabled; }
void CContainerUI::SetMouseChildEnabled(bool bEnable) { m_bMouseChildEnabled = bEnable; }

void CContainerUI::SetVisible(bool bVisible) {
    // When the value is unchanged, the call returns early and the children are left untouched.
    if (m_bVisible == bVisible) return;
    CControlUI::SetVisible(bVisible);
    // Children receive IsVisible() after the change rather than bVisible, so they follow what this
    // container reports.
    for (CControlUI* item : m_items) item->SetInternVisible(IsVisible());
}

// Unlike SetVisible, this has no early return: every call passes the result down the whole
// subtree.
void CContainerUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    for (CControlUI* item : m_items) item->SetInternVisible(IsVisible());
}

void CContainerUI::SetMouseEnabled(bool bEnable) {
    if (m_pVerticalScrollBar) m_pVerticalScrollBar->SetMouseEnabled(bEnable);
    if (m_pHorizontalScrollBar) m_pHorizontalScrollBar->SetMouseEnabled(bEnable);
    CControlUI::SetMouseEnabled(bEnable);
}

void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // Children and scroll bars are moved to the manager before the container itself; each of them
    // gets this container as its parent.
    for (CControlUI* item : m_items) item->SetManager(pManager, this, bInit);
    if (m_pVerticalScrollBar) m_pVerticalScrollBar->SetManager(pManager, this, bInit);
    if (m_pHorizontalScrollBar) m_pHorizontalScrollBar->SetManager(pManager, this, bInit);
    CControlUI::SetManager(pManager, pParent, bInit);
}

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    // With UIFIND_VISIBLE or UIFIND_ENABLED, a hidden or disabled container hides its whole
    // subtree from the search.
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
    const bool hitTest = (uFlags & UIFIND_HITTEST) != 0;
    if (hitTest) {
        // For hit tests pData points to a POINT; a point outside m_rcItem finds nothing here or
        // below.
        const POINT& pt = *static_cast<const POINT*>(pData);
        if (!::PtInRect(&m_rcItem, pt)) return nullptr;
        // With mouse-child off, only the container itself can answer, and only when it takes mouse
        // input; scroll bars and children are not searched.
        if (!m_bMouseChildEnabled) return m_bMouseEnabled ? Proc(this, pData) : nullptr;
    }
    // UIFIND_ME_FIRST tests the container before its scroll bars and children; otherwise it is
    // tested last, at the final return.
    if ((uFlags & UIFIND_ME_FIRST) != 0) {
        if (CControlUI* me = CControlUI::FindControl(Proc, pData, uFlags)) return me;
    }
    // Scroll bars come before children, so a point over a bar goes to the bar.
    if (CControlUI* bar = FindInScrollBars(Proc, pData, uFlags)) return bar;
    if (CControlUI* child = FindInChildren(Proc, pData, uFlags)) return child;
    return CControlUI::FindControl(Proc, pData, uFlags);
}

CControlUI* CContainerUI::FindInScrollBars(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    for (CScrollBarUI* bar : {m_pVerticalScrollBar, m_pHorizontalScrollBar}) {
        if (!bar) continue;
        if (CControlUI* found = bar->FindControl(Proc, pData, uFlags)) return found;
    }
    return nullptr;
}

CControlUI* CContainerUI::FindInChildren(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_HITTEST) != 0) {
        // Only the inner area (inside the inset, beside the scroll bars) holds children.
        RECT inner = ContentRect();
        if (!::PtInRect(&inner, *static_cast<const POINT*>(pData))) return nullptr;
    }
    // UIFIND_TOP_FIRST walks from the end of the list, because PaintChildren paints in list order
    // and later children lie on top. With 3 items, n=0 visits index 2.
    const bool topFirst = (uFlags & UIFIND_TOP_FIRST) != 0;
    for (size_t n = 0; n < m_items.size(); ++n) {
        CControlUI* item = m_items[topFirst ? m_items.size() - 1 - n : n];
        if (CControlUI* found = item->FindControl(Proc, pData, uFlags)) return found;
    }
    return nullptr;
}

// The area children are laid out in: the item rectangle minus the inset and the
// visible scroll bars.
RECT CContainerUI::ContentRect() const {
    // Example: item {0,0,200,100}, an inset of 10 on every side and a visible vertical bar 12 wide
    // give {10,10,178,90}.
    RECT rc{m_rcItem.left + m_rcInset.left, m_rcItem.top + m_rcInset.top, m_rcItem.right - m_rcInset.right,
            m_rcItem.bottom - m_rcInset.bottom};
    if (m_pVerticalScrollBar && m_pVerticalScrollBar->IsVisible()) {
        rc.right -= m_pVerticalScrollBar->GetFixedWidth();
    }
    if (m_pHorizontalScrollBar && m_pHorizontalScrollBar->IsVisible()) {
        rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
    }
    // When inset and bars exceed the item, the rectangle collapses to zero width or height instead
    // of going negative.
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    return rc;
}

// The plain container gives every visible non-floating child the whole content area, so they
// stack; the layouts in UILayouts.cpp replace this.
void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    // With no children, the call returns before ContentRect is worked out.
    if (m_items.empty()) return;
    RECT inner = ContentRect();
    for (size_t i = 0; i < m_items.size(); ++i) {
        CControlUI* item = m_items[i];
        // Hidden children keep their last position.
        if (!item->IsVisible()) continue;
        if (item->IsFloat()) {
            SetFloatPos(static_cast<int>(i));
        } else {
            item->SetPos(inner, false);
        }
    }
}

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT rcTemp{};
    // rcTemp, the part of the paint area inside this control, is what the children may paint in.
    if (!::IntersectRect(&rcTemp, &rcPaint, &m_rcItem)) return;
    CControlUI::DoPaint(hDC, rcPaint);
    PaintChildren(hDC, rcTemp);
    // Scroll bars paint last, over the children.
    for (CScrollBarUI* bar : {m_pVerticalScrollBar, m_pHorizontalScrollBar}) {
        if (bar && bar->IsVisible()) bar->DoPaint(hDC, rcPaint);
    }
}

void CContainerUI::PaintChildren(HDC hDC, const RECT& rcPaint) {
    // Children paint only inside this container's inner area, whatever their own size.
    RECT inner = ContentRect();
    RECT clip{};
    if (!::IntersectRect(&clip, &rcPaint, &inner)) return;
    for (CControlUI* item : m_items) {
        if (!item->IsVisible()) continue;
        RECT itemPaint{};
        // itemPaint only tests overlap: children wholly outside the clip are skipped, and each
        // child still receives the whole clip as its paint rectangle.
        if (!::IntersectRect(&itemPaint, &clip, &item->GetPos())) continue;
        // SaveDC and RestoreDC around each child keep one child's narrowed clip from carrying into
        // the next.
        int saved = ::SaveDC(hDC);
        ::IntersectClipRect(hDC, clip.left, clip.top, clip.right, clip.bottom);
        item->DoPaint(hDC, clip);
        ::RestoreDC(hDC, saved);
    }
}

void CContainerUI::DoEvent(TEventUI& event) {
    // The wheel scrolls only when a vertical bar exists, is visible and is enabled, and the event
    // then stops here. A line is one line of the default font (WheelLineHeight), not
    // WheelRowHeight.
    if (event.Type == UIEVENT_SCROLLWHEEL && m_pVerticalScrollBar && m_pVerticalScrollBar->IsVisible() &&
        m_pVerticalScrollBar->IsEnabled()) {
        ScrollByWheel(WheelDeltaOf(event), WheelLineHeight());
        return;
    }
    CControlUI::DoEvent(event);
}

void CContainerUI::SetFloatPos(int iIndex) {
    CControlUI* item = GetItemAt(iIndex);
    // A bad index or a non-floating child is ignored, so the layouts can call this for every
    // index.
    if (!item || !item->IsFloat()) return;
    item->SetPos(FloatRect(*item), false);
}

// Where a floating child goes: "pos" from the left/top edge (non-negative) or inside
// the right/bottom edge (negative), moved and stretched by "relativepos" in percent
// of how much this container has grown since the child was first placed.
RECT CContainerUI::FloatRect(CControlUI& item) const {
    SIZE xy = item.GetFixedXY();
    int width = item.GetFixedWidth();
    int height = item.GetFixedHeight();
    // Example: container left 100, right 300, width 50. cx=10 gives left 110; cx=-10 gives
    // 300-10-50 = 240, so the child's right edge sits 10 px inside the container's right edge.
    int left = xy.cx >= 0 ? m_rcItem.left + xy.cx : m_rcItem.right + xy.cx - width;
    int top = xy.cy >= 0 ? m_rcItem.top + xy.cy : m_rcItem.bottom + xy.cy - height;
    // The offset depends on this container's current size: `move` shifts the child, and `grow`
    // adds to its width and height.
    RelativeOffset offset = item.RelativeOffsetIn(SIZE{m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top});
    left += offset.move.cx;
    top += offset.move.cy;
    return RECT{left, top, left + width + offset.grow.cx, top + height + offset.grow.cy};
}

}  // namespace DuiLib
