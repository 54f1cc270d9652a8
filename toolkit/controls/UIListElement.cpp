// The text rows of a list: the shared element, the one-text row and the row of columns.
#include "toolkit/controls/UIListElement.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/controls/UILinkEvents.h"
#include "toolkit/controls/UIListText.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {

// ---- element ----------------------------------------------------------------------------

LPCTSTR CListElementUI::GetClass() const { return L"ListElementUI"; }

LPVOID CListElementUI::GetInterface(LPCTSTR pstrName) {
    // Only "ListItem" is answered here; subclasses add their own names and defer to this.
    if (pstrName && std::wcscmp(pstrName, L"ListItem") == 0) return static_cast<IListItemUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

UINT CListElementUI::GetControlFlags() const { return UIFLAG_WANTRETURN; }

int CListElementUI::GetIndex() const { return m_row.index; }
void CListElementUI::SetIndex(int iIndex) { m_row.index = iIndex; }
IListOwnerUI* CListElementUI::GetOwner() { return m_row.owner; }
void CListElementUI::SetOwner(CControlUI* pOwner) { m_row.SetOwner(pOwner); }
bool CListElementUI::IsSelected() const { return m_row.selected; }
bool CListElementUI::Select(bool bSelect) { return m_row.Select(*this, bSelect); }
bool CListElementUI::Activate() { return m_row.Activate(*this); }

void CListElementUI::SetEnabled(bool bEnable) {
    CControlUI::SetEnabled(bEnable);
    // A disabled row drops its recorded button state, like the container row does.
    if (!bEnable) m_row.buttonState = 0;
}

void CListElementUI::DoEvent(TEventUI& event) {
    // The shared row handling sees each event first; the base control gets only the events it does
    // not consume.
    if (!m_row.HandleEvent(*this, event)) CControlUI::DoEvent(event);
}

// "selected" with any value selects the row.
void CListElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName && std::wcscmp(pstrName, kRowSelectedAttribute) == 0) {
        Select(true);
        return;
    }
    CControlUI::SetAttribute(pstrName, pstrValue);
}

void CListElementUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({L"CListElementUI", {kRowSelectedAttribute}});
    CControlUI::GetAttributeNames(classes);
}

void CListElementUI::PaintBkColor(HDC hDC) { m_row.PaintBackground(*this, hDC); }

void CListElementUI::DrawRowText(HDC hDC, const RECT& rc, const CDuiString& text, int hoverLink,
                                 std::vector<THtmlLink>* links) {
    // Nothing is drawn before the row has a manager and an owning list, because the font, style
    // and padding come from the list's info.
    if (!m_pManager || !m_row.owner) return;
    const TListInfoUI& info = *m_row.owner->GetListInfo();
    // The text area is the given rectangle shrunk by the list's text padding on each side.
    const RECT inner{rc.left + info.rcTextPadding.left, rc.top + info.rcTextPadding.top,
                     rc.right - info.rcTextPadding.right, rc.bottom - info.rcTextPadding.bottom};
    TListTextStyle style;
    style.font = info.nFont;
    style.format = info.uTextStyle;
    // The colour is chosen by the shared row code.
    style.color = m_row.TextColor(*this);
    style.html = info.bShowHtml;
    DrawListText(hDC, *m_pManager, inner, text, style, hoverLink, links);
}

// ---- label element ---------------------------------------------------------------------

LPCTSTR CListLabelElementUI::GetClass() const { return L"ListLabelElementUI"; }

LPVOID CListLabelElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ListLabelElement") == 0) return this;
    return CListElementUI::GetInterface(pstrName);
}

SIZE CListLabelElementUI::EstimateSize(SIZE szAvailable) {
    (void)szAvailable;
    // A fixed height wins. So does the unmeasured fixed size when there is no manager or owner,
    // since no font can be looked up.
    if (m_cxyFixed.cy != 0 || !m_pManager || !m_row.owner) return m_cxyFixed;
    const TListInfoUI& info = *m_row.owner->GetListInfo();
    const TFontInfo* font = m_pManager->GetFontInfoOrDefault(info.nFont);
    // A missing font counts as a line height of 0.
    const int lineHeight = font ? static_cast<int>(font->tm.tmHeight) : 0;
    // Example: a 16-pixel font with padding of 2 top and bottom gives 16 + 8 + 4 = 28. The width
    // stays the fixed width, 0 when unset.
    return SIZE{m_cxyFixed.cx, lineHeight + 8 + info.rcTextPadding.top + info.rcTextPadding.bottom};
}

