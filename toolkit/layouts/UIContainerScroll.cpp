// CContainerUI's attributes and scrolling: the scroll bars it owns, their ranges after
// each layout, and the line/page/home/end moves.
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace DuiLib {
namespace {

// Turning one scroll bar on or off keeps the other as it is.
bool HasVertical(const CContainerUI& c) {
    // Called non-virtually, so an override of the getter in a derived class does not change
    // whether a bar counts as already on.
    return c.CContainerUI::GetVerticalScrollBar() != nullptr;
}
bool HasHorizontal(const CContainerUI& c) {
    return c.CContainerUI::GetHorizontalScrollBar() != nullptr;
}

// Each row pairs an attribute name with its setter and a description. "vscrollbar" and
// "hscrollbar" pass the other bar's current state, so only the named bar changes.
const TAttributeRow<CContainerUI> kContainerAttributes[] = {
    {L"inset", [](CContainerUI& c, const wchar_t* v) { c.SetInset(ParseRectValue(v)); }, L"inner margins"},
    {L"mousechild", [](CContainerUI& c, const wchar_t* v) { c.SetMouseChildEnabled(ParseBool(v)); },
     L"children take mouse input"},
    {L"vscrollbar", [](CContainerUI& c, const wchar_t* v) { c.EnableScrollBar(ParseBool(v), HasHorizontal(c)); },
     L"vertical scroll bar"},
    {L"vscrollbarstyle",
     [](CContainerUI& c, const wchar_t* v) {
         // The bar is turned on first, so the pointer read next is non-null. The list applied to
         // it comes after the manager's default attributes applied at creation, so it overrides
         // them.
         c.EnableScrollBar(true, HasHorizontal(c));
         c.CContainerUI::GetVerticalScrollBar()->ApplyAttributeList(v);
     },
     L"vertical scroll bar, with these attributes"},
    {L"hscrollbar", [](CContainerUI& c, const wchar_t* v) { c.EnableScrollBar(HasVertical(c), ParseBool(v)); },
     L"horizontal scroll bar"},
    {L"hscrollbarstyle",
     [](CContainerUI& c, const wchar_t* v) {
         c.EnableScrollBar(HasVertical(c), true);
         c.CContainerUI::GetHorizontalScrollBar()->ApplyAttributeList(v);
     },
     L"horizontal scroll bar, with these attributes"},
    {L"childpadding", [](CContainerUI& c, const wchar_t* v) { c.SetChildPadding(ParseInt(v)); },
     L"gap between children"},
};

}  // namespace

// Names not in the table fall through to CControlUI.
void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kContainerAttributes, *this, pstrName, pstrValue))
        CControlUI::SetAttribute(pstrName, pstrValue);
}

void CContainerUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    // This class's names are listed before the base class's.
    classes.push_back(AttributeNamesOf(L"CContainerUI", kContainerAttributes));
    CControlUI::GetAttributeNames(classes);
}

// Reading goes straight to CControlUI, so none of the table's attributes is answered here.
CDuiString CContainerUI::GetAttribute(LPCTSTR pstrName) { return CControlUI::GetAttribute(pstrName); }

// ---- scroll bars ----------------------------------------------------------------

void CContainerUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal) {
    EnableOneScrollBar(m_pVerticalScrollBar, bEnableVertical, false);
    EnableOneScrollBar(m_pHorizontalScrollBar, bEnableHorizontal, true);
    NeedUpdate();
}

void CContainerUI::EnableOneScrollBar(CScrollBarUI*& bar, bool enable, bool horizontal) {
    if (!enable) {
        // Turning a bar off: the window forgets it before it is deleted, and the pointer is nulled
        // so later calls see the bar as off. Deleting a null bar does nothing.
        if (bar && m_pManager) m_pManager->ReapObjects(bar);
        delete bar;
        bar = nullptr;
        return;
    }
    // A bar that is already on is kept as it is, with the attributes it already has.
    if (bar) return;
    bar = new CScrollBarUI;
    bar->SetHorizontal(horizontal);
    bar->SetOwner(this);
    // New bars start hidden; ProcessScrollBar shows one only when the content exceeds the inner
    // area.
    bar->SetVisible(false);
    bar->SetManager(m_pManager, this, false);
    if (m_pManager) {
        if (LPCTSTR defaults = m_pManager->GetDefaultAttributeList(horizontal ? L"HScrollBar" : L"VScrollBar")) {
            bar->ApplyAttributeList(defaults);
        }
    }
}

