// The list header and its columns: dragging a column's band, "headerclick", painting.
#include "toolkit/controls/UIListHeader.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/controls/UIListText.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIHotState.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Sets or clears one DT_ flag while keeping every other bit of the text style, and goes through
// SetTextStyle so the column repaints. For example, "endellipsis" set to false clears only
// DT_END_ELLIPSIS.
void SetStyleFlag(CListHeaderItemUI& c, UINT flag, bool on) {
    c.SetTextStyle(on ? (c.GetTextStyle() | flag) : (c.GetTextStyle() & ~flag));
}

using Row = TAttributeRow<CListHeaderItemUI>;
// SetAttribute tries these names first and passes any other name to CControlUI. A "sepwidth" of 0
// gives an empty band, so the column can no longer be dragged and GetControlFlags stops asking for
// the cursor.
const Row kHeaderItemAttributes[] = {
    {L"dragable", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetDragable(ParseBool(v)); },
     L"the column width can be dragged"},
    {L"sepwidth", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetSepWidth(ParseInt(v)); },
     L"width of the drag band (negative: at the left edge)"},
    {L"align", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetTextStyle(WithHorizontalAlign(c.GetTextStyle(), v)); },
     L"text alignment"},
    {L"endellipsis", [](CListHeaderItemUI& c, const wchar_t* v) { SetStyleFlag(c, DT_END_ELLIPSIS, ParseBool(v)); },
     L"cut text ends in an ellipsis"},
    {L"font", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetFont(ParseInt(v)); }, L"font number"},
    {L"textcolor", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetTextColor(ParseColour(v)); }, L"text colour"},
    {L"textpadding", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetTextPadding(ParseRectValue(v)); },
     L"text margins"},
    {L"showhtml", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetShowHtml(ParseBool(v)); }, L"formatted text"},
    {L"normalimage", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetNormalImage(v); }, L"image, normal"},
    {L"hotimage", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetHotImage(v); }, L"image under the mouse"},
    {L"pushedimage", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetPushedImage(v); }, L"image while pressed"},
    {L"focusedimage", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetFocusedImage(v); }, L"image while focused"},
    {L"sepimage", [](CListHeaderItemUI& c, const wchar_t* v) { c.SetSepImage(v); }, L"image of the drag band"},
};

}  // namespace

// ---- header ---------------------------------------------------------------------------

LPCTSTR CListHeaderUI::GetClass() const { return L"ListHeaderUI"; }

// A null name skips the comparison and goes to the layout's answer.
LPVOID CListHeaderUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ListHeader") == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

// A fixed height returns the fixed size whole, fixed width included. Otherwise the width stays the
// fixed width and the height is the tallest visible column's estimate. Columns estimating 30 and
// 24 give 30; with no visible column the height stays 0.
SIZE CListHeaderUI::EstimateSize(SIZE szAvailable) {
    SIZE size = m_cxyFixed;
    if (size.cy != 0) return size;
    for (CControlUI* item : m_items) {
        if (item->IsVisible()) size.cy = std::max(size.cy, item->EstimateSize(szAvailable).cy);
    }
    return size;
}

// ---- header item ----------------------------------------------------------------------

LPCTSTR CListHeaderItemUI::GetClass() const { return L"ListHeaderItemUI"; }

LPVOID CListHeaderItemUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ListHeaderItem") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

// The flag makes the manager send UIEVENT_SETCURSOR, which DoEvent uses to show the resize arrow.
// It needs only an enabled column and a non-zero band; DoEvent checks "dragable" itself.
UINT CListHeaderItemUI::GetControlFlags() const { return IsEnabled() && m_iSepWidth != 0 ? static_cast<UINT>(UIFLAG_SETCURSOR) : 0u; }

