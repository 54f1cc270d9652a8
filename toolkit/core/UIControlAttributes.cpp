// CControlUI's layout attributes (SetAttribute), their read-back (GetAttribute) and
// attribute lists. Names compare exactly, with letter case; unknown names change nothing.
#include <cwchar>
#include <iterator>
#include <string_view>

#include "toolkit/core/UIControl.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Converts the parser's UIRect to a Win32 RECT one field at a time, with no reordering or
// clamping.
RECT ToRect(const UIRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// Writes "left,top,right,bottom" in decimal, so {10,20,110,50} becomes "10,20,110,50". The
// 64-character buffer holds four 32-bit values at their longest, which is 47 characters with the
// commas.
CDuiString FormatRect(const RECT& rc) {
    wchar_t text[64];
    swprintf(text, 64, L"%d,%d,%d,%d", static_cast<int>(rc.left), static_cast<int>(rc.top),
             static_cast<int>(rc.right), static_cast<int>(rc.bottom));
    return text;
}

// "bordersize" as the border is painted: the four side widths when any is set (they win
// over the one number), otherwise the one number; either form sets the same border again.
CDuiString FormatBorderSize(int size, const RECT& sides) {
    // Only positive side widths count as set. Size 1 with sides {0,2,0,0} gives "0,2,0,0", and
    // size 1 with all sides 0 gives "1".
    const bool perSide = sides.left > 0 || sides.top > 0 || sides.right > 0 || sides.bottom > 0;
    return perSide ? FormatRect(sides) : std::to_wstring(size);
}

// "#" and lower-case hexadecimal without leading zeros: ParseColour reads it back.
CDuiString FormatColour(uint32_t colour) {
    wchar_t text[16];
    // Without leading zeros, 0xFF00FF00 gives "#ff00ff00", 0x000000FF gives "#ff" and 0 gives
    // "#0".
    swprintf(text, 16, L"#%x", colour);
    return text;
}

}  // namespace

// One attribute name and the setter that gets its raw value text. The table's lambdas capture
// nothing, so they convert to this plain function pointer.
struct CControlUI::AttributeRow {
    const wchar_t* name;
    void (*set)(CControlUI&, std::wstring_view);
};

