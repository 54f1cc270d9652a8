// The dotted guide lines a nested tree node draws in its indent.
#include <algorithm>

#include "toolkit/controls/UITreeNode.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

constexpr uint32_t kDefaultLineColor = 0xFF808080;

// A horizontal (y0 == y1) or vertical line of one pixel in two, on even coordinates along
// the line, so that the dots of the rows above and below line up.
void DrawDots(HDC hDC, int x0, int y0, int x1, int y1, uint32_t color) {
    const bool across = y0 == y1;
    const int from = across ? x0 : y0;
    const int to = across ? x1 : y1;
    for (int v = from + (from & 1); v <= to; v += 2) {
        const int x = across ? v : x0;
        const int y = across ? y0 : v;
        CRenderEngine::DrawColor(hDC, RECT{x, y, x + 1, y + 1}, color);
    }
}

}  // namespace

CTreeDotLineUI::CTreeDotLineUI(CTreeNodeUI& node) : m_node(node) {}

SIZE CTreeDotLineUI::EstimateSize(SIZE szAvailable) { return CControlUI::EstimateSize(szAvailable); }

// Column i of the indent lies under the expand button of the ancestor at level i; the
// last column holds the elbow from the parent.
void CTreeDotLineUI::PaintText(HDC hDC) {
    const CTreeNodeUI* node = &m_node;
    const int level = node->GetTreeLevel();
    for (int column = level - 1; column >= 0 && node; --column, node = node->GetParentNode()) {
        DrawColumn(hDC, column, column == level - 1, node->HasNextSibling());
    }
}

// `elbow`: down from the top to the middle (on to the bottom when `down`) and across to
// the right of the column; otherwise a line through the whole height when `down`.
void CTreeDotLineUI::DrawColumn(HDC hDC, int column, bool elbow, bool down) const {
    const RECT rc = GetPos();
    const int level = std::max(m_node.GetTreeLevel(), 1);
    const int width = (rc.right - rc.left) / level;
    if (width <= 0 || (!elbow && !down)) return;
    const uint32_t color = GetTextColor() != 0 ? GetTextColor() : kDefaultLineColor;
    const int x = rc.left + column * width + width / 2;
    const int middle = (rc.top + rc.bottom) / 2;
    DrawDots(hDC, x, rc.top, x, down ? rc.bottom - 1 : middle, color);
    if (elbow) DrawDots(hDC, x, middle, rc.left + (column + 1) * width - 1, middle, color);
}

}  // namespace DuiLib
