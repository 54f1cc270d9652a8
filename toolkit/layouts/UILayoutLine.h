// Placing children one after another along one axis: what the vertical and horizontal
// layouts share. UI thread only.
#pragma once
#include <vector>

#include "toolkit/core/UIControl.h"

namespace DuiLib {

// Places the visible, non-floating `items` in `rc` (already shifted by the scroll
// position) along the vertical or horizontal axis: children with a fixed size along
// the axis get it, the others share what is left equally (within their min/max), each
// with its padding, `childPadding` between neighbours. Across the axis a child takes
// its fixed size or the whole width. Returns the length the children need along the axis.
int LayoutLine(const std::vector<CControlUI*>& items, RECT rc, int childPadding, bool vertical);

}  // namespace DuiLib