CScrollBarUI* CContainerUI::GetVerticalScrollBar() const { return m_pVerticalScrollBar; }
CScrollBarUI* CContainerUI::GetHorizontalScrollBar() const { return m_pHorizontalScrollBar; }

SIZE CContainerUI::GetScrollPos() const {
    // A missing bar reads as position 0 and range 0.
    return SIZE{m_pHorizontalScrollBar ? m_pHorizontalScrollBar->GetScrollPos() : 0,
                m_pVerticalScrollBar ? m_pVerticalScrollBar->GetScrollPos() : 0};
}

SIZE CContainerUI::GetScrollRange() const {
    return SIZE{m_pHorizontalScrollBar ? m_pHorizontalScrollBar->GetScrollRange() : 0,
                m_pVerticalScrollBar ? m_pVerticalScrollBar->GetScrollRange() : 0};
}

void CContainerUI::SetScrollPos(SIZE szPos) {
    // The comparison uses the positions as the bars report them after setting, so a request that
    // leaves both unchanged causes no new layout.
    SIZE before = GetScrollPos();
    if (m_pHorizontalScrollBar) m_pHorizontalScrollBar->SetScrollPos(szPos.cx);
    if (m_pVerticalScrollBar) m_pVerticalScrollBar->SetScrollPos(szPos.cy);
    SIZE after = GetScrollPos();
    if (after.cx == before.cx && after.cy == before.cy) return;
    // The layouts place children shifted by the scroll position: lay out again.
    RECT rc = m_rcItem;
    // SetPos is virtual, so a derived layout places its children again with the new scroll offset.
    SetPos(rc, true);
    Invalidate();
}

namespace {
// With no bar the step is 0; the position then stays the same and SetScrollPos does nothing.
int LineSizeOf(const CScrollBarUI* bar) { return bar ? bar->GetLineSize() : 0; }
}  // namespace

void CContainerUI::LineUp() { ScrollBy(0, -LineSizeOf(m_pVerticalScrollBar)); }
void CContainerUI::LineDown() { ScrollBy(0, LineSizeOf(m_pVerticalScrollBar)); }
// A page is the content area's height (its width for PageLeft and PageRight).
void CContainerUI::PageUp() { ScrollBy(0, -(ContentRect().bottom - ContentRect().top)); }
void CContainerUI::PageDown() { ScrollBy(0, ContentRect().bottom - ContentRect().top); }
void CContainerUI::HomeUp() { SetScrollPos(SIZE{GetScrollPos().cx, 0}); }
// HomeUp and EndDown keep the horizontal position; EndDown asks for the full vertical range.
void CContainerUI::EndDown() { SetScrollPos(SIZE{GetScrollPos().cx, GetScrollRange().cy}); }
void CContainerUI::LineLeft() { ScrollBy(-LineSizeOf(m_pHorizontalScrollBar), 0); }
void CContainerUI::LineRight() { ScrollBy(LineSizeOf(m_pHorizontalScrollBar), 0); }
void CContainerUI::PageLeft() { ScrollBy(-(ContentRect().right - ContentRect().left), 0); }
void CContainerUI::PageRight() { ScrollBy(ContentRect().right - ContentRect().left, 0); }

void CContainerUI::ScrollBy(int dx, int dy) {
    SIZE pos = GetScrollPos();
    SetScrollPos(SIZE{pos.cx + dx, pos.cy + dy});
}

void CContainerUI::ScrollByWheel(int delta, int lineHeight) {
    const RECT inner = ContentRect();
    // The wheel delta becomes pixels from the system's wheel-lines setting, the line height and
    // the inner area's height as the page length.
    ScrollBy(0, m_wheel.Pixels(delta, WheelScrollLines(), lineHeight, inner.bottom - inner.top));
}

