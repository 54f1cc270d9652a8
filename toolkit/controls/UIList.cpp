// CListUI and its body: rows, selection, keyboard navigation and the "item..." attributes.
#include "toolkit/controls/UIList.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/controls/UIListHeader.h"
#include "toolkit/controls/UIListItemAttributes.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UILayoutLine.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace DuiLib {
namespace {

// Null for a null control; otherwise the control's "ListItem" interface, which is how the list
// tells its rows apart from other children.
IListItemUI* AsListItem(CControlUI* control) {
    return control ? static_cast<IListItemUI*>(control->GetInterface(L"ListItem")) : nullptr;
}

TListInfoUI& Info(CListUI& list) { return *list.GetListInfo(); }

// Sets or clears one DT_ bit of the rows' shared text style, e.g. DT_END_ELLIPSIS for
// "itemendellipsis", then repaints because rows read the style when painting.
void SetStyleFlag(CListUI& list, UINT flag, bool on) {
    UINT& style = Info(list).uTextStyle;
    style = on ? (style | flag) : (style & ~flag);
    list.Invalidate();
}

using Row = TAttributeRow<CListUI>;
// The list's own attributes as name, setter and description. "header" shows the header for any
// value but "hidden". "vscrollbar" and "hscrollbar" are forwarded to the body, because the rows
// scroll there and not in the list itself.
const Row kListAttributes[] = {
    {L"header", [](CListUI& c, const wchar_t* v) { c.GetHeader()->SetVisible(std::wcscmp(v, L"hidden") != 0); },
     L"\"hidden\" hides the header"},
    {L"headerbkimage", [](CListUI& c, const wchar_t* v) { c.GetHeader()->SetBkImage(v); },
     L"background image of the header"},
    {L"scrollselect", [](CListUI& c, const wchar_t* v) { c.SetScrollSelect(ParseBool(v)); },
     L"the wheel moves the selection"},
    {L"multiexpanding", [](CListUI& c, const wchar_t* v) { Info(c).bMultiExpandable = ParseBool(v); },
     L"several rows may be expanded"},
    {L"vscrollbar", [](CListUI& c, const wchar_t* v) { c.GetList()->SetAttribute(L"vscrollbar", v); },
     L"vertical scroll bar of the rows"},
    {L"hscrollbar", [](CListUI& c, const wchar_t* v) { c.GetList()->SetAttribute(L"hscrollbar", v); },
     L"horizontal scroll bar of the rows"},
    {L"itemendellipsis", [](CListUI& c, const wchar_t* v) { SetStyleFlag(c, DT_END_ELLIPSIS, ParseBool(v)); },
     L"cut row texts end in an ellipsis"},
};

}  // namespace

// ---- body -----------------------------------------------------------------------------

CListBodyUI::CListBodyUI(CListUI* pOwner) : m_pOwner(pOwner) {}

LPCTSTR CListBodyUI::GetClass() const { return L"ListBodyUI"; }

// As a vertical layout places its children, but over the columns' width when that is
// wider, with the header aligned first so that rows tied to it see its current columns.
void CListBodyUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    // The scroll position shifts the whole extent, so rows and header are laid out at their
    // scrolled positions rather than being offset at paint time.
    const RECT inner = ContentRect();
    const SIZE scroll = GetScrollPos();
    // Example: a 300-pixel body whose columns need 450 lays its rows out 450 wide, leaving 150 to
    // the horizontal scroll bar. With columns needing 200, the rows take the full 300.
    const int width = std::max<int>(inner.right - inner.left, m_pOwner ? m_pOwner->GetColumnsWidth() : 0);
    const int left = inner.left - scroll.cx;
    // The header is placed before the rows, so the column rectangles recorded by AlignHeader
    // already match this layout when the rows are laid out and painted.
    if (m_pOwner) m_pOwner->AlignHeader(left, width);
    const int needed = LayoutLine(m_items, RECT{left, inner.top - scroll.cy, left + width, inner.bottom - scroll.cy},
                                  m_iChildPadding, true);
    for (int i = 0; i < GetCount(); ++i) SetFloatPos(i);
    // `needed` is the rows' total height from LayoutLine; together with `width` it sets the scroll
    // ranges.
    ProcessScrollBar(inner, width, needed);
}

// The wheel belongs to the list, which scrolls this body or moves the selection.
void CListBodyUI::DoEvent(TEventUI& event) {
    // Without this forwarding the body would scroll itself, and the list's "scrollselect" would
    // never see the wheel.
    if (event.Type == UIEVENT_SCROLLWHEEL && m_pOwner) {
        m_pOwner->DoEvent(event);
        return;
    }
    CVerticalLayoutUI::DoEvent(event);
}

