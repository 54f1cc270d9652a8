// CEditUI: attributes, the painted look, and opening and closing the native edit window.
#include "toolkit/controls/UIEdit.h"

#include <cwchar>

#include "toolkit/controls/UIEditWnd.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIHotState.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Each row holds an attribute name, the setter it calls with the raw value, and a description.
// SetAttribute tries these rows first and passes unknown names on to the label.
const TAttributeRow<CEditUI> kEditAttributes[] = {
    {L"readonly", [](CEditUI& c, const wchar_t* v) { c.SetReadOnly(ParseBool(v)); }, L"read-only"},
    {L"numberonly", [](CEditUI& c, const wchar_t* v) { c.SetNumberOnly(ParseBool(v)); }, L"digits only"},
    {L"password", [](CEditUI& c, const wchar_t* v) { c.SetPasswordMode(ParseBool(v)); }, L"password mode"},
    {L"maxchar", [](CEditUI& c, const wchar_t* v) { c.SetMaxChar(static_cast<UINT>(ParseInt(v))); },
     L"longest text in characters"},
    {L"normalimage", [](CEditUI& c, const wchar_t* v) { c.SetNormalImage(v); }, L"image in the normal state"},
    {L"hotimage", [](CEditUI& c, const wchar_t* v) { c.SetHotImage(v); }, L"image under the mouse"},
    {L"focusedimage", [](CEditUI& c, const wchar_t* v) { c.SetFocusedImage(v); }, L"image while focused"},
    {L"disabledimage", [](CEditUI& c, const wchar_t* v) { c.SetDisabledImage(v); }, L"image while disabled"},
    {L"nativebkcolor", [](CEditUI& c, const wchar_t* v) { c.SetNativeEditBkColor(ParseColour(v)); },
     L"background of the native edit window"},
};

// A null value clears the image; the repaint makes the change show even when the control is in
// another state.
void SetImage(CControlUI& control, CDuiString& member, LPCTSTR value) {
    member = value ? value : L"";
    control.Invalidate();
}

}  // namespace

CEditUI::CEditUI() {
    // Default padding is 4 on the left and right and 3 on the top and bottom; GetNativeEditRect
    // starts from the padded text rectangle.
    m_rcTextPadding = RECT{4, 3, 4, 3};
    m_dwBackColor = 0xFFFFFFFF;
}

LPCTSTR CEditUI::GetClass() const { return L"EditUI"; }

LPVOID CEditUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Edit") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CEditUI::GetControlFlags() const {
    // A disabled box returns no flags, so tabbing skips it and it does not set the I-beam cursor.
    UINT flags = 0;
    if (IsEnabled()) flags |= UIFLAG_TABSTOP | UIFLAG_SETCURSOR;
    return flags;
}

void CEditUI::SetText(LPCTSTR pstrText) {
    CLabelUI::SetText(pstrText);
    // While editing, the native window shows the new text too, so it and m_sText stay the same.
    if (m_popup.IsOpen()) ::SetWindowTextW(m_popup.GetHWND(), m_sText.c_str());
}

void CEditUI::SetEnabled(bool bEnable) {
    CLabelUI::SetEnabled(bEnable);
    if (bEnable) return;
    // The hot state is cleared so that the box does not come back drawn hot after being enabled
    // again.
    m_uButtonState = 0;
    EndEditing();
}

void CEditUI::SetVisible(bool bVisible) {
    CLabelUI::SetVisible(bVisible);
    if (!IsVisible()) EndEditing();
}

void CEditUI::SetInternVisible(bool bVisible) {
    CLabelUI::SetInternVisible(bVisible);
    if (!IsVisible()) EndEditing();
}

void CEditUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // An open edit window follows the box, placed on the vertically centred line rectangle rather
    // than the whole control.
    CLabelUI::SetPos(rc, bNeedInvalidate);
    if (!m_popup.IsOpen()) return;
    const RECT edit = GetNativeEditRect();
    ::SetWindowPos(m_popup.GetHWND(), nullptr, edit.left, edit.top, edit.right - edit.left,
                   edit.bottom - edit.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT CEditUI::GetMaxChar() const { return m_uMaxChar; }

void CEditUI::SetMaxChar(UINT uMax) {
    m_uMaxChar = uMax;
    // An open edit window gets the new limit at once; otherwise only the stored value changes.
    if (m_popup.IsOpen()) m_popup.Get()->SendMessage(EM_LIMITTEXT, m_uMaxChar);
}

bool CEditUI::IsReadOnly() const { return m_bReadOnly; }

void CEditUI::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    if (m_popup.IsOpen()) m_popup.Get()->SendMessage(EM_SETREADONLY, m_bReadOnly ? TRUE : FALSE);
    Invalidate();
}

