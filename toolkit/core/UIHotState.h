// The hot state that mouse enter and leave give controls drawn by state (buttons, edit
// boxes, header items, sliders, list rows).
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

// For UIEVENT_MOUSEENTER and UIEVENT_MOUSELEAVE: sets (on enter, only while the control
// is enabled) or clears UISTATE_HOT in `state` and repaints the control. Other events
// are left alone.
inline void TrackHotState(CControlUI& control, const TEventUI& event, UINT& state) {
    if (event.Type == UIEVENT_MOUSEENTER && control.IsEnabled()) {
        state |= UISTATE_HOT;
    } else if (event.Type == UIEVENT_MOUSELEAVE) {
        state &= ~UISTATE_HOT;
    }
    control.Invalidate();
}

}  // namespace DuiLib
