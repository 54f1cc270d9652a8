// Mouse-wheel scrolling of lists and containers: a notch (WHEEL_DELTA) scrolls the
// system's number of wheel lines (SPI_GETWHEELSCROLLLINES, 3 unless the user changed it)
// of the scrolled control's line height, as Windows' own lists do; a high-resolution
// wheel's smaller steps scroll their share of that. UI thread of the control.
#pragma once
#include "toolkit/core/UIEvents.h"

namespace DuiLib {

// WheelScrollLines' value for "one page per notch" (WHEEL_PAGESCROLL).
inline constexpr unsigned kWheelScrollsPage = 0xFFFFFFFFu;

// The lines a notch scrolls, as the system is set now.
unsigned WheelScrollLines();

// The wheel delta a UIEVENT_SCROLLWHEEL carries (positive: turned away from the user,
// towards the start). An event without one (only SB_LINEUP or SB_LINEDOWN) counts as a
// whole notch that way.
int WheelDeltaOf(const TEventUI& event);

// Turns wheel deltas into pixels for one scrolled control, keeping the part of a delta
// that makes less than a pixel for the next one in the same direction.
class CWheelScroll {
public:
    // The pixels to scroll for `delta` (positive result: towards the end): `lines` lines
    // of `lineHeight` pixels per WHEEL_DELTA, or `pageHeight` pixels when `lines` is
    // kWheelScrollsPage.
    int Pixels(int delta, unsigned lines, int lineHeight, int pageHeight);

private:
    long long m_remainder = 0;  // pixels x WHEEL_DELTA not scrolled yet; signed as they go
};

}  // namespace DuiLib