const CControlUI::AttributeRow* CControlUI::AttributeRows(size_t* count) {
    // A function-local static, built once on the first call and kept for the life of the program.
    // Its order is the order SetAttribute tests names and the order GetAttributeNames reports
    // them; a name listed twice would only ever reach its first row.
    static const AttributeRow kRows[] = {
        {L"pos", [](CControlUI& c, std::wstring_view v) {
             // Example: "10,20,110,50" gives fixed XY (10,20), width 100 and height 30. A negative
             // left or top takes the right or bottom instead, so "-1,20,110,50" gives x 110 and
             // width 111.
             UIRect r = ParseRect(v);
             c.SetFixedXY(SIZE{r.left >= 0 ? r.left : r.right, r.top >= 0 ? r.top : r.bottom});
             c.SetFixedWidth(r.right - r.left);
             c.SetFixedHeight(r.bottom - r.top);
         }},
        {L"relativepos", [](CControlUI& c, std::wstring_view v) {
             // The four numbers are move-X, move-Y, zoom-X and zoom-Y percentages, in that order.
             UIRect r = ParseRect(v);
             c.m_tRelativePos.nMoveXPercent = r.left;
             c.m_tRelativePos.nMoveYPercent = r.top;
             c.m_tRelativePos.nZoomXPercent = r.right;
             c.m_tRelativePos.nZoomYPercent = r.bottom;
             // An all-zero value turns relative positioning off.
             c.m_tRelativePos.bRelative = !(r == UIRect{});
             // Clearing the recorded parent size makes the next RelativeOffsetIn record the parent
             // size afresh, so the new percentages count from that size.
             c.m_tRelativePos.szParent = SIZE{};
         }},
        {L"padding", [](CControlUI& c, std::wstring_view v) { c.SetPadding(ToRect(ParseRect(v))); }},
        {L"bkcolor", [](CControlUI& c, std::wstring_view v) { c.SetBkColor(ParseColour(v)); }},
        {L"bkcolor1", [](CControlUI& c, std::wstring_view v) { c.SetBkColor(ParseColour(v)); }},
        {L"bkcolor2", [](CControlUI& c, std::wstring_view v) { c.SetBkColor2(ParseColour(v)); }},
        {L"bkcolor3", [](CControlUI& c, std::wstring_view v) { c.SetBkColor3(ParseColour(v)); }},
        {L"bordercolor", [](CControlUI& c, std::wstring_view v) { c.SetBorderColor(ParseColour(v)); }},
        {L"focusbordercolor", [](CControlUI& c, std::wstring_view v) { c.SetFocusBorderColor(ParseColour(v)); }},
        {L"colorhsl", [](CControlUI& c, std::wstring_view v) { c.m_bColorHSL = ParseBool(v); }},
        {L"bordersize", [](CControlUI& c, std::wstring_view v) {
             // With no comma, "2" sets the single width and clears every side width. With a comma,
             // "1,0,1,0" sets only the side widths and leaves the single width unchanged.
             if (v.find(L',') == std::wstring_view::npos) {
                 c.SetBorderSize(ParseInt(v));
             } else {
                 c.SetBorderSize(ToRect(ParseRect(v)));
             }
         }},
        {L"leftbordersize", [](CControlUI& c, std::wstring_view v) { c.m_rcBorderSize.left = ParseInt(v); c.Invalidate(); }},
        {L"topbordersize", [](CControlUI& c, std::wstring_view v) { c.m_rcBorderSize.top = ParseInt(v); c.Invalidate(); }},
        {L"rightbordersize", [](CControlUI& c, std::wstring_view v) { c.m_rcBorderSize.right = ParseInt(v); c.Invalidate(); }},
        {L"bottombordersize", [](CControlUI& c, std::wstring_view v) { c.m_rcBorderSize.bottom = ParseInt(v); c.Invalidate(); }},
        {L"borderstyle", [](CControlUI& c, std::wstring_view v) { c.m_nBorderStyle = ParseInt(v); c.Invalidate(); }},
        {L"borderround", [](CControlUI& c, std::wstring_view v) {
             // A value such as "6,6" gives the corner size. DoPaint clips to a rounded outline
             // when either part is above 0.
             UISize s = ParseSize(v);
             c.SetBorderRound(SIZE{s.cx, s.cy});
         }},
        {L"bkimage", [](CControlUI& c, std::wstring_view v) { c.SetBkImage(std::wstring(v).c_str()); }},
        {L"width", [](CControlUI& c, std::wstring_view v) { c.SetFixedWidth(ParseInt(v)); }},
        {L"height", [](CControlUI& c, std::wstring_view v) { c.SetFixedHeight(ParseInt(v)); }},
        {L"minwidth", [](CControlUI& c, std::wstring_view v) { c.SetMinWidth(ParseInt(v)); }},
        {L"minheight", [](CControlUI& c, std::wstring_view v) { c.SetMinHeight(ParseInt(v)); }},
        {L"maxwidth", [](CControlUI& c, std::wstring_view v) { c.SetMaxWidth(ParseInt(v)); }},
        {L"maxheight", [](CControlUI& c, std::wstring_view v) { c.SetMaxHeight(ParseInt(v)); }},
        {L"name", [](CControlUI& c, std::wstring_view v) { c.SetName(std::wstring(v).c_str()); }},
        {L"text", [](CControlUI& c, std::wstring_view v) { c.SetText(std::wstring(v).c_str()); }},
        {L"tooltip", [](CControlUI& c, std::wstring_view v) { c.SetToolTip(std::wstring(v).c_str()); }},
        {L"userdata", [](CControlUI& c, std::wstring_view v) { c.SetUserData(std::wstring(v).c_str()); }},
        {L"enabled", [](CControlUI& c, std::wstring_view v) { c.SetEnabled(ParseBool(v)); }},
        {L"mouse", [](CControlUI& c, std::wstring_view v) { c.SetMouseEnabled(ParseBool(v)); }},
        {L"keyboard", [](CControlUI& c, std::wstring_view v) { c.SetKeyboardEnabled(ParseBool(v)); }},
        {L"visible", [](CControlUI& c, std::wstring_view v) { c.SetVisible(ParseBool(v)); }},
        {L"float", [](CControlUI& c, std::wstring_view v) { c.SetFloat(ParseBool(v)); }},
        {L"shortcut", [](CControlUI& c, std::wstring_view v) { c.SetShortcut(v.empty() ? 0 : v.front()); }},
        {L"menu", [](CControlUI& c, std::wstring_view v) { c.SetContextMenuUsed(ParseBool(v)); }},
        {L"virtualwnd", [](CControlUI& c, std::wstring_view v) { c.SetVirtualWnd(std::wstring(v).c_str()); }},
    };
    *count = std::size(kRows);
    // The pointer stays valid for the whole program; `count` receives the number of rows.
    return kRows;
}

// A null name does nothing, and a null value is passed to the setter as empty text. The search is
// linear and stops at the first exact match; a name with no row is ignored.
void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName) return;
    std::wstring_view value = pstrValue ? pstrValue : L"";
    size_t count = 0;
    const AttributeRow* rows = AttributeRows(&count);
    for (size_t i = 0; i < count; ++i) {
        if (wcscmp(rows[i].name, pstrName) == 0) {
            rows[i].set(*this, value);
            return;
        }
    }
}