// ---- list -----------------------------------------------------------------------------

// The header and body are the layout's own two items, placed directly: the item
// operations of this class address the rows.
CListUI::CListUI() : m_pHeader(new CListHeaderUI), m_pList(new CListBodyUI(this)) {
    // The order matters: the header is item 0 and the body item 1. ReplaceHeader overwrites
    // m_items.front() and relies on this.
    m_items.push_back(m_pHeader);
    m_items.push_back(m_pList);
    Adopt(m_pHeader);
    Adopt(m_pList);
}

LPCTSTR CListUI::GetClass() const { return L"ListUI"; }

LPVOID CListUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"List") == 0) return this;
    if (pstrName && std::wcscmp(pstrName, L"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    if (pstrName && std::wcscmp(pstrName, kLeadingPartInterface) == 0) return static_cast<ILeadingPartUI*>(this);
    return CVerticalLayoutUI::GetInterface(pstrName);
}

UINT CListUI::GetControlFlags() const { return UIFLAG_TABSTOP; }

CListHeaderUI* CListUI::GetHeader() const { return m_pHeader; }
CControlUI* CListUI::GetLeadingPart() const { return m_pHeader; }
CListBodyUI* CListUI::GetList() const { return m_pList; }
TListInfoUI* CListUI::GetListInfo() { return &m_listInfo; }
int CListUI::GetCurSel() const { return m_iCurSel; }
bool CListUI::IsScrollSelect() const { return m_bScrollSelect; }
void CListUI::SetScrollSelect(bool bScrollSelect) { m_bScrollSelect = bScrollSelect; }

CControlUI* CListUI::GetItemAt(int iIndex) const { return m_pList->GetItemAt(iIndex); }
int CListUI::GetItemIndex(CControlUI* pControl) const { return m_pList->GetItemIndex(pControl); }
int CListUI::GetCount() const { return m_pList->GetCount(); }

bool CListUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    // The current row is tracked by pointer across the move, because its index may shift. Renumber
    // starts at the smaller of the old and new positions, the first index whose row changed.
    // Example: moving row 5 to 1 renumbers rows 1 to 5.
    const int from = GetItemIndex(pControl);
    CControlUI* current = GetItemAt(m_iCurSel);
    if (!m_pList->SetItemIndex(pControl, iIndex)) return false;
    Renumber(std::min(from, iIndex));
    m_iCurSel = GetItemIndex(current);
    return true;
}

void CListUI::ReplaceHeader(CListHeaderUI* pHeader) {
    CControlUI* old = m_pHeader;
    // The new header takes item 0 in place, so the body stays item 1.
    m_items.front() = pHeader;
    m_pHeader = pHeader;
    Adopt(pHeader);
    Release(old);  // header items tied to rows by SetHeader must come from the new header
}

bool CListUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

// A "ListHeader" replaces the header, a "ListHeaderItem" joins it; anything else is a row.
bool CListUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!pControl) return false;
    // Re-adding the installed header is refused; otherwise ReplaceHeader would release the header
    // it had just installed.
    if (auto* header = static_cast<CListHeaderUI*>(pControl->GetInterface(L"ListHeader"))) {
        if (header == m_pHeader) return false;
        ReplaceHeader(header);
        return true;
    }
    // Header items go into the header and get no row index or owner.
    if (pControl->GetInterface(L"ListHeaderItem")) return m_pHeader->Add(pControl);
    // The body decides whether `iIndex` is acceptable. On failure the selection and numbering stay
    // as they were.
    if (!m_pList->AddAt(pControl, iIndex)) return false;
    if (IListItemUI* item = AsListItem(pControl)) {
        item->SetOwner(this);
        // A row marked selected by its layout becomes the current row when there is none.
        if (item->IsSelected()) {
            if (m_iCurSel < 0) m_iCurSel = iIndex;
            else item->Select(false);
        }
    }
    // Shifts the current index past the inserted row: with row 3 current, inserting at 2 makes it
    // 4. The pointer test keeps an inserted row that has just become current (m_iCurSel == iIndex)
    // from being shifted off itself.
    if (m_iCurSel >= iIndex && GetItemAt(m_iCurSel) != pControl) ++m_iCurSel;
    Renumber(iIndex);
    return true;
}

void CListUI::Forget(CControlUI* pControl) {
    // Only rows have an owner to clear; other children are left alone.
    if (IListItemUI* item = AsListItem(pControl)) item->SetOwner(nullptr);
}

bool CListUI::Remove(CControlUI* pControl) { return RemoveAt(GetItemIndex(pControl)); }