bool CEditUI::IsPasswordMode() const { return m_bPasswordMode; }

void CEditUI::SetPasswordMode(bool bPasswordMode) {
    // This changes only the painted text through DisplayText; no message goes to an open edit
    // window.
    m_bPasswordMode = bPasswordMode;
    Invalidate();
}

wchar_t CEditUI::GetPasswordChar() const { return m_cPasswordChar; }

void CEditUI::SetPasswordChar(wchar_t cPasswordChar) {
    m_cPasswordChar = cPasswordChar;
    if (m_popup.IsOpen()) m_popup.Get()->SendMessage(EM_SETPASSWORDCHAR, m_cPasswordChar);
    Invalidate();
}

// Digits-only mode is kept as the ES_NUMBER bit of the stored window styles, not as a separate
// flag.
bool CEditUI::IsNumberOnly() const { return (m_iWindowStyls & ES_NUMBER) != 0; }

void CEditUI::SetNumberOnly(bool bNumberOnly) {
    // Only the stored style bits change; no message is sent to an open edit window.
    m_iWindowStyls = bNumberOnly ? (m_iWindowStyls | ES_NUMBER) : (m_iWindowStyls & ~ES_NUMBER);
}

int CEditUI::GetWindowStyls() const { return m_iWindowStyls; }

CDuiString CEditUI::GetNormalImage() const { return m_sNormalImage; }
void CEditUI::SetNormalImage(LPCTSTR pStrImage) { SetImage(*this, m_sNormalImage, pStrImage); }
CDuiString CEditUI::GetHotImage() const { return m_sHotImage; }
void CEditUI::SetHotImage(LPCTSTR pStrImage) { SetImage(*this, m_sHotImage, pStrImage); }
CDuiString CEditUI::GetFocusedImage() const { return m_sFocusedImage; }
void CEditUI::SetFocusedImage(LPCTSTR pStrImage) { SetImage(*this, m_sFocusedImage, pStrImage); }
CDuiString CEditUI::GetDisabledImage() const { return m_sDisabledImage; }
void CEditUI::SetDisabledImage(LPCTSTR pStrImage) { SetImage(*this, m_sDisabledImage, pStrImage); }

uint32_t CEditUI::GetNativeEditBkColor() const { return m_dwEditbkColor; }
void CEditUI::SetNativeEditBkColor(uint32_t dwBkColor) { m_dwEditbkColor = dwBkColor; }

HWND CEditUI::GetNativeWindow() const { return m_popup.GetHWND(); }

RECT CEditUI::GetNativeEditRect() const {
    // The native window is one line high and centred in the text rectangle. For a text rectangle
    // from 10 to 40 and a 16-pixel line, top becomes 10 + (30 - 16) / 2 = 17 and bottom becomes
    // 33. With no font, or a rectangle no taller than the line, the rectangle is returned
    // unchanged.
    RECT rc = TextRect();
    const TFontInfo* font = m_pManager ? m_pManager->GetFontInfoOrDefault(m_iFont) : nullptr;
    const int lineHeight = font ? static_cast<int>(font->tm.tmHeight) : 0;
    if (lineHeight > 0 && rc.bottom - rc.top > lineHeight) {
        rc.top += (rc.bottom - rc.top - lineHeight) / 2;
        rc.bottom = rc.top + lineHeight;
    }
    return rc;
}

// OpenEditWindow takes the new window from here and hands it to the popup link, which calls Init.
CEditWnd* CEditUI::CreateEditWindow() { return new CEditWnd; }

