// CSliderUI: thumb placement, dragging, the wheel and the thumb images.
#include "toolkit/controls/UISlider.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIHotState.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Rows that SetAttribute tries before handing a name to the progress bar, and that
// GetAttributeNames lists. "thumbsize" goes through ParseSizeValue and "step" through ParseInt,
// and each value is passed to its setter unchanged.
const TAttributeRow<CSliderUI> kSliderAttributes[] = {
    {L"thumbimage", [](CSliderUI& c, const wchar_t* v) { c.SetThumbImage(v); }, L"thumb image"},
    {L"thumbhotimage", [](CSliderUI& c, const wchar_t* v) { c.SetThumbHotImage(v); }, L"thumb under the mouse"},
    {L"thumbpushedimage", [](CSliderUI& c, const wchar_t* v) { c.SetThumbPushedImage(v); }, L"thumb while dragged"},
    {L"thumbsize", [](CSliderUI& c, const wchar_t* v) { c.SetThumbSize(ParseSizeValue(v)); }, L"thumb size"},
    {L"step", [](CSliderUI& c, const wchar_t* v) { c.SetChangeStep(ParseInt(v)); }, L"change per wheel notch"},
};

// Where along `travel` pixels the value lies, in 64 bits so wide ranges cannot overflow.
int Offset(int travel, int minimum, int maximum, int value) {
    // An empty or inverted range, or a thumb at least as long as the bar, leaves no room to move,
    // so the thumb sits at the start.
    if (maximum <= minimum || travel <= 0) return 0;
    // Clamping puts values outside the range at the ends. For example, travel 90 with range 0..200
    // and value 50 gives 90*50/200 = 22, truncated toward zero.
    const int64_t clamped = std::clamp(value, minimum, maximum);
    return static_cast<int>(travel * (clamped - minimum) / (static_cast<int64_t>(maximum) - minimum));
}

}  // namespace

LPCTSTR CSliderUI::GetClass() const { return L"SliderUI"; }

LPVOID CSliderUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Slider") == 0) return this;
    return CProgressUI::GetInterface(pstrName);
}

int CSliderUI::GetChangeStep() const { return m_nStep; }
void CSliderUI::SetChangeStep(int step) { m_nStep = step; }
SIZE CSliderUI::GetThumbSize() const { return m_szThumb; }

void CSliderUI::SetThumbSize(SIZE size) {
    m_szThumb = size;
    Invalidate();
}

CDuiString CSliderUI::GetThumbImage() const { return m_sThumbImage; }

