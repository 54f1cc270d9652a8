// LayoutLine: the column and row placement shared by the vertical and horizontal layouts,
// written once for an abstract "main" axis.
#include "toolkit/layouts/UILayoutLine.h"

#include <algorithm>

namespace DuiLib {
namespace {

// Maps "main" and "cross" onto y and x (vertical) or x and y (horizontal), so one routine serves
// both layouts.
struct Axis {
    bool vertical;
    int Main(SIZE s) const { return vertical ? s.cy : s.cx; }
    int Cross(SIZE s) const { return vertical ? s.cx : s.cy; }
    int MainLength(const RECT& r) const { return vertical ? r.bottom - r.top : r.right - r.left; }
    int CrossLength(const RECT& r) const { return vertical ? r.right - r.left : r.bottom - r.top; }
    int PadBefore(const RECT& p) const { return vertical ? p.top : p.left; }
    int PadAfter(const RECT& p) const { return vertical ? p.bottom : p.right; }
    int CrossBefore(const RECT& p) const { return vertical ? p.left : p.top; }
    int CrossAfter(const RECT& p) const { return vertical ? p.right : p.bottom; }
    int MainMin(const CControlUI& c) const { return vertical ? c.GetMinHeight() : c.GetMinWidth(); }
    int MainMax(const CControlUI& c) const { return vertical ? c.GetMaxHeight() : c.GetMaxWidth(); }
    int CrossMin(const CControlUI& c) const { return vertical ? c.GetMinWidth() : c.GetMinHeight(); }
    int CrossMax(const CControlUI& c) const { return vertical ? c.GetMaxWidth() : c.GetMaxHeight(); }
    RECT Make(const RECT& rc, int mainStart, int crossStart, int mainLength, int crossLength) const {
        if (vertical) return RECT{rc.left + crossStart, mainStart, rc.left + crossStart + crossLength, mainStart + mainLength};
        return RECT{mainStart, rc.top + crossStart, mainStart + mainLength, rc.top + crossStart + crossLength};
    }
};

// When high is below low, low wins: Clamp(50, 10, 0) gives 10.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

bool Placed(const CControlUI* c) { return c->IsVisible() && !c->IsFloat(); }

}  // namespace

int LayoutLine(const std::vector<CControlUI*>& items, RECT rc, int childPadding, bool vertical) {
    const Axis axis{vertical};
    const SIZE available{rc.right - rc.left, rc.bottom - rc.top};
    int adjustables = 0;
    int fixed = 0;
    int placed = 0;
    for (CControlUI* item : items) {
        if (!Placed(item)) continue;
        // An estimate of 0 along the axis marks a child that shares the leftover space; any other
        // size counts, clamped, toward the fixed total. Every placed child's padding counts as
        // well.
        const int main = axis.Main(item->EstimateSize(available));
        if (main == 0) {
            ++adjustables;
        } else {
            fixed += Clamp(main, axis.MainMin(*item), axis.MainMax(*item));
        }
        fixed += axis.PadBefore(item->GetPadding()) + axis.PadAfter(item->GetPadding());
        ++placed;
    }
    // One childPadding gap between each pair of neighbours.
    if (placed > 1) fixed += (placed - 1) * childPadding;
    // Example: length 300, fixed 120 and 3 sharing children give 60 each. The remainder of the
    // integer division stays unused, and a negative leftover gives 0.
    const int share = adjustables > 0 ? std::max(0, (axis.MainLength(rc) - fixed) / adjustables) : 0;
    const int start = vertical ? rc.top : rc.left;
    int pos = start;
    for (CControlUI* item : items) {
        if (!Placed(item)) continue;
        const SIZE estimate = item->EstimateSize(available);
        const RECT pad = item->GetPadding();
        int main = axis.Main(estimate);
        // The share is clamped by each child's own min and max, so the children together may
        // overflow or underfill the line.
        main = Clamp(main == 0 ? share : main, axis.MainMin(*item), axis.MainMax(*item));
        int cross = axis.Cross(estimate);
        // A cross size of 0 fills the cross length minus the child's padding on both sides.
        if (cross == 0) cross = axis.CrossLength(rc) - axis.CrossBefore(pad) - axis.CrossAfter(pad);
        cross = Clamp(cross, axis.CrossMin(*item), axis.CrossMax(*item));
        pos += axis.PadBefore(pad);
        item->SetPos(axis.Make(rc, pos, axis.CrossBefore(pad), main, cross), false);
        pos += main + axis.PadAfter(pad) + childPadding;
    }
    // The trailing gap added after the last child is taken off. Example: children of 50 and 30
    // with gap 5 end at start+90, giving 85.
    return placed > 0 ? pos - childPadding - start : 0;
}

}  // namespace DuiLib
