// The vertical, horizontal and tile layouts: where each child goes.
#include <algorithm>
#include <string_view>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UILayoutLine.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace DuiLib {
namespace {

// Content moves against the scroll position: with scroll.cy 40, a top of 10 becomes -30.
RECT Shifted(RECT rc, SIZE scroll) {
    ::OffsetRect(&rc, -scroll.cx, -scroll.cy);
    return rc;
}

// A line's separator band: its size attribute follows the line's direction.
constexpr wchar_t kSepImmAttribute[] = L"sepimm";
// A vertical line reads "sepheight" and a horizontal one "sepwidth"; the other name falls through
// to the container's attributes.
const wchar_t* SeparatorSizeAttribute(bool vertical) {
    return vertical ? L"sepheight" : L"sepwidth";
}

const TAttributeRow<CTileLayoutUI> kTileAttributes[] = {
    {L"itemsize", [](CTileLayoutUI& c, const wchar_t* v) { c.SetItemSize(ParseSizeValue(v)); }, L"size of each tile"},
    {L"columns", [](CTileLayoutUI& c, const wchar_t* v) { c.SetColumns(ParseInt(v)); }, L"number of columns"},
};

}  // namespace

// ---- one line ---------------------------------------------------------------------

void CLineLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // CControlUI::SetPos rather than CContainerUI::SetPos, so the plain container's stacked
    // placement does not run.
    CControlUI::SetPos(rc, bNeedInvalidate);
    RECT inner = ContentRect();
    // Children are placed in the scrolled area, while the scroll bars are measured against the
    // unshifted inner area.
    int needed = LayoutLine(m_items, Shifted(inner, GetScrollPos()), m_iChildPadding, m_bVertical);
    // Floating children go after the line, placed from m_rcItem and not shifted by scrolling;
    // SetFloatPos skips the others.
    for (int i = 0; i < GetCount(); ++i) SetFloatPos(i);
    if (m_bVertical) {
        // Only the main axis reports a need; the other bar, if any, gets range 0 and is hidden.
        ProcessScrollBar(inner, 0, needed);
    } else {
        ProcessScrollBar(inner, needed, 0);
    }
}

void CLineLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Null name or value becomes empty, so the comparisons below need no null checks.
    std::wstring_view name = pstrName ? pstrName : L"";
    std::wstring_view value = pstrValue ? pstrValue : L"";
    if (name == SeparatorSizeAttribute(m_bVertical)) {
        m_separator.SetSize(ParseInt(value));
    } else if (name == kSepImmAttribute) {
        m_separator.SetImmediate(ParseBool(value));
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

void CLineLayoutUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({m_bVertical ? L"CVerticalLayoutUI" : L"CHorizontalLayoutUI",
                       {SeparatorSizeAttribute(m_bVertical), kSepImmAttribute}});
    CContainerUI::GetAttributeNames(classes);
}

UINT CLineLayoutUI::GetControlFlags() const { return m_separator.GetControlFlags(*this); }

CControlUI* CLineLayoutUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    // When the separator is hit, the layout itself answers instead of its children and scroll
    // bars.
    if (m_separator.Hits(*this, pData, uFlags)) return CControlUI::FindControl(Proc, pData, uFlags);
    return CContainerUI::FindControl(Proc, pData, uFlags);
}

void CLineLayoutUI::DoEvent(TEventUI& event) {
    // Events the separator does not take go to the container, which handles the wheel.
    if (!m_separator.DoEvent(*this, event)) CContainerUI::DoEvent(event);
}

bool CLineLayoutUI::IsSepImmMode() const { return m_separator.IsImmediate(); }

// ---- vertical and horizontal ----------------------------------------------------------

LPCTSTR CVerticalLayoutUI::GetClass() const { return L"VerticalLayoutUI"; }
LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"VerticalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}
int CVerticalLayoutUI::GetSepHeight() const { return m_separator.GetSize(); }

LPCTSTR CHorizontalLayoutUI::GetClass() const { return L"HorizontalLayoutUI"; }
LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"HorizontalLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}
int CHorizontalLayoutUI::GetSepWidth() const { return m_separator.GetSize(); }

// ---- tiles --------------------------------------------------------------------------

LPCTSTR CTileLayoutUI::GetClass() const { return L"TileLayoutUI"; }
LPVOID CTileLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"TileLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

SIZE CTileLayoutUI::GetItemSize() const { return m_szItem; }
void CTileLayoutUI::SetItemSize(SIZE szItem) {
    m_szItem = szItem;
    NeedUpdate();
}
int CTileLayoutUI::GetColumns() const { return m_nColumns; }
void CTileLayoutUI::SetColumns(int nCols) {
    // Zero or negative counts are ignored, which keeps the division by the column count in SetPos
    // from being by zero.
    if (nCols <= 0) return;
    m_nColumns = nCols;
    NeedUpdate();
}

// Tiles fill rows left to right: as many "itemsize" tiles as fit across, else
// "columns" equal cells. A row is as high as the tile height, or its tallest child.
void CTileLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = ContentRect();
    const RECT area = Shifted(inner, GetScrollPos());
    const int width = inner.right - inner.left;
    // Example: width 350 and item width 100 give 3 columns of 100 each. Without an item width,
    // m_nColumns cells share the width: 350/4 gives 87 each.
    const int columns = m_szItem.cx > 0 ? std::max<int>(1, width / m_szItem.cx) : m_nColumns;
    const int cellWidth = m_szItem.cx > 0 ? m_szItem.cx : width / columns;
    std::vector<CControlUI*> placed;
    for (CControlUI* item : m_items) {
        if (item->IsVisible() && !item->IsFloat()) placed.push_back(item);
    }
    int top = area.top;
    for (size_t row = 0; row * columns < placed.size(); ++row) {
        // A fixed tile height wins; with 0, the row takes the tallest child's estimate for the
        // cell width.
        int rowHeight = m_szItem.cy;
        for (size_t i = row * columns; i < std::min(placed.size(), (row + 1) * columns); ++i) {
            if (m_szItem.cy == 0) rowHeight = std::max<int>(rowHeight, placed[i]->EstimateSize(SIZE{cellWidth, 0}).cy);
        }
        for (size_t i = row * columns; i < std::min(placed.size(), (row + 1) * columns); ++i) {
            const RECT pad = placed[i]->GetPadding();
            const int left = area.left + static_cast<int>(i - row * columns) * cellWidth;
            // Each child fills its cell less its own padding.
            placed[i]->SetPos(RECT{left + pad.left, top + pad.top, left + cellWidth - pad.right,
                                   top + rowHeight - pad.bottom},
                              false);
        }
        top += rowHeight + m_iChildPadding;
    }
    // Floating children go after the tiles, placed from m_rcItem, not shifted by scrolling.
    for (int i = 0; i < GetCount(); ++i) SetFloatPos(i);
    // The height needed leaves out the last row's gap: two rows of 80 with padding 10 give 170.
    // With no tiles it is 0.
    ProcessScrollBar(inner, 0, placed.empty() ? 0 : top - m_iChildPadding - area.top);
}

void CTileLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Names other than "itemsize" and "columns" go to the container.
    if (!ApplyAttributeRow(kTileAttributes, *this, pstrName, pstrValue))
        CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CTileLayoutUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CTileLayoutUI", kTileAttributes));
    CContainerUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