bool CListUI::RemoveAt(int iIndex) {
    CControlUI* control = GetItemAt(iIndex);
    if (!control) return false;
    // The owner is cleared while the row is still in the body.
    Forget(control);
    // Removing the current row clears the selection and sends no "itemselect". Removing a row
    // before it shifts it down: with row 4 current, removing row 1 makes it 3.
    if (iIndex == m_iCurSel) m_iCurSel = -1;
    else if (iIndex < m_iCurSel) --m_iCurSel;
    m_pList->RemoveAt(iIndex);
    // Renumbers from the row that has moved into `iIndex`.
    Renumber(iIndex);
    return true;
}

void CListUI::RemoveAll() {
    // Owners are cleared while the rows are still reachable through GetItemAt, before the body
    // drops them.
    for (int i = 0; i < GetCount(); ++i) Forget(GetItemAt(i));
    m_iCurSel = -1;
    m_pList->RemoveAll();
}

void CListUI::Renumber(int iFrom) {
    // A negative start is clamped to 0, so Renumber(-1) renumbers every row.
    for (int i = std::max(iFrom, 0); i < GetCount(); ++i) {
        if (IListItemUI* item = AsListItem(GetItemAt(i))) item->SetIndex(i);
    }
}

bool CListUI::SelectItem(int iIndex, bool bTakeFocus) {
    CControlUI* target = GetItemAt(iIndex);
    // Reselecting the current row only moves focus and sends no notification.
    if (iIndex == m_iCurSel && target) {
        if (bTakeFocus) target->SetFocus();
        return true;
    }
    const int old = m_iCurSel;
    // The old row is unmarked before the new one is checked, so a failed selection leaves nothing
    // selected.
    if (IListItemUI* previous = AsListItem(GetItemAt(old))) previous->Select(false);
    m_iCurSel = -1;
    IListItemUI* item = AsListItem(target);
    if (!item || !target->IsVisible() || !target->IsEnabled()) return false;
    // m_iCurSel is set before Select(true). If the row's Select asks the list to select it, that
    // nested call finds the row already current and returns early instead of recursing.
    m_iCurSel = iIndex;
    if (!item->Select(true)) {
        m_iCurSel = -1;
        return false;
    }
    EnsureVisible(iIndex);
    if (bTakeFocus) target->SetFocus();
    // Last: the handler may rebuild the list.
    if (m_pManager) m_pManager->SendNotify(this, L"itemselect", static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    return true;
}

void CListUI::EnsureVisible(int iIndex) { ScrollIntoView(GetItemAt(iIndex)); }

void CListUI::ScrollIntoView(CControlUI* pControl) {
    if (!pControl) return;
    const RECT item = pControl->GetPos();
    RECT view = m_pList->GetPos();
    // The view is the body's area inside its top and bottom insets.
    const RECT inset = m_pList->GetInset();
    view.top += inset.top;
    view.bottom -= inset.bottom;
    // A visible horizontal scroll bar covers the bottom of the body, so its height is taken off
    // the view.
    if (CScrollBarUI* bar = m_pList->GetHorizontalScrollBar(); bar && bar->IsVisible()) view.bottom -= bar->GetFixedHeight();
    int dy = 0;
    // Example: with a view of 100 to 300, a row at 280 to 320 gives dy = 20 (scroll down 20), and
    // a row at 80 to 110 gives dy = -20. A row already inside gives 0 and nothing scrolls.
    if (item.top < view.top) dy = item.top - view.top;
    else if (item.bottom > view.bottom) dy = item.bottom - view.bottom;
    if (dy == 0) return;
    SIZE pos = m_pList->GetScrollPos();
    pos.cy += dy;
    m_pList->SetScrollPos(pos);
}

int CListUI::FindSelectable(int iIndex, bool bForward) const {
    const int count = GetCount();
    if (count == 0) return -1;
    // Clamping lets callers pass m_iCurSel minus or plus one past the ends. With no selection
    // (-1), Up starts at -2, which clamps to row 0.
    iIndex = std::clamp(iIndex, 0, count - 1);
    auto selectable = [this](int i) {
        CControlUI* control = GetItemAt(i);
        return AsListItem(control) && control->IsVisible() && control->IsEnabled();
    };
    const int step = bForward ? 1 : -1;
    // A row counts only if it is a list row, visible and enabled.
    for (int i = iIndex; i >= 0 && i < count; i += step) {
        if (selectable(i)) return i;
    }
    // The second pass goes the other way, starting beside `iIndex`. Example: with 5 rows, Down
    // from row 4 clamps 5 to 4; if row 4 is disabled, rows 3, 2 and so on are tried instead of
    // failing.
    for (int i = iIndex - step; i >= 0 && i < count; i -= step) {
        if (selectable(i)) return i;
    }
    return -1;
}

void CListUI::SetFloatPos(int) {}

// A header without columns takes no room (an estimated height of 0 would make the layout
// share the list's height between it and the rows).
void CListUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // This is recomputed on every layout, so the header appears at the next SetPos after its first
    // column is added.
    m_pHeader->SetInternVisible(IsVisible() && m_pHeader->GetCount() > 0);
    CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
    UpdateColumns();
}