bool CListHeaderItemUI::IsDragable() const { return m_bDragable; }
// Turning dragging off ends a drag in progress, because HandleDrag only resizes while
// UISTATE_CAPTURED is set.
void CListHeaderItemUI::SetDragable(bool bDragable) {
    m_bDragable = bDragable;
    if (!bDragable) m_uButtonState &= ~UISTATE_CAPTURED;
}
int CListHeaderItemUI::GetSepWidth() const { return m_iSepWidth; }
void CListHeaderItemUI::SetSepWidth(int iWidth) { m_iSepWidth = iWidth; }
UINT CListHeaderItemUI::GetTextStyle() const { return m_uTextStyle; }
void CListHeaderItemUI::SetTextStyle(UINT uStyle) {
    m_uTextStyle = uStyle;
    Invalidate();
}
int CListHeaderItemUI::GetFont() const { return m_iFont; }
void CListHeaderItemUI::SetFont(int index) {
    m_iFont = index;
    Invalidate();
}
uint32_t CListHeaderItemUI::GetTextColor() const { return m_dwTextColor; }
void CListHeaderItemUI::SetTextColor(uint32_t dwColor) {
    m_dwTextColor = dwColor;
    Invalidate();
}
RECT CListHeaderItemUI::GetTextPadding() const { return m_rcTextPadding; }
void CListHeaderItemUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}
bool CListHeaderItemUI::IsShowHtml() const { return m_bShowHtml; }
void CListHeaderItemUI::SetShowHtml(bool bShowHtml) {
    m_bShowHtml = bShowHtml;
    Invalidate();
}
// A null image becomes empty, which PaintStatusImage and DrawOrDrop treat as no image.
void CListHeaderItemUI::SetNormalImage(LPCTSTR pStrImage) { m_sNormalImage = pStrImage ? pStrImage : L""; }
void CListHeaderItemUI::SetHotImage(LPCTSTR pStrImage) { m_sHotImage = pStrImage ? pStrImage : L""; }
void CListHeaderItemUI::SetPushedImage(LPCTSTR pStrImage) { m_sPushedImage = pStrImage ? pStrImage : L""; }
void CListHeaderItemUI::SetFocusedImage(LPCTSTR pStrImage) { m_sFocusedImage = pStrImage ? pStrImage : L""; }
void CListHeaderItemUI::SetSepImage(LPCTSTR pStrImage) { m_sSepImage = pStrImage ? pStrImage : L""; }
UINT CListHeaderItemUI::GetButtonState() const { return m_uButtonState; }

// The band takes the item's top and bottom. With the item spanning 100..200, a sepwidth of 4 gives
// 196..200 and -4 gives 100..104 (right = left - sepwidth). A sepwidth of 0 gives the empty
// 200..200.
RECT CListHeaderItemUI::GetThumbRect() const {
    RECT rc = m_rcItem;
    if (m_iSepWidth >= 0) rc.left = rc.right - m_iSepWidth;
    else rc.right = rc.left - m_iSepWidth;
    return rc;
}

// The szAvailable argument is unused. A fixed height, or no manager, returns m_cxyFixed. Otherwise
// the height is the font's tmHeight plus 14 plus the top and bottom padding: tmHeight 16 with
// padding 2 and 2 gives 34. A missing font counts as 0.
SIZE CListHeaderItemUI::EstimateSize(SIZE szAvailable) {
    (void)szAvailable;
    if (m_cxyFixed.cy != 0 || !m_pManager) return m_cxyFixed;
    const TFontInfo* font = m_pManager->GetFontInfoOrDefault(m_iFont);
    const int lineHeight = font ? static_cast<int>(font->tm.tmHeight) : 0;
    return SIZE{m_cxyFixed.cx, lineHeight + 14 + m_rcTextPadding.top + m_rcTextPadding.bottom};
}

// Dragging the band sets the column's fixed width from the width it had when the drag
// began, at least its minimum and at least 1 (a fixed width of 0 would let the column
// take whatever room is left), and lays the header out again. True when the event
// belonged to a drag.
bool CListHeaderItemUI::HandleDrag(TEventUI& event) {
    // A drag starts only on a draggable column with a non-zero band and only for a press inside
    // that band. The start point and the width at that moment are kept, so each move is measured
    // from the start rather than added up. Any other press returns false, and DoEvent treats it as
    // a click.
    if (event.Type == UIEVENT_BUTTONDOWN || event.Type == UIEVENT_DBLCLICK) {
        const RECT thumb = GetThumbRect();
        if (!m_bDragable || m_iSepWidth == 0 || !::PtInRect(&thumb, event.ptMouse)) return false;
        m_uButtonState |= UISTATE_CAPTURED;
        m_ptDragStart = event.ptMouse;
        m_iDragStartWidth = GetWidth();
        return true;
    }
    // Without a capture, every event goes on to DoEvent's ordinary handling.
    if ((m_uButtonState & UISTATE_CAPTURED) == 0) return false;
    // The release ends the drag and is consumed. Because the press that started the drag never set
    // UISTATE_PUSHED, no "headerclick" follows a drag.
    if (event.Type == UIEVENT_BUTTONUP) {
        m_uButtonState &= ~UISTATE_CAPTURED;
        return true;
    }
    // During a capture, events other than moves and releases are not consumed.
    if (event.Type != UIEVENT_MOUSEMOVE) return false;
    // With the band on the right, moving right widens the column; with it on the left, moving left
    // widens it. Start width 120, sepwidth 4, moved -30 gives 90, raised to a minimum width of 100
    // if one is set. With sepwidth -4 the same move gives 150.
    const int moved = event.ptMouse.x - m_ptDragStart.x;
    const int width = std::max({m_iDragStartWidth + (m_iSepWidth >= 0 ? moved : -moved), GetMinWidth(), 1});
    // The fixed width is set, and the parent asked to lay out again, only when the width really
    // changes. Moves stuck at the floor therefore cost nothing.
    if (width != GetFixedWidth()) {
        SetFixedWidth(width);
        if (m_pParent) m_pParent->NeedParentUpdate();
    }
    return true;
}