// A label row has one text, no hovered link (-1) and collects no links.
void CListLabelElementUI::PaintText(HDC hDC) { DrawRowText(hDC, m_rcItem, m_sText, -1, nullptr); }

// ---- text element ----------------------------------------------------------------------

LPCTSTR CListTextElementUI::GetClass() const { return L"ListTextElementUI"; }

LPVOID CListTextElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ListTextElement") == 0) return this;
    return CListLabelElementUI::GetInterface(pstrName);
}

UINT CListTextElementUI::GetControlFlags() const {
    // The cursor flag is requested only while the last paint found links, so the hand cursor is
    // only considered for rows that have them.
    return CListLabelElementUI::GetControlFlags() | (m_links.empty() ? 0u : static_cast<UINT>(UIFLAG_SETCURSOR));
}

CDuiString CListTextElementUI::GetText(int iIndex) const {
    // Column 0 is the control's own text and column n (n ≥ 1) is m_texts[n - 1]. An index out of
    // range gives an empty string.
    if (iIndex == 0) return m_sText;
    if (iIndex < 0 || iIndex > static_cast<int>(m_texts.size())) return CDuiString();
    return m_texts[iIndex - 1];
}

void CListTextElementUI::SetText(int iIndex, LPCTSTR pstrText) {
    if (iIndex < 0) return;
    if (iIndex == 0) {
        SetText(pstrText);
        return;
    }
    // Example: setting column 3 on a row with one extra text grows m_texts to 3 entries, leaving
    // column 2 empty.
    if (static_cast<int>(m_texts.size()) < iIndex) m_texts.resize(iIndex);
    // A null text stores an empty string.
    m_texts[iIndex - 1] = pstrText ? pstrText : L"";
    Invalidate();
}

const std::vector<THtmlLink>& CListTextElementUI::GetLinks() const { return m_links; }

// The hit test uses the link rectangles recorded by the last PaintText, so a row that has not
// painted yet has no links.
int CListTextElementUI::LinkAt(POINT pt) const { return HitTestHtmlLinks(m_links, pt); }

// One rectangle per header column, spanning the row's height; the whole row without one.
std::vector<RECT> CListTextElementUI::ColumnRects() const {
    std::vector<RECT> rects;
    if (m_row.owner) {
        for (const RECT& column : m_row.owner->GetListInfo()->columns) {
            // Each column keeps its horizontal extent from the header and takes the row's own top
            // and bottom.
            rects.push_back(RECT{column.left, m_rcItem.top, column.right, m_rcItem.bottom});
        }
    }
    if (rects.empty()) rects.push_back(m_rcItem);
    return rects;
}

void CListTextElementUI::DoEvent(TEventUI& event) {
    // Link handling sees the event first; when the mouse is over no link, -1 is passed and the
    // label's own handling still runs.
    if (!HandleLinkEvent(*this, event, LinkAt(event.ptMouse), m_nHoverLink)) CListLabelElementUI::DoEvent(event);
}

// Links are numbered from 0 across the whole row, column after column.
void CListTextElementUI::PaintText(HDC hDC) {
    // The links are rebuilt on every paint.
    m_links.clear();
    const std::vector<RECT> columns = ColumnRects();
    for (size_t i = 0; i < columns.size(); ++i) {
        std::vector<THtmlLink> pieces;
        int first = 0;
        // `first` is one past the highest link index so far. Example: if column 0 produced links 0
        // and 1, column 1's links start at 2, and the hover index is lowered by 2 so DrawListText
        // gets it in that column's own numbering.
        for (const THtmlLink& link : m_links) first = std::max(first, link.index + 1);
        DrawRowText(hDC, columns[i], GetText(static_cast<int>(i)), m_nHoverLink - first, &pieces);
        for (THtmlLink& piece : pieces) {
            piece.index += first;
            m_links.push_back(piece);
        }
    }
}

}  // namespace DuiLib