// A window whose close is still pending (the click that reopens it took its focus first)
// gets the focus back and stays.
void CEditUI::OpenEditWindow() {
    if (m_popup.IsOpen()) {
        ::SetFocus(m_popup.GetHWND());
        return;
    }
    // Without a paint window there is nothing to parent the native window, so editing does not
    // start.
    if (!m_pManager || !m_pManager->GetPaintWindow()) return;
    m_popup.Open(CreateEditWindow(), *this, [this](CEditWnd& window) { return window.Init(this); });
}

void CEditUI::EndEditing() {
    // This is the same order as in the date control: first clear the control focus, then check
    // again, because the window may already have closed.
    if (!m_popup.IsOpen()) return;
    const HWND native = m_popup.GetHWND();
    if (m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
    if (!m_popup.IsOpen()) return;
    // Clearing the control focus leaves the native focus where it is: move it, and the box
    // closes itself as it does whenever it loses the focus.
    if (::GetFocus() == native && m_pManager && m_pManager->GetPaintWindow()) {
        ::SetFocus(m_pManager->GetPaintWindow());
    } else {
        ::PostMessageW(native, WM_CLOSE, 0, 0);
    }
}

// The caret goes where the box was clicked.
void CEditUI::PlaceCaret(POINT ptMouse) {
    if (!m_popup.IsOpen()) return;
    const RECT edit = GetNativeEditRect();
    // The click is turned into coordinates relative to the edit window. With the edit rectangle at
    // (104, 33), a click at (120, 40) becomes (16, 7). The low word of the answer is the character
    // index, and an empty selection there places the caret.
    const LPARAM point = MAKELPARAM(ptMouse.x - edit.left, ptMouse.y - edit.top);
    const LRESULT hit = m_popup.Get()->SendMessage(EM_CHARFROMPOS, 0, point);
    const WPARAM index = LOWORD(hit);
    m_popup.Get()->SendMessage(EM_SETSEL, index, static_cast<LPARAM>(index));
}

// Focus opens the native window; a click (or double click) focuses the box or opens the
// window again if it closed, and places the caret. The box takes its mouse events itself.
void CEditUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        if (!IsEnabled()) break;
        ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
        return;
    case UIEVENT_SETFOCUS:
        CLabelUI::DoEvent(event);
        if (IsEnabled()) OpenEditWindow();
        return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
    case UIEVENT_RBUTTONDOWN:
        if (!IsEnabled()) return;
        // Capture by the paint manager is dropped before the focus goes to the native window, so
        // the press is not kept by this control.
        if (m_pManager) m_pManager->ReleaseCapture();
        if (IsFocused()) {
            OpenEditWindow();
        } else {
            SetFocus();  // the focus event opens the window
        }
        PlaceCaret(event.ptMouse);
        return;
    case UIEVENT_MOUSEMOVE:
    // Moves and releases are taken without passing them to the label; the native window handles
    // its own mouse input.
    case UIEVENT_BUTTONUP:
        return;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        // Entering and leaving only update m_uButtonState, which PaintStatusImage reads for the
        // hot image.
        TrackHotState(*this, event, m_uButtonState);
        return;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Rows in kEditAttributes come first; any other name goes to the label's attributes.
    if (!ApplyAttributeRow(kEditAttributes, *this, pstrName, pstrValue)) CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CEditUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CEditUI", kEditAttributes));
    CLabelUI::GetAttributeNames(classes);
}

void CEditUI::PaintStatusImage(HDC hDC) {
    // The order of precedence is disabled, then focused, then hot.
    CDuiString* stateImage = nullptr;
    if (!IsEnabled()) {
        stateImage = &m_sDisabledImage;
    } else if (IsFocused()) {
        stateImage = &m_sFocusedImage;
    } else if (m_uButtonState & UISTATE_HOT) {
        stateImage = &m_sHotImage;
    }
    // An empty state image, or one that fails to draw, falls back to the normal image.
    if (stateImage && DrawStateImage(hDC, *stateImage)) return;
    DrawStateImage(hDC, m_sNormalImage);
}

CDuiString CEditUI::DisplayText() const {
    if (!m_bPasswordMode) return GetText();
    // One password character is shown per character of the text: "abc" is painted as three copies
    // of m_cPasswordChar.
    return CDuiString(GetText().size(), m_cPasswordChar);
}

}  // namespace DuiLib
