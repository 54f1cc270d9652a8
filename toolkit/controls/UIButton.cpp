// CButtonUI: pressing, activation, state images and colours.
#include "toolkit/controls/UIButton.h"

#include <cwchar>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIHotState.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// Each row maps a markup name to a setter. Colours go through ParseColour and the flag through
// ParseBool. SetAttribute hands names not found here to the label.
const TAttributeRow<CButtonUI> kButtonAttributes[] = {
    {L"normalimage", [](CButtonUI& c, const wchar_t* v) { c.SetNormalImage(v); }, L"image in the normal state"},
    {L"hotimage", [](CButtonUI& c, const wchar_t* v) { c.SetHotImage(v); }, L"image under the mouse"},
    {L"pushedimage", [](CButtonUI& c, const wchar_t* v) { c.SetPushedImage(v); }, L"image while pressed"},
    {L"focusedimage", [](CButtonUI& c, const wchar_t* v) { c.SetFocusedImage(v); }, L"image while focused"},
    {L"disabledimage", [](CButtonUI& c, const wchar_t* v) { c.SetDisabledImage(v); }, L"image while disabled"},
    {L"foreimage", [](CButtonUI& c, const wchar_t* v) { c.SetForeImage(v); }, L"foreground image"},
    {L"hotforeimage", [](CButtonUI& c, const wchar_t* v) { c.SetHotForeImage(v); },
     L"foreground image under the mouse"},
    {L"hotbkcolor", [](CButtonUI& c, const wchar_t* v) { c.SetHotBkColor(ParseColour(v)); },
     L"background under the mouse"},
    {L"hottextcolor", [](CButtonUI& c, const wchar_t* v) { c.SetHotTextColor(ParseColour(v)); },
     L"text colour under the mouse"},
    {L"pushedtextcolor", [](CButtonUI& c, const wchar_t* v) { c.SetPushedTextColor(ParseColour(v)); },
     L"text colour while pressed"},
    {L"focusedtextcolor", [](CButtonUI& c, const wchar_t* v) { c.SetFocusedTextColor(ParseColour(v)); },
     L"text colour while focused"},
    {L"dbclicknotify", [](CButtonUI& c, const wchar_t* v) { c.SetDbClickNotify(ParseBool(v)); },
     L"a double click reports \"dbclick\" instead of pressing"},
};

// A null value is stored as an empty string. Invalidating makes the next paint pick up the new
// image.
void SetImage(CControlUI& control, CDuiString& member, LPCTSTR value) {
    member = value ? value : L"";
    control.Invalidate();
}

// A zero colour counts as unset wherever the colours are read for painting.
void SetColor(CControlUI& control, uint32_t& member, uint32_t value) {
    member = value;
    control.Invalidate();
}

}  // namespace

// Button text defaults to one line, centred both horizontally and vertically.
CButtonUI::CButtonUI() { m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER; }

LPCTSTR CButtonUI::GetClass() const { return L"ButtonUI"; }

LPVOID CButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Button") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CButtonUI::GetControlFlags() const {
    // The cursor flag is always set, so UIEVENT_SETCURSOR reaches HandleMouse. The button is a tab
    // stop only while both keyboard input and the control are enabled.
    UINT flags = UIFLAG_SETCURSOR;
    if (IsKeyboardEnabled() && IsEnabled()) flags |= UIFLAG_TABSTOP;
    return flags;
}

bool CButtonUI::Activate() {
    // The label's Activate decides whether the button may act. "click" is sent only when it agrees
    // and a manager is attached.
    if (!CLabelUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, L"click");
    return true;
}

void CButtonUI::SetEnabled(bool bEnable) {
    CLabelUI::SetEnabled(bEnable);
    // Dropping hot, pushed and capture on disable keeps a button that is enabled later from
    // showing as pressed or activating on a stale release.
    if (!bEnable) m_uButtonState &= ~(UISTATE_HOT | UISTATE_PUSHED | UISTATE_CAPTURED);
}