// Appends a single "CControlUI" entry listing the table's names in table order, and leaves any
// entries already in `classes` as they are.
void CControlUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    size_t count = 0;
    const AttributeRow* rows = AttributeRows(&count);
    TAttributeNames own{L"CControlUI", {}};
    for (size_t i = 0; i < count; ++i) own.names.push_back(rows[i].name);
    classes.push_back(std::move(own));
}

// Only the names below are read back; every other name, including many that SetAttribute accepts,
// gives an empty string. "pos" reports the laid-out rectangle m_rcItem, not the fixed position and
// size that the "pos" attribute set.
CDuiString CControlUI::GetAttribute(LPCTSTR pstrName) {
    std::wstring_view name = pstrName ? pstrName : L"";
    if (name == L"pos") return FormatRect(m_rcItem);
    if (name == L"padding") return FormatRect(m_rcPadding);
    if (name == L"bkcolor" || name == L"bkcolor1") return FormatColour(m_dwBackColor);
    if (name == L"bkcolor2") return FormatColour(m_dwBackColor2);
    if (name == L"bkcolor3") return FormatColour(m_dwBackColor3);
    if (name == L"bordercolor") return FormatColour(m_dwBorderColor);
    if (name == L"focusbordercolor") return FormatColour(m_dwFocusBorderColor);
    if (name == L"bordersize") return FormatBorderSize(m_nBorderSize, m_rcBorderSize);
    // Goes through the virtual GetText, so a class that overrides it reports its own text.
    if (name == L"text") return GetText();
    return CDuiString();
}

CControlUI* CControlUI::ApplyAttributeList(LPCTSTR pstrList) {
    // A null list reads as empty. Pairs are applied in the order they appear, so a repeated name
    // ends with its last value. Each view is copied into a std::wstring because SetAttribute needs
    // null-terminated strings.
    AttributeListReader reader(pstrList ? pstrList : L"");
    std::wstring_view name;
    std::wstring_view value;
    while (reader.Next(name, value)) SetAttribute(std::wstring(name).c_str(), std::wstring(value).c_str());
    // Returns this, so a call can be chained onto the control.
    return this;
}

// ---- appearance accessors ---------------------------------------------------------

uint32_t CControlUI::GetBkColor() const { return m_dwBackColor; }
// Every appearance setter stores its value and invalidates, even when the value has not changed.
void CControlUI::SetBkColor(uint32_t dwBackColor) {
    m_dwBackColor = dwBackColor;
    Invalidate();
}
uint32_t CControlUI::GetBkColor2() const { return m_dwBackColor2; }
void CControlUI::SetBkColor2(uint32_t dwBackColor) {
    m_dwBackColor2 = dwBackColor;
    Invalidate();
}
uint32_t CControlUI::GetBkColor3() const { return m_dwBackColor3; }
void CControlUI::SetBkColor3(uint32_t dwBackColor) {
    m_dwBackColor3 = dwBackColor;
    Invalidate();
}
CDuiString CControlUI::GetBkImage() const { return m_sBkImage; }
void CControlUI::SetBkImage(LPCTSTR pStrImage) {
    m_sBkImage = pStrImage ? pStrImage : L"";
    Invalidate();
}
uint32_t CControlUI::GetBorderColor() const { return m_dwBorderColor; }
void CControlUI::SetBorderColor(uint32_t dwBorderColor) {
    m_dwBorderColor = dwBorderColor;
    Invalidate();
}
uint32_t CControlUI::GetFocusBorderColor() const { return m_dwFocusBorderColor; }
void CControlUI::SetFocusBorderColor(uint32_t dwBorderColor) {
    m_dwFocusBorderColor = dwBorderColor;
    Invalidate();
}
int CControlUI::GetBorderSize() const { return m_nBorderSize; }
// Clearing the side widths lets the single number take effect again, the same precedence
// FormatBorderSize reports.
void CControlUI::SetBorderSize(int nSize) {
    m_nBorderSize = nSize;
    m_rcBorderSize = RECT{};
    Invalidate();
}
// The single width is kept; FormatBorderSize reports the side widths while any of them is
// positive.
void CControlUI::SetBorderSize(RECT rc) {
    m_rcBorderSize = rc;
    Invalidate();
}
SIZE CControlUI::GetBorderRound() const { return m_cxyBorderRound; }
void CControlUI::SetBorderRound(SIZE cxyRound) {
    m_cxyBorderRound = cxyRound;
    Invalidate();
}

}  // namespace DuiLib
