// CRichEditUI: attributes, the text API and keeping the native window placed, shown and
// formatted like the control.
#include "toolkit/controls/UIRichEdit.h"

#include <richedit.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Searches the value for each word, so "center" wins when both words appear; a value with neither,
// the empty one included, gives DT_LEFT.
UINT ParseAlign(const wchar_t* value) {
    if (std::wcsstr(value, L"center")) return DT_CENTER;
    if (std::wcsstr(value, L"right")) return DT_RIGHT;
    return DT_LEFT;
}

// Only "textcolor" passes its value through here, so leading spaces and tabs never reach
// ParseColour.
const wchar_t* SkipBlanks(const wchar_t* value) {
    while (*value == L' ' || *value == L'\t') ++value;
    return value;
}

// The scroll rows, "rich" and "multiline" only change stored flags, which the native window reads
// when it is created; "align", "font" and "textcolor" reformat an existing native window at once.
const TAttributeRow<CRichEditUI> kRichEditAttributes[] = {
    {L"vscrollbar", [](CRichEditUI& c, const wchar_t* v) { c.SetScrollStyle(WS_VSCROLL, ParseBool(v)); },
     L"vertical scroll bar"},
    {L"hscrollbar", [](CRichEditUI& c, const wchar_t* v) { c.SetScrollStyle(WS_HSCROLL, ParseBool(v)); },
     L"horizontal scroll bar"},
    {L"autovscroll", [](CRichEditUI& c, const wchar_t* v) { c.SetScrollStyle(ES_AUTOVSCROLL, ParseBool(v)); },
     L"scroll vertically while typing"},
    {L"autohscroll", [](CRichEditUI& c, const wchar_t* v) { c.SetScrollStyle(ES_AUTOHSCROLL, ParseBool(v)); },
     L"scroll horizontally while typing"},
    {L"wanttab", [](CRichEditUI& c, const wchar_t* v) { c.SetWantTab(ParseBool(v)); }, L"Tab is typed"},
    {L"wantreturn", [](CRichEditUI& c, const wchar_t* v) { c.SetWantReturn(ParseBool(v)); }, L"Enter is typed"},
    {L"wantctrlreturn", [](CRichEditUI& c, const wchar_t* v) { c.SetWantCtrlReturn(ParseBool(v)); },
     L"Ctrl+Enter is typed"},
    {L"rich", [](CRichEditUI& c, const wchar_t* v) { c.SetRich(ParseBool(v)); }, L"rich instead of plain text"},
    {L"multiline", [](CRichEditUI& c, const wchar_t* v) { c.SetMultiLine(ParseBool(v)); }, L"several lines"},
    {L"readonly", [](CRichEditUI& c, const wchar_t* v) { c.SetReadOnly(ParseBool(v)); }, L"read-only"},
    {L"password", [](CRichEditUI& c, const wchar_t* v) { c.SetPasswordMode(ParseBool(v)); }, L"password mode"},
    {L"align", [](CRichEditUI& c, const wchar_t* v) { c.SetTextAlign(ParseAlign(v)); }, L"paragraph alignment"},
    {L"font", [](CRichEditUI& c, const wchar_t* v) { c.SetFont(ParseInt(v)); }, L"font number"},
    {L"textcolor", [](CRichEditUI& c, const wchar_t* v) { c.SetTextColor(ParseColour(SkipBlanks(v))); },
     L"text colour"},
};

// Keeps red, green and blue in COLORREF order and drops the alpha byte: 0xFF336699 gives RGB(0x33,
// 0x66, 0x99).
COLORREF ToColorRef(uint32_t argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// Only an exact DT_CENTER or DT_RIGHT maps to its paragraph alignment; any other value, combined
// flags included, aligns left.
WORD ToParaAlignment(UINT align) {
    if (align == DT_CENTER) return PFA_CENTER;
    if (align == DT_RIGHT) return PFA_RIGHT;
    return PFA_LEFT;
}

}  // namespace

