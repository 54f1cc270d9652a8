// CLabelUI: state, attributes and size; the painting is in UILabelPaint.cpp.
#include "toolkit/controls/UILabel.h"

#include <cwchar>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// A plain substring test, so the words may come in any order with any separators.
bool Contains(const wchar_t* text, const wchar_t* word) { return std::wcsstr(text, word) != nullptr; }

// Gives the table's lambdas write access to the label's effects through the public TextEffects
// accessor.
TLabelTextEffects& Fx(CLabelUI& label) { return label.TextEffects(); }

// Each row pairs an attribute name with a setter and a description. SetAttribute applies the
// matching row, and GetAttributeNames lists the rows under "CLabelUI".
const TAttributeRow<CLabelUI> kLabelAttributes[] = {
    {L"align", [](CLabelUI& c, const wchar_t* v) { c.SetHorizontalAlign(v); }, L"horizontal text alignment"},
    {L"valign", [](CLabelUI& c, const wchar_t* v) { c.SetVerticalAlign(v); }, L"vertical alignment, single line"},
    {L"endellipsis",
     [](CLabelUI& c, const wchar_t* v) {
         // The flag is cleared first, so a false value removes DT_END_ELLIPSIS and a true value
         // sets it exactly once.
         const UINT style = c.GetTextStyle() & ~static_cast<UINT>(DT_END_ELLIPSIS);
         c.SetTextStyle(ParseBool(v) ? style | DT_END_ELLIPSIS : style);
     },
     L"cut text ends in an ellipsis"},
    {L"font", [](CLabelUI& c, const wchar_t* v) { c.SetFont(ParseInt(v)); }, L"font number"},
    {L"textcolor", [](CLabelUI& c, const wchar_t* v) { c.SetTextColor(ParseColour(v)); }, L"text colour"},
    {L"disabledtextcolor", [](CLabelUI& c, const wchar_t* v) { c.SetDisabledTextColor(ParseColour(v)); },
     L"text colour while disabled"},
    {L"textpadding", [](CLabelUI& c, const wchar_t* v) { c.SetTextPadding(ParseRectValue(v)); },
     L"inner margins of the text"},
    {L"showhtml", [](CLabelUI& c, const wchar_t* v) { c.SetShowHtml(ParseBool(v)); }, L"formatted text"},
    {L"enabledeffect", [](CLabelUI& c, const wchar_t* v) { Fx(c).enabled = ParseBool(v); }, L"text effects on"},
    {L"rhaa", [](CLabelUI& c, const wchar_t* v) { Fx(c).renderingHint = ParseInt(v); }, L"rendering hint"},
    {L"transshadow", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadowTrans = ParseInt(v); },
     L"shadow transparency"},
    {L"transtext", [](CLabelUI& c, const wchar_t* v) { Fx(c).textTrans = ParseInt(v); }, L"text transparency"},
    {L"transshadow1", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadowTrans1 = ParseInt(v); },
     L"second shadow transparency"},
    {L"transtext1", [](CLabelUI& c, const wchar_t* v) { Fx(c).textTrans1 = ParseInt(v); },
     L"second text transparency"},
    {L"gradientangle", [](CLabelUI& c, const wchar_t* v) { Fx(c).gradientAngle = ParseInt(v); },
     L"angle of the text gradient"},
    {L"enabledstroke", [](CLabelUI& c, const wchar_t* v) { Fx(c).stroke = ParseBool(v); }, L"outlined text"},
    {L"enabledshadow", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadow = ParseBool(v); }, L"shadowed text"},
    {L"transstroke", [](CLabelUI& c, const wchar_t* v) { Fx(c).strokeTrans = ParseInt(v); },
     L"outline transparency"},
    {L"gradientlength", [](CLabelUI& c, const wchar_t* v) { Fx(c).gradientLength = ParseInt(v); },
     L"length of the text gradient"},
    {L"shadowoffset", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadowOffset = ParseSizeValue(v); },
     L"offset of the shadow"},
    {L"textcolor1", [](CLabelUI& c, const wchar_t* v) { Fx(c).textColor1 = ParseColour(v); },
     L"second text colour"},
    {L"textshadowcolora", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadowColorA = ParseColour(v); },
     L"shadow colour"},
    {L"textshadowcolorb", [](CLabelUI& c, const wchar_t* v) { Fx(c).shadowColorB = ParseColour(v); },
     L"second shadow colour"},
    {L"strokecolor", [](CLabelUI& c, const wchar_t* v) { Fx(c).strokeColor = ParseColour(v); },
     L"outline colour"},
};

}  // namespace

CLabelUI::CLabelUI() = default;

LPCTSTR CLabelUI::GetClass() const { return L"LabelUI"; }