// A disabled column still gets SETCURSOR, which falls to the arrow because overBand also checks
// IsEnabled. The drag is tried first so a press on the band never marks the column pushed.
void CListHeaderItemUI::DoEvent(TEventUI& event) {
    if (!IsEnabled() && event.Type != UIEVENT_SETCURSOR) {
        CControlUI::DoEvent(event);
        return;
    }
    if (HandleDrag(event)) return;
    // Only the release uses this: letting go outside the column cancels "headerclick".
    const bool inside = ::PtInRect(&m_rcItem, event.ptMouse) != FALSE;
    switch (event.Type) {
    // The event is consumed either way. The size arrow appears only over the band of an enabled,
    // draggable column.
    case UIEVENT_SETCURSOR: {
        const RECT thumb = GetThumbRect();
        const bool overBand = m_bDragable && IsEnabled() && ::PtInRect(&thumb, event.ptMouse);
        ::SetCursor(::LoadCursorW(nullptr, overBand ? IDC_SIZEWE : IDC_ARROW));
        return;
    }
    // A press only marks the column pushed; the click is sent on release.
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        m_uButtonState |= UISTATE_PUSHED;
        Invalidate();
        return;
    // Only a release that follows this column's own press counts. "headerclick" goes out only when
    // the release is inside the column and a manager exists.
    case UIEVENT_BUTTONUP:
        if (m_uButtonState & UISTATE_PUSHED) {
            m_uButtonState &= ~UISTATE_PUSHED;
            Invalidate();
            if (inside && m_pManager) m_pManager->SendNotify(this, L"headerclick");
        }
        return;
    // TrackHotState keeps UISTATE_HOT in m_uButtonState, which PaintStatusImage reads.
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        TrackHotState(*this, event, m_uButtonState);
        return;
    default:
        CControlUI::DoEvent(event);
    }
}

void CListHeaderItemUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kHeaderItemAttributes, *this, pstrName, pstrValue)) CControlUI::SetAttribute(pstrName, pstrValue);
}

// This class's names come first, then CControlUI's.
void CListHeaderItemUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CListHeaderItemUI", kHeaderItemAttributes));
    CControlUI::GetAttributeNames(classes);
}

// An image that cannot be drawn is dropped, so it is not tried again at every paint.
bool CListHeaderItemUI::DrawOrDrop(HDC hDC, CDuiString& image) {
    // An empty string returns false without drawing, so the caller moves on to the next image.
    if (image.empty()) return false;
    if (DrawImage(hDC, image.c_str())) return true;
    image.clear();
    return false;
}

// The order is pushed, then hot, then focused, each tried only while its state holds. An image
// that fails is cleared and the next is tried: a pushed column with a broken pushed image falls to
// its hot image if hot. The normal image is drawn only when none of those was.
void CListHeaderItemUI::PaintStatusImage(HDC hDC) {
    const bool drawn = ((m_uButtonState & UISTATE_PUSHED) && DrawOrDrop(hDC, m_sPushedImage)) ||
                       ((m_uButtonState & UISTATE_HOT) && DrawOrDrop(hDC, m_sHotImage)) ||
                       (IsFocused() && DrawOrDrop(hDC, m_sFocusedImage));
    if (!drawn) DrawOrDrop(hDC, m_sNormalImage);
    if (m_sSepImage.empty()) return;
    // The band image is placed relative to the item's top-left corner. An item at (100,0)-(200,24)
    // with sepwidth 4 has the band (196,0,200,24), which becomes "dest='96,0,100,24'".
    const RECT thumb = GetThumbRect();
    RECT dest = thumb;
    ::OffsetRect(&dest, -m_rcItem.left, -m_rcItem.top);
    const CDuiString modify = L"dest='" + std::to_wstring(dest.left) + L"," + std::to_wstring(dest.top) + L"," +
                              std::to_wstring(dest.right) + L"," + std::to_wstring(dest.bottom) + L"'";
    if (!DrawImage(hDC, m_sSepImage.c_str(), modify.c_str())) m_sSepImage.clear();
}

// Without a manager nothing is drawn. The text box is the item inset by the padding. A text colour
// of 0 means the manager's default font colour. Header text has no hover link and collects no
// links (-1, nullptr).
void CListHeaderItemUI::PaintText(HDC hDC) {
    if (!m_pManager) return;
    const RECT rc{m_rcItem.left + m_rcTextPadding.left, m_rcItem.top + m_rcTextPadding.top,
                  m_rcItem.right - m_rcTextPadding.right, m_rcItem.bottom - m_rcTextPadding.bottom};
    TListTextStyle style;
    style.font = m_iFont;
    style.format = m_uTextStyle;
    style.color = m_dwTextColor != 0 ? m_dwTextColor : m_pManager->GetDefaultFontColor();
    style.html = m_bShowHtml;
    DrawListText(hDC, *m_pManager, rc, m_sText, style, -1, nullptr);
}

}  // namespace DuiLib