UINT CButtonUI::GetButtonState() const { return m_uButtonState; }

CDuiString CButtonUI::GetNormalImage() const { return m_sNormalImage; }
void CButtonUI::SetNormalImage(LPCTSTR pStrImage) { SetImage(*this, m_sNormalImage, pStrImage); }
CDuiString CButtonUI::GetHotImage() const { return m_sHotImage; }
void CButtonUI::SetHotImage(LPCTSTR pStrImage) { SetImage(*this, m_sHotImage, pStrImage); }
CDuiString CButtonUI::GetPushedImage() const { return m_sPushedImage; }
void CButtonUI::SetPushedImage(LPCTSTR pStrImage) { SetImage(*this, m_sPushedImage, pStrImage); }
CDuiString CButtonUI::GetFocusedImage() const { return m_sFocusedImage; }
void CButtonUI::SetFocusedImage(LPCTSTR pStrImage) { SetImage(*this, m_sFocusedImage, pStrImage); }
CDuiString CButtonUI::GetDisabledImage() const { return m_sDisabledImage; }
void CButtonUI::SetDisabledImage(LPCTSTR pStrImage) { SetImage(*this, m_sDisabledImage, pStrImage); }
CDuiString CButtonUI::GetForeImage() const { return m_sForeImage; }
void CButtonUI::SetForeImage(LPCTSTR pStrImage) { SetImage(*this, m_sForeImage, pStrImage); }
CDuiString CButtonUI::GetHotForeImage() const { return m_sHotForeImage; }
void CButtonUI::SetHotForeImage(LPCTSTR pStrImage) { SetImage(*this, m_sHotForeImage, pStrImage); }
bool CButtonUI::IsDbClickNotify() const { return m_bDbClickNotify; }
void CButtonUI::SetDbClickNotify(bool bNotify) { m_bDbClickNotify = bNotify; }
uint32_t CButtonUI::GetHotBkColor() const { return m_dwHotBkColor; }
void CButtonUI::SetHotBkColor(uint32_t dwColor) { SetColor(*this, m_dwHotBkColor, dwColor); }
uint32_t CButtonUI::GetHotTextColor() const { return m_dwHotTextColor; }
void CButtonUI::SetHotTextColor(uint32_t dwColor) { SetColor(*this, m_dwHotTextColor, dwColor); }
uint32_t CButtonUI::GetPushedTextColor() const { return m_dwPushedTextColor; }
void CButtonUI::SetPushedTextColor(uint32_t dwColor) { SetColor(*this, m_dwPushedTextColor, dwColor); }
uint32_t CButtonUI::GetFocusedTextColor() const { return m_dwFocusedTextColor; }
void CButtonUI::SetFocusedTextColor(uint32_t dwColor) { SetColor(*this, m_dwFocusedTextColor, dwColor); }

// Press and release over the button activate it; a double click counts as a press, so it
// never reaches the parent as "dbclick", unless the button reports double clicks (then it
// goes the label's way: "dbclick" from the button, then up the tree). True when the event
// was the button's.
bool CButtonUI::HandleMouse(TEventUI& event) {
    const bool inside = ::PtInRect(&m_rcItem, event.ptMouse) != FALSE;
    switch (event.Type) {
    // With double-click reporting on, the event goes back to DoEvent and on to the label;
    // otherwise it is treated as a second press.
    case UIEVENT_DBLCLICK:
        if (m_bDbClickNotify) return false;
        [[fallthrough]];
    // The press takes effect only inside an enabled button, but the event is claimed either way,
    // so the label never sees it.
    case UIEVENT_BUTTONDOWN:
        if (inside && IsEnabled()) {
            m_uButtonState |= UISTATE_PUSHED | UISTATE_CAPTURED;
            Invalidate();
        }
        return true;
    case UIEVENT_MOUSEMOVE:
        // While captured, the pushed look follows the pointer: dragging out shows the unpushed
        // image, and dragging back in shows the pushed one again.
        if (m_uButtonState & UISTATE_CAPTURED) {
            m_uButtonState = inside ? (m_uButtonState | UISTATE_PUSHED) : (m_uButtonState & ~UISTATE_PUSHED);
            Invalidate();
        }
        return true;
    case UIEVENT_BUTTONUP:
        // A release without capture (the press began elsewhere) does nothing. With capture, the
        // button activates only when released inside.
        if (m_uButtonState & UISTATE_CAPTURED) {
            m_uButtonState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
            Invalidate();
            if (inside) Activate();  // last: the handler may disable or remove the button
        }
        return true;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        // TrackHotState keeps the hot bit of m_uButtonState in step with the mouse.
        TrackHotState(*this, event, m_uButtonState);
        return true;
    case UIEVENT_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return true;
    default:
        return false;
    }
}