LPVOID CLabelUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Label") == 0) return this;
    return CControlUI::GetInterface(pstrName);
}

UINT CLabelUI::GetTextStyle() const { return m_uTextStyle; }

// Every setter of a drawn property invalidates the control so that the next paint shows the
// change.
void CLabelUI::SetTextStyle(UINT uStyle) {
    m_uTextStyle = uStyle;
    Invalidate();
}

// The words apply in the order left, center, right, so the last of them wins; "left" and
// "right" also end the single-line mode "valign" sets ("center" keeps it).
void CLabelUI::SetHorizontalAlign(LPCTSTR pstrWords) {
    // A null value changes nothing. Words apply in the order left, center, right, so "left center"
    // ends as DT_CENTER without DT_SINGLELINE: "left" drops the single-line flag, and "center"
    // then replaces DT_LEFT but never restores that flag.
    if (!pstrWords) return;
    UINT style = m_uTextStyle;
    if (Contains(pstrWords, L"left")) style = (style & ~(DT_CENTER | DT_RIGHT | DT_SINGLELINE)) | DT_LEFT;
    if (Contains(pstrWords, L"center")) style = (style & ~(DT_LEFT | DT_RIGHT)) | DT_CENTER;
    if (Contains(pstrWords, L"right")) style = (style & ~(DT_LEFT | DT_CENTER | DT_SINGLELINE)) | DT_RIGHT;
    SetTextStyle(style);
}

void CLabelUI::SetVerticalAlign(LPCTSTR pstrWords) {
    if (!pstrWords) return;
    UINT style = m_uTextStyle;
    // Every vertical word also sets DT_SINGLELINE, because DrawText honours DT_VCENTER and
    // DT_BOTTOM only for single-line text. The words apply top, vcenter, bottom, so "top bottom"
    // ends as DT_BOTTOM.
    if (Contains(pstrWords, L"top")) style = (style & ~(DT_BOTTOM | DT_VCENTER)) | DT_TOP | DT_SINGLELINE;
    if (Contains(pstrWords, L"vcenter")) style = (style & ~(DT_TOP | DT_BOTTOM)) | DT_VCENTER | DT_SINGLELINE;
    if (Contains(pstrWords, L"bottom")) style = (style & ~(DT_TOP | DT_VCENTER)) | DT_BOTTOM | DT_SINGLELINE;
    SetTextStyle(style);
}

int CLabelUI::GetFont() const { return m_iFont; }

void CLabelUI::SetFont(int index) {
    m_iFont = index;
    Invalidate();
}

uint32_t CLabelUI::GetTextColor() const { return m_dwTextColor; }

void CLabelUI::SetTextColor(uint32_t dwTextColor) {
    m_dwTextColor = dwTextColor;
    Invalidate();
}

uint32_t CLabelUI::GetDisabledTextColor() const { return m_dwDisabledTextColor; }

void CLabelUI::SetDisabledTextColor(uint32_t dwTextColor) {
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}

RECT CLabelUI::GetTextPadding() const { return m_rcTextPadding; }

void CLabelUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}

bool CLabelUI::IsShowHtml() const { return m_bShowHtml; }

void CLabelUI::SetShowHtml(bool bShowHtml) {
    m_bShowHtml = bShowHtml;
    Invalidate();
}

const TLabelTextEffects& CLabelUI::GetTextEffects() const { return m_effects; }
// The mutable counterpart of GetTextEffects, used by the attribute table to set single effect
// fields.
TLabelTextEffects& CLabelUI::TextEffects() { return m_effects; }

SIZE CLabelUI::EstimateSize(SIZE szAvailable) {
    // A fixed height, or a control not yet attached to a manager, returns the fixed size
    // unchanged.
    if (m_cxyFixed.cy != 0 || !m_pManager) return m_cxyFixed;
    const TFontInfo* font = m_pManager->GetFontInfoOrDefault(m_iFont);
    // With no font info the line height is 0, leaving only the 4-pixel allowance and the margins.
    const int lineHeight = font ? static_cast<int>(font->tm.tmHeight) : 0;
    // The width stays the fixed one (0 when unset). For example, a 16-pixel font with top and
    // bottom margins of 2 gives a height of 16 + 4 + 2 + 2 = 24.
    return SIZE{m_cxyFixed.cx, lineHeight + 4 + m_rcTextPadding.top + m_rcTextPadding.bottom};
}

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Names not in the label's table fall through to the base control's attributes.
    if (!ApplyAttributeRow(kLabelAttributes, *this, pstrName, pstrValue)) CControlUI::SetAttribute(pstrName, pstrValue);
}

void CLabelUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    // The label's own names come before the base control's.
    classes.push_back(AttributeNamesOf(L"CLabelUI", kLabelAttributes));
    CControlUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