void CSliderUI::SetThumbImage(LPCTSTR pStrImage) {
    m_sThumbImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

CDuiString CSliderUI::GetThumbHotImage() const { return m_sThumbHotImage; }

void CSliderUI::SetThumbHotImage(LPCTSTR pStrImage) {
    m_sThumbHotImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

CDuiString CSliderUI::GetThumbPushedImage() const { return m_sThumbPushedImage; }

void CSliderUI::SetThumbPushedImage(LPCTSTR pStrImage) {
    m_sThumbPushedImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

// Travel is the bar's length minus the thumb's, so at the maximum the thumb's far edge meets the
// bar's end. For example, a bar 0..100 wide with a thumb 10 wide has travel 90, and the maximum
// gives left 90 and right 100.
RECT CSliderUI::GetThumbRect() const {
    const RECT& rc = m_rcItem;
    RECT thumb{};
    if (m_bHorizontal) {
        const int travel = (rc.right - rc.left) - m_szThumb.cx;
        thumb.left = rc.left + Offset(travel, m_nMin, m_nMax, m_nValue);
        thumb.top = (rc.top + rc.bottom - m_szThumb.cy) / 2;
    } else {
        const int travel = (rc.bottom - rc.top) - m_szThumb.cy;
        thumb.left = (rc.left + rc.right - m_szThumb.cx) / 2;
        // A vertical slider grows upward: the minimum sits at the bottom and the offset is taken
        // away from the bottom edge.
        thumb.top = rc.bottom - m_szThumb.cy - Offset(travel, m_nMin, m_nMax, m_nValue);
    }
    thumb.right = thumb.left + m_szThumb.cx;
    thumb.bottom = thumb.top + m_szThumb.cy;
    return thumb;
}

int CSliderUI::ValueAtPoint(POINT pt) const {
    const RECT& rc = m_rcItem;
    const int travel = m_bHorizontal ? (rc.right - rc.left) - m_szThumb.cx : (rc.bottom - rc.top) - m_szThumb.cy;
    if (travel <= 0 || m_nMax <= m_nMin) return m_nMin;
    // Where the thumb's leading edge would be if its centre were at `pt`. On a vertical bar this
    // is measured up from the bottom, the same way GetThumbRect measures it.
    const int along = m_bHorizontal ? pt.x - rc.left - m_szThumb.cx / 2 : rc.bottom - m_szThumb.cy / 2 - pt.y;
    const int64_t range = static_cast<int64_t>(m_nMax) - m_nMin;
    // Adding travel/2 rounds to the nearest value. For example, with travel 90, range 0..200 and
    // along 22: (22*200+45)/90 = 49. A point before the start clamps along to 0 and gives the
    // minimum.
    const int64_t value = m_nMin + (std::clamp(along, 0, travel) * range + travel / 2) / travel;
    return static_cast<int>(std::clamp<int64_t>(value, m_nMin, m_nMax));
}

void CSliderUI::DoEvent(TEventUI& event) {
    // A disabled slider passes every event to the progress bar, so it cannot be dragged, turned
    // with the wheel or highlighted.
    if (!IsEnabled()) {
        CProgressUI::DoEvent(event);
        return;
    }
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    // A double click also starts a drag, because the second press of a double click arrives as
    // UIEVENT_DBLCLICK instead of a button-down.
    case UIEVENT_DBLCLICK:
        BeginDrag(event.ptMouse);
        return;
    case UIEVENT_MOUSEMOVE:
        if (m_uButtonState & UISTATE_PUSHED) {
            // Taking away the grab offset keeps the point that was pressed on the thumb under the
            // mouse for the whole drag.
            MoveTo(ValueAtPoint(POINT{event.ptMouse.x - m_ptGrab.x, event.ptMouse.y - m_ptGrab.y}));
        }
        return;
    case UIEVENT_BUTTONUP:
        EndDrag();
        return;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        TrackHotState(*this, event, m_uButtonState);
        return;
    case UIEVENT_SCROLLWHEEL:
        // A notch up (SB_LINEUP) raises the value; any other code lowers it.
        Wheel(LOWORD(event.wParam) == SB_LINEUP);
        return;
    default:
        CProgressUI::DoEvent(event);
    }
}

// A press on the thumb keeps the grab point under the mouse; a press beside it first
// moves the thumb's centre there.
void CSliderUI::BeginDrag(POINT pt) {
    // Remembered so that EndDrag reports only a net change: a drag that returns to where it
    // started reports nothing.
    m_nDragStartValue = m_nValue;
    m_uButtonState |= UISTATE_PUSHED;
    const RECT thumb = GetThumbRect();
    if (::PtInRect(&thumb, pt)) {
        m_ptGrab = POINT{pt.x - (thumb.left + thumb.right) / 2, pt.y - (thumb.top + thumb.bottom) / 2};
    } else {
        m_ptGrab = POINT{};
        // A press beside the thumb has no grab offset, so the thumb's centre jumps to the press
        // and then follows the mouse.
        MoveTo(ValueAtPoint(pt));
    }
    Invalidate();
}

void CSliderUI::EndDrag() {
    // A button-up with no drag in progress does nothing, so it sends no notification.
    if (!(m_uButtonState & UISTATE_PUSHED)) return;
    m_uButtonState &= ~UISTATE_PUSHED;
    Invalidate();
    if (m_nValue != m_nDragStartValue && m_pManager) m_pManager->SendNotify(this, L"valuechanged");
}

// The wheel's notch up raises the value, down lowers it, by one step within the range.
void CSliderUI::Wheel(bool up) {
    const int before = m_nValue;
    // Done in 64 bits so that a value near INT_MAX plus the step cannot overflow. A negative step
    // turns the wheel's direction around.
    const int64_t moved = static_cast<int64_t>(m_nValue) + (up ? m_nStep : -static_cast<int64_t>(m_nStep));
    // Using std::max keeps the clamp bounds in order when m_nMax is below m_nMin, which std::clamp
    // requires. In that case the value becomes m_nMin.
    MoveTo(static_cast<int>(std::clamp<int64_t>(moved, m_nMin, std::max(m_nMin, m_nMax))));
    if (m_nValue != before && m_pManager) m_pManager->SendNotify(this, L"valuechanged");
}

void CSliderUI::MoveTo(int value) {
    // SetValue is called only on a real change.
    if (value != m_nValue) SetValue(value);
}

void CSliderUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kSliderAttributes, *this, pstrName, pstrValue)) CProgressUI::SetAttribute(pstrName, pstrValue);
}

void CSliderUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CSliderUI", kSliderAttributes));
    CProgressUI::GetAttributeNames(classes);
}

// The bar, then the thumb in the image of its state (the plain thumb image when the
// state has none).
void CSliderUI::PaintStatusImage(HDC hDC) {
    CProgressUI::PaintStatusImage(hDC);
    RECT thumb = GetThumbRect();
    ::OffsetRect(&thumb, -m_rcItem.left, -m_rcItem.top);
    wchar_t modify[80];
    // 80 characters is enough: four longs of up to 11 characters each, three commas and the 7
    // characters of dest='' come to 54.
    std::swprintf(modify, 80, L"dest='%ld,%ld,%ld,%ld'", thumb.left, thumb.top, thumb.right, thumb.bottom);
    // When the state image draws nothing (DrawStateImage returns false), the next image down is
    // tried: pushed, then hot, then the plain thumb.
    if ((m_uButtonState & UISTATE_PUSHED) && DrawStateImage(hDC, m_sThumbPushedImage, modify)) return;
    if ((m_uButtonState & UISTATE_HOT) && DrawStateImage(hDC, m_sThumbHotImage, modify)) return;
    DrawStateImage(hDC, m_sThumbImage, modify);
}

}  // namespace DuiLib