int CContainerUI::WheelRowHeight() const {
    for (const CControlUI* item : m_items) {
        if (!item->IsVisible()) continue;
        const RECT& pos = item->GetPos();
        // Uses the first visible child with a positive height. Example: a 24 px row with child
        // padding 4 gives 28. Zero-height children are skipped.
        if (pos.bottom > pos.top) return pos.bottom - pos.top + m_iChildPadding;
    }
    return WheelLineHeight();
}

int CContainerUI::WheelLineHeight() const {
    constexpr int kFallback = 16;  // pixels, without a paint manager
    if (!m_pManager) return kFallback;
    const TFontInfo* font = m_pManager->GetDefaultFontInfo();
    // A line is the font height plus its external leading, for example 15 + 2 = 17; with no usable
    // font it is 16.
    return font && font->tm.tmHeight > 0 ? static_cast<int>(font->tm.tmHeight + font->tm.tmExternalLeading) : kFallback;
}

// After a layout: each bar's range is what the content needs beyond the inner area; a
// bar shows only when there is something to scroll. When that changes the inner area,
// the layout runs once more.
void CContainerUI::ProcessScrollBar(RECT rc, int cxRequired, int cyRequired) {
    // Guards against re-entry: the relayout below calls SetPos, which calls this method again.
    if (m_bScrollProcess) return;
    const bool vBefore = m_pVerticalScrollBar && m_pVerticalScrollBar->IsVisible();
    const bool hBefore = m_pHorizontalScrollBar && m_pHorizontalScrollBar->IsVisible();
    if (m_pVerticalScrollBar) {
        // Example: cyRequired 500 in a 300 px high area gives range 200 and a shown bar; at 250
        // the range is 0 and the bar is hidden.
        int range = cyRequired - (rc.bottom - rc.top);
        m_pVerticalScrollBar->SetScrollRange(range > 0 ? range : 0);
        m_pVerticalScrollBar->SetVisible(range > 0);
    }
    if (m_pHorizontalScrollBar) {
        int range = cxRequired - (rc.right - rc.left);
        m_pHorizontalScrollBar->SetScrollRange(range > 0 ? range : 0);
        m_pHorizontalScrollBar->SetVisible(range > 0);
    }
    const bool vAfter = m_pVerticalScrollBar && m_pVerticalScrollBar->IsVisible();
    const bool hAfter = m_pHorizontalScrollBar && m_pHorizontalScrollBar->IsVisible();
    // Showing or hiding a bar changes ContentRect, so the children are laid out once more in the
    // new inner area. The nested call returns at the guard, leaving the ranges set above.
    if (vBefore != vAfter || hBefore != hAfter) {
        m_bScrollProcess = true;
        RECT item = m_rcItem;
        SetPos(item, false);
        m_bScrollProcess = false;
    }
    // The bars are placed on every call, after their visibility is final.
    PlaceScrollBars();
}

void CContainerUI::PlaceScrollBars() {
    // Bars go inside the inset. When both show, the vertical bar stops above the horizontal one
    // and the horizontal bar stops left of the vertical one, leaving the corner empty.
    RECT rc{m_rcItem.left + m_rcInset.left, m_rcItem.top + m_rcInset.top, m_rcItem.right - m_rcInset.right,
            m_rcItem.bottom - m_rcInset.bottom};
    const bool vVisible = m_pVerticalScrollBar && m_pVerticalScrollBar->IsVisible();
    const bool hVisible = m_pHorizontalScrollBar && m_pHorizontalScrollBar->IsVisible();
    const int vWidth = vVisible ? m_pVerticalScrollBar->GetFixedWidth() : 0;
    const int hHeight = hVisible ? m_pHorizontalScrollBar->GetFixedHeight() : 0;
    if (vVisible) m_pVerticalScrollBar->SetPos(RECT{rc.right - vWidth, rc.top, rc.right, rc.bottom - hHeight}, false);
    if (hVisible) m_pHorizontalScrollBar->SetPos(RECT{rc.left, rc.bottom - hHeight, rc.right - vWidth, rc.bottom}, false);
}

}  // namespace DuiLib
