// Link events of formatted-text controls.
#include "toolkit/controls/UILinkEvents.h"

#include "toolkit/core/UIManager.h"

namespace DuiLib {

// A link index of -1 means no link is under the mouse; `hoverLink` is the control's stored hovered
// link, which this function updates.
bool HandleLinkEvent(CControlUI& control, const TEventUI& event, int link, int& hoverLink) {
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        if (link < 0) return false;
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return true;
    case UIEVENT_MOUSEMOVE:
    case UIEVENT_MOUSELEAVE: {
        // Leaving the control, or moving over a disabled one, clears the hover to -1. Only a
        // change of hovered link repaints, so moves within one link cost nothing.
        const int hover = event.Type == UIEVENT_MOUSEMOVE && control.IsEnabled() ? link : -1;
        if (hover != hoverLink) {
            hoverLink = hover;
            control.Invalidate();
        }
        return false;
    }
    case UIEVENT_BUTTONUP:
        // A release is consumed only on a link of an enabled control whose manager can send "link"
        // with the link's index as wParam.
        if (link < 0 || !control.IsEnabled() || !control.GetManager()) return false;
        control.GetManager()->SendNotify(&control, L"link", static_cast<WPARAM>(link));
        return true;
    default:
        return false;
    }
}

}  // namespace DuiLib