CRichEditUI::CRichEditUI() = default;

// The native window goes with the control, whose TxSendMessage its subclassed procedure calls.
CRichEditUI::~CRichEditUI() { DestroyNativeWindow(); }

LPCTSTR CRichEditUI::GetClass() const { return L"RichEditUI"; }

LPVOID CRichEditUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"RichEdit") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CRichEditUI::GetControlFlags() const {
    UINT flags = 0;
    // A disabled box is skipped by Tab navigation; with "wanttab" Tab is typed into the box
    // instead of moving the focus.
    if (IsEnabled()) flags |= UIFLAG_TABSTOP;
    if (m_bWantTab) flags |= UIFLAG_WANTTAB;
    return flags;
}

// A control is initialised before its first layout: the native window waits for a
// width. The rich edit library wraps the text it is given at once, and a long line
// wrapped to no width at all, one character a line, takes time that grows with the
// square of its length (10,000 characters: 17 s against 0.4 s at 300 pixels under Wine).
void CRichEditUI::DoInit() {
    CContainerUI::DoInit();
    if (m_rcItem.right > m_rcItem.left) CreateNativeWindow();
}

void CRichEditUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CContainerUI::SetPos(rc, bNeedInvalidate);
    // Creation waits until a manager and a positive width both exist; a layout that gives no width
    // keeps deferring it.
    if (!m_hwndNative && m_pManager && m_rcItem.right > m_rcItem.left) {
        CreateNativeWindow();
        // Focused before it had a window: the keys go there from now on.
        if (m_hwndNative && m_pManager->GetFocus() == this && IsVisible() && IsEnabled()) ::SetFocus(m_hwndNative);
        return;
    }
    // Once created, each layout moves and sizes the window over the control's rectangle, leaving
    // its z-order and the activation as they are.
    if (!m_hwndNative) return;
    ::SetWindowPos(m_hwndNative, nullptr, m_rcItem.left, m_rcItem.top, m_rcItem.right - m_rcItem.left,
                   m_rcItem.bottom - m_rcItem.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CRichEditUI::SetVisible(bool bVisible) {
    CContainerUI::SetVisible(bVisible);
    // Both visibility setters end here, so a change of the control's own flag or of a parent's
    // reaches the native window.
    UpdateNativeVisibility();
}

void CRichEditUI::SetInternVisible(bool bVisible) {
    CContainerUI::SetInternVisible(bVisible);
    UpdateNativeVisibility();
}

void CRichEditUI::UpdateNativeVisibility() {
    // IsVisible is read after the base setter ran; SW_SHOWNOACTIVATE shows the box without
    // activating it.
    if (m_hwndNative) ::ShowWindow(m_hwndNative, IsVisible() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CRichEditUI::SetEnabled(bool bEnable) {
    CContainerUI::SetEnabled(bEnable);
    // Mirrors IsEnabled as the base leaves it rather than the argument.
    if (m_hwndNative) ::EnableWindow(m_hwndNative, IsEnabled() ? TRUE : FALSE);
}

// The manager's SetFocus moves the keyboard focus to its own window; the keys belong to
// the native window.
void CRichEditUI::SetFocus() {
    CContainerUI::SetFocus();
    if (m_hwndNative && IsVisible() && IsEnabled()) ::SetFocus(m_hwndNative);
}

void CRichEditUI::DoEvent(TEventUI& event) {
    // Focus given through the manager moves the keys to the native window; the check skips the
    // call when it already has them.
    if (event.Type == UIEVENT_SETFOCUS && m_hwndNative && ::GetFocus() != m_hwndNative) ::SetFocus(m_hwndNative);
    CContainerUI::DoEvent(event);
}

void CRichEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Table names are stored here and any other name goes straight to the container.
    if (!ApplyAttributeRow(kRichEditAttributes, *this, pstrName, pstrValue)) {
        CContainerUI::SetAttribute(pstrName, pstrValue);
        return;
    }
    // The container shows its own scroll bar for these names as well.
    if (std::wcscmp(pstrName, L"vscrollbar") == 0 || std::wcscmp(pstrName, L"hscrollbar") == 0) {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

void CRichEditUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CRichEditUI", kRichEditAttributes));
    CContainerUI::GetAttributeNames(classes);
}

CDuiString CRichEditUI::GetText() const {
    if (!m_hwndNative) return m_sText;
    // The buffer holds the length plus a terminator; WM_GETTEXT is given that full size and
    // returns the characters copied without the terminator, a negative result counting as none.
    const int length = static_cast<int>(CallNative(WM_GETTEXTLENGTH));
    std::vector<wchar_t> buffer(static_cast<size_t>(std::max(length, 0)) + 1, L'\0');
    const LRESULT copied = CallNative(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return CDuiString(buffer.data(), static_cast<size_t>(std::max<LRESULT>(copied, 0)));
}

void CRichEditUI::SetText(LPCTSTR pstrText) {
    m_sText = pstrText ? pstrText : L"";
    // The stored copy is kept as well as the native window's.
    if (m_hwndNative) CallNative(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_sText.c_str()));
}

void CRichEditUI::AppendText(LPCTSTR pstrText, bool bCanUndo) {
    if (!m_hwndNative) {
        // Without a native window the text collects in m_sText, which GetText returns until a
        // window exists.
        m_sText += pstrText ? pstrText : L"";
        return;
    }
    CallNative(EM_SETSEL, static_cast<WPARAM>(-1), -1);
    // EM_REPLACESEL's wParam says whether the inserted text can be undone.
    CallNative(EM_REPLACESEL, bCanUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(pstrText ? pstrText : L""));
}

long CRichEditUI::GetTextLength(DWORD dwFlags) const {
    GETTEXTLENGTHEX query{dwFlags, 1200};  // 1200: UTF-16
    return static_cast<long>(CallNative(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query)));
}

void CRichEditUI::SetSel(long nStartChar, long nEndChar) {
    CallNative(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
}

int CRichEditUI::GetLineCount() const { return static_cast<int>(CallNative(EM_GETLINECOUNT)); }

CDuiString CRichEditUI::GetLine(int nIndex, int nMaxLength) const {
    // No native window, a negative index or a non-positive length gives an empty string.
    if (!m_hwndNative || nMaxLength <= 0 || nIndex < 0) return CDuiString();
    // EM_GETLINE reads the buffer size from its first word and copies no terminator.
    const int size = std::min(nMaxLength, 0xFFFF);
    // Example: nMaxLength 100000 is cut to 65535, the most the first word can hold; the copied
    // count is clamped to that size before the string is built from it.
    std::vector<wchar_t> buffer(static_cast<size_t>(size) + 1, L'\0');
    buffer[0] = static_cast<wchar_t>(size);
    const LRESULT copied = CallNative(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    return CDuiString(buffer.data(), static_cast<size_t>(std::clamp<LRESULT>(copied, 0, size)));
}

void CRichEditUI::LineScroll(int nLines, int nChars) {
    // EM_LINESCROLL takes the character count in wParam and the line count in lParam, the reverse
    // of this method's parameter order.
    CallNative(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}

HWND CRichEditUI::GetNativeWindow() const { return m_hwndNative; }

bool CRichEditUI::IsWantTab() const { return m_bWantTab; }
void CRichEditUI::SetWantTab(bool bWantTab) { m_bWantTab = bWantTab; }
bool CRichEditUI::IsWantReturn() const { return m_bWantReturn; }
void CRichEditUI::SetWantReturn(bool bWantReturn) { m_bWantReturn = bWantReturn; }
bool CRichEditUI::IsWantCtrlReturn() const { return m_bWantCtrlReturn; }
void CRichEditUI::SetWantCtrlReturn(bool bWantCtrlReturn) { m_bWantCtrlReturn = bWantCtrlReturn; }
bool CRichEditUI::IsRich() const { return m_bRich; }
void CRichEditUI::SetRich(bool bRich) { m_bRich = bRich; }
bool CRichEditUI::IsMultiLine() const { return m_bMultiLine; }
void CRichEditUI::SetMultiLine(bool bMultiLine) { m_bMultiLine = bMultiLine; }
bool CRichEditUI::IsReadOnly() const { return m_bReadOnly; }

void CRichEditUI::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    // The flag is stored as well as sent, so IsReadOnly answers from the control.
    CallNative(EM_SETREADONLY, bReadOnly ? TRUE : FALSE);
}

bool CRichEditUI::IsPasswordMode() const { return m_bPassword; }

void CRichEditUI::SetPasswordMode(bool bPassword) {
    m_bPassword = bPassword;
    // An asterisk masks every typed character; 0 turns the mask off.
    CallNative(EM_SETPASSWORDCHAR, bPassword ? L'*' : 0);
}

UINT CRichEditUI::GetTextAlign() const { return m_uTextAlign; }

void CRichEditUI::SetTextAlign(UINT uAlign) {
    m_uTextAlign = uAlign;
    // ApplyNativeFormat resends font, colour and alignment together; without a native window or
    // manager only the stored value changes.
    ApplyNativeFormat();
}

int CRichEditUI::GetFont() const { return m_iFont; }

void CRichEditUI::SetFont(int index) {
    m_iFont = index;
    ApplyNativeFormat();
}

uint32_t CRichEditUI::GetTextColor() const { return m_dwTextColor; }

void CRichEditUI::SetTextColor(uint32_t dwTextColor) {
    m_dwTextColor = dwTextColor;
    ApplyNativeFormat();
}

DWORD CRichEditUI::GetScrollStyles() const { return m_dwScrollStyles; }

void CRichEditUI::SetScrollStyle(DWORD dwStyle, bool bOn) {
    // Example: "vscrollbar" true on the default ES_AUTOVSCROLL gives ES_AUTOVSCROLL | WS_VSCROLL |
    // ES_DISABLENOSCROLL; "vscrollbar" false then clears WS_VSCROLL and, with no bar left,
    // ES_DISABLENOSCROLL too.
    m_dwScrollStyles = bOn ? (m_dwScrollStyles | dwStyle) : (m_dwScrollStyles & ~dwStyle);
    // A bar asked for by name stays when the text does not need it.
    m_dwScrollStyles &= ~static_cast<DWORD>(ES_DISABLENOSCROLL);
    if (m_dwScrollStyles & (WS_VSCROLL | WS_HSCROLL)) m_dwScrollStyles |= ES_DISABLENOSCROLL;
}

// Font, colour and alignment of the whole text and of text typed later.
void CRichEditUI::ApplyNativeFormat() {
    // The font comes from the manager, so nothing is sent without one.
    if (!m_hwndNative || !m_pManager) return;
    // The manager gives the font for the stored index; lParam TRUE asks the window to redraw.
    CallNative(WM_SETFONT, reinterpret_cast<WPARAM>(m_pManager->GetFont(m_iFont)), TRUE);
    CHARFORMAT2W chars{};
    chars.cbSize = sizeof(chars);
    // Only the colour is set, so other character attributes stay as they are.
    chars.dwMask = CFM_COLOR;
    chars.crTextColor = ToColorRef(m_dwTextColor);
    // SCF_DEFAULT colours text typed later and SCF_ALL the text already there; both calls are
    // needed for the whole box.
    CallNative(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&chars));
    CallNative(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&chars));
    PARAFORMAT2 para{};
    para.cbSize = sizeof(para);
    para.dwMask = PFM_ALIGNMENT;
    para.wAlignment = ToParaAlignment(m_uTextAlign);
    CallNative(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&para));
}

}  // namespace DuiLib
