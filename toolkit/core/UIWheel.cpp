// Wheel deltas to pixels.
#include "toolkit/core/UIWheel.h"

namespace DuiLib {
namespace {

constexpr unsigned kDefaultWheelLines = 3;

}  // namespace

unsigned WheelScrollLines() {
    UINT lines = kDefaultWheelLines;
    if (!::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return kDefaultWheelLines;
    return lines;
}

int WheelDeltaOf(const TEventUI& event) {
    // HIWORD is unsigned; the cast to short restores the sign, so a turn towards the user (0xFF88)
    // reads as -120.
    const int delta = static_cast<short>(HIWORD(event.wParam));
    if (delta != 0) return delta;
    return LOWORD(event.wParam) == SB_LINEDOWN ? -WHEEL_DELTA : WHEEL_DELTA;
}

int CWheelScroll::Pixels(int delta, unsigned lines, int lineHeight, int pageHeight) {
    const long long perNotch = lines == kWheelScrollsPage ? pageHeight : static_cast<long long>(lines) * lineHeight;
    const long long scaled = -static_cast<long long>(delta) * perNotch;
    // A turn the other way drops what was left of the last direction.
    if ((scaled < 0 && m_remainder > 0) || (scaled > 0 && m_remainder < 0)) m_remainder = 0;
    const long long total = m_remainder + scaled;
    // Division and % both truncate towards zero, so the remainder keeps the sign of total.
    // Example: delta 30 with 3 lines of 10 pixels gives scaled -900, so -7 pixels and remainder
    // -60; a second such step gives total -960, so -8 pixels and remainder 0.
    m_remainder = total % WHEEL_DELTA;
    return static_cast<int>(total / WHEEL_DELTA);
}

}  // namespace DuiLib