void CButtonUI::DoEvent(TEventUI& event) {
    if (HandleMouse(event)) return;
    // Space and Return activate only with keyboard input enabled. Any other key falls through to
    // the label.
    if (event.Type == UIEVENT_KEYDOWN && IsKeyboardEnabled() && (event.chKey == VK_SPACE || event.chKey == VK_RETURN)) {
        Activate();
        return;
    }
    CLabelUI::DoEvent(event);
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kButtonAttributes, *this, pstrName, pstrValue)) CLabelUI::SetAttribute(pstrName, pstrValue);
}

void CButtonUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CButtonUI", kButtonAttributes));
    CLabelUI::GetAttributeNames(classes);
}

// Priority is pushed, then hot, then focused; a zero colour skips its state. For example, when
// pushed with no pushed colour but a hot colour set and the hot bit on, the hot colour wins. A
// disabled button always uses the label's colour.
uint32_t CButtonUI::CurrentTextColor() const {
    if (IsEnabled()) {
        if ((m_uButtonState & UISTATE_PUSHED) && m_dwPushedTextColor != 0) return m_dwPushedTextColor;
        if ((m_uButtonState & UISTATE_HOT) && m_dwHotTextColor != 0) return m_dwHotTextColor;
        if (IsFocused() && m_dwFocusedTextColor != 0) return m_dwFocusedTextColor;
    }
    return CLabelUI::CurrentTextColor();
}

// Layer order is the background colour, then the state image, then the foreground image on top.
void CButtonUI::PaintStatusImage(HDC hDC) {
    PaintHotBkColor(hDC);
    PaintButtonStateImage(hDC);
    PaintForeImage(hDC);
}

void CButtonUI::PaintHotBkColor(HDC hDC) {
    if (IsEnabled() && (m_uButtonState & UISTATE_HOT) && m_dwHotBkColor != 0) {
        CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwHotBkColor);
    }
}

// Disabled beats pushed, pushed beats hot, and hot beats focused. When no state applies, or the
// chosen image is not drawn (DrawStateImage returns false), the normal image is drawn instead.
void CButtonUI::PaintButtonStateImage(HDC hDC) {
    const bool hot = IsEnabled() && (m_uButtonState & UISTATE_HOT);
    CDuiString* stateImage = nullptr;
    if (!IsEnabled()) {
        stateImage = &m_sDisabledImage;
    } else if (m_uButtonState & UISTATE_PUSHED) {
        stateImage = &m_sPushedImage;
    } else if (hot) {
        stateImage = &m_sHotImage;
    } else if (IsFocused()) {
        stateImage = &m_sFocusedImage;
    }
    if (stateImage && DrawStateImage(hDC, *stateImage)) return;
    DrawStateImage(hDC, m_sNormalImage);
}

void CButtonUI::PaintForeImage(HDC hDC) {
    const bool hot = IsEnabled() && (m_uButtonState & UISTATE_HOT);
    // The hot foreground image replaces the plain one only while hot and only when it is actually
    // drawn.
    if (hot && DrawStateImage(hDC, m_sHotForeImage)) return;
    DrawStateImage(hDC, m_sForeImage);
}

}  // namespace DuiLib
