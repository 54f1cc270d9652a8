// CProgressUI: range, value and the filled part of the bar.
#include "toolkit/controls/UIProgress.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Each row binds an attribute name to a setter, parsing the text with ParseBool or ParseInt;
// SetAttribute looks names up here and GetAttributeNames lists them with their descriptions.
const TAttributeRow<CProgressUI> kProgressAttributes[] = {
    {L"foreimage", [](CProgressUI& c, const wchar_t* v) { c.SetForeImage(v); }, L"image of the filled part"},
    {L"hor", [](CProgressUI& c, const wchar_t* v) { c.SetHorizontal(ParseBool(v)); }, L"horizontal bar"},
    {L"min", [](CProgressUI& c, const wchar_t* v) { c.SetMinValue(ParseInt(v)); }, L"lowest value"},
    {L"max", [](CProgressUI& c, const wchar_t* v) { c.SetMaxValue(ParseInt(v)); }, L"highest value"},
    {L"value", [](CProgressUI& c, const wchar_t* v) { c.SetValue(ParseInt(v)); }, L"current value"},
    {L"isstretchfore", [](CProgressUI& c, const wchar_t* v) { c.SetStretchForeImage(ParseBool(v)); },
     L"stretch the filled image instead of cutting it"},
};

// The filled length of `extent` pixels, in 64 bits so wide ranges cannot overflow.
int FilledLength(int extent, int minimum, int maximum, int value) {
    // An empty or inverted range, or a control without size, fills nothing; this early return also
    // keeps std::clamp's lower bound at or below its upper one.
    if (maximum <= minimum || extent <= 0) return 0;
    // A value outside the range counts as its nearest end, so the filled part never exceeds
    // `extent`.
    const int64_t clamped = std::clamp(value, minimum, maximum);
    // Example: extent 200, range 0..100 and value 25 give 200*25/100 = 50; value 150 clamps to 100
    // and gives 200; range -50..50 with value 0 gives 100.
    return static_cast<int>(extent * (clamped - minimum) / (static_cast<int64_t>(maximum) - minimum));
}

// Gives "left,top,right,bottom", the form of the dest and source parts of the modify string:
// (0,0,50,20) gives "0,0,50,20".
std::wstring RectText(const RECT& rc) {
    return std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) + L"," + std::to_wstring(rc.right) + L"," +
           std::to_wstring(rc.bottom);
}

}  // namespace

// The label's text is drawn on one line, centred both ways over the bar.
CProgressUI::CProgressUI() { m_uTextStyle = DT_SINGLELINE | DT_CENTER | DT_VCENTER; }

LPCTSTR CProgressUI::GetClass() const { return L"ProgressUI"; }

LPVOID CProgressUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Progress") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

bool CProgressUI::IsHorizontal() const { return m_bHorizontal; }

void CProgressUI::SetHorizontal(bool bHorizontal) {
    m_bHorizontal = bHorizontal;
    Invalidate();
}

bool CProgressUI::IsStretchForeImage() const { return m_bStretchForeImage; }

void CProgressUI::SetStretchForeImage(bool bStretch) {
    m_bStretchForeImage = bStretch;
    Invalidate();
}

int CProgressUI::GetMinValue() const { return m_nMin; }

void CProgressUI::SetMinValue(int nMin) {
    m_nMin = nMin;
    Invalidate();
}

int CProgressUI::GetMaxValue() const { return m_nMax; }

void CProgressUI::SetMaxValue(int nMax) {
    m_nMax = nMax;
    Invalidate();
}

int CProgressUI::GetValue() const { return m_nValue; }

void CProgressUI::SetValue(int nValue) {
    m_nValue = nValue;
    Invalidate();
}

CDuiString CProgressUI::GetForeImage() const { return m_sForeImage; }

void CProgressUI::SetForeImage(LPCTSTR pStrImage) {
    m_sForeImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

RECT CProgressUI::GetFilledRect() const {
    RECT filled = m_rcItem;
    if (m_bHorizontal) {
        filled.right = filled.left + FilledLength(m_rcItem.right - m_rcItem.left, m_nMin, m_nMax, m_nValue);
    } else {
        // A vertical bar grows up from the bottom edge: an item from top 10 to bottom 110 with 40
        // filled pixels gets top 70.
        filled.top = filled.bottom - FilledLength(m_rcItem.bottom - m_rcItem.top, m_nMin, m_nMax, m_nValue);
    }
    return filled;
}

void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Names found in the table are applied here; any other name goes to the label.
    if (!ApplyAttributeRow(kProgressAttributes, *this, pstrName, pstrValue)) CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CProgressUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CProgressUI", kProgressAttributes));
    CLabelUI::GetAttributeNames(classes);
}

// The fore image covers the filled part: stretched into it, or cut to the same part of the
// image (an image as large as the control shows its own filled part).
void CProgressUI::PaintStatusImage(HDC hDC) {
    RECT filled = GetFilledRect();
    // Nothing is drawn when the filled part is empty, such as with a value at the minimum.
    if (::IsRectEmpty(&filled)) return;
    ::OffsetRect(&filled, -m_rcItem.left, -m_rcItem.top);
    // The rectangle is now relative to the control: item (100,40,300,60) at value 25 of 0..100
    // fills (100,40,150,60) and gives dest='0,0,50,20'.
    std::wstring modify = L"dest='" + RectText(filled) + L"'";
    if (!m_bStretchForeImage) modify += L" source='" + RectText(filled) + L"'";
    DrawStateImage(hDC, m_sForeImage, modify.c_str());
}

}  // namespace DuiLib