int CListUI::GetColumnsWidth() const {
    if (!m_pHeader->IsVisible()) return 0;
    const RECT area = m_pHeader->GetPos();
    const SIZE available{area.right - area.left, area.bottom - area.top};
    int width = 0;
    for (int i = 0; i < m_pHeader->GetCount(); ++i) {
        CControlUI* item = m_pHeader->GetItemAt(i);
        // Hidden and floating header items take no width, and child padding is added only between
        // counted items. Example: columns of 100 and 150, padding 2 and insets of 1 and 1 give 100
        // + 2 + 150 + 1 + 1 = 254.
        if (!item->IsVisible() || item->IsFloat()) continue;
        if (width > 0) width += m_pHeader->GetChildPadding();
        const RECT padding = item->GetPadding();
        // Each item is measured against the header's current size.
        width += item->EstimateSize(available).cx + padding.left + padding.right;
    }
    const RECT inset = m_pHeader->GetInset();
    return width + inset.left + inset.right;
}

void CListUI::AlignHeader(int left, int width) {
    if (m_pHeader->IsVisible()) {
        const RECT area = m_pHeader->GetPos();
        // Only the horizontal extent changes; the header keeps the top and bottom the list's
        // layout gave it.
        m_pHeader->SetPos(RECT{left, area.top, left + width, area.bottom}, false);
    }
    UpdateColumns();
}

// Rows draw their column texts inside the header items as they were laid out last.
void CListUI::UpdateColumns() {
    // The rectangles are cleared first, so a hidden header leaves no columns and text rows fall
    // back to their whole width.
    m_listInfo.columns.clear();
    if (!m_pHeader->IsVisible()) return;
    for (int i = 0; i < m_pHeader->GetCount(); ++i) m_listInfo.columns.push_back(m_pHeader->GetItemAt(i)->GetPos());
}

void CListUI::DoEvent(TEventUI& event) {
    const int count = GetCount();
    if (event.Type == UIEVENT_KEYDOWN && IsKeyboardEnabled() && IsEnabled()) {
        switch (event.chKey) {
        // Each arrow, Home and End selects the nearest selectable row and takes focus; when none
        // exists, SelectItem(-1) just clears the selection.
        case VK_UP: SelectItem(FindSelectable(m_iCurSel - 1, false), true); return;
        case VK_DOWN: SelectItem(FindSelectable(m_iCurSel + 1, true), true); return;
        case VK_HOME: SelectItem(FindSelectable(0, true), true); return;
        case VK_END: SelectItem(FindSelectable(count - 1, false), true); return;
        // The page keys scroll the body without changing the selection.
        case VK_PRIOR: m_pList->PageUp(); return;
        case VK_NEXT: m_pList->PageDown(); return;
        case VK_RETURN:
            // Enter activates the current row, and does nothing when no row is selected.
            if (CControlUI* row = GetItemAt(m_iCurSel)) row->Activate();
            return;
        default: break;
        }
    }
    if (event.Type == UIEVENT_SCROLLWHEEL) {
        // Only SB_LINEUP counts as up; any other wheel code is treated as down.
        const bool up = LOWORD(event.wParam) == SB_LINEUP;
        if (m_bScrollSelect) {
            // With "scrollselect" the wheel moves the selection by one row, like Up and Down.
            SelectItem(FindSelectable(m_iCurSel + (up ? -1 : 1), !up), true);
        } else {
            m_pList->ScrollByWheel(WheelDeltaOf(event), m_pList->WheelRowHeight());
        }
        return;
    }
    CVerticalLayoutUI::DoEvent(event);
}

void CListUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // The list's own attributes are tried first, then the shared "item..." ones (which repaint
    // because rows read them when painting), then the layout's.
    if (ApplyAttributeRow(kListAttributes, *this, pstrName, pstrValue)) return;
    if (ApplyListItemAttribute(m_listInfo, pstrName, pstrValue)) {
        Invalidate();
        return;
    }
    CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
}

void CListUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    TAttributeNames own = AttributeNamesOf(L"CListUI", kListAttributes);
    // The "item..." names are listed under CListUI, since the list is where they are set.
    AppendListItemAttributeNames(own);
    classes.push_back(std::move(own));
    CVerticalLayoutUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
