// The band along one edge of a vertical or horizontal layout ("sepheight", "sepwidth")
// by which the user drags the layout's height or width. UI thread of the owning window only.
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

class CLayoutSeparator {
public:
    // `vertical`: the band sets the height (along the bottom or top edge); else the width
    // (along the right or left edge).
    explicit CLayoutSeparator(bool vertical) : m_bVertical(vertical) {}

    // The band's thickness: 0 or more along the bottom (right) edge, negative along the
    // top (left) edge; 0 means no band.
    int GetSize() const { return m_iSize; }
    void SetSize(int iSize) { m_iSize = iSize; }
    // Immediate: the layout follows the mouse; else it takes its new size on release.
    bool IsImmediate() const { return m_bImmediate; }
    void SetImmediate(bool bImmediate) { m_bImmediate = bImmediate; }

    // The band inside the layout's rectangle; empty when there is none.
    RECT GetBand(const RECT& rcItem) const;
    // A hit test over the band: the layout itself takes the mouse there, not a child.
    bool Hits(const CControlUI& layout, LPVOID pData, UINT uFlags) const;
    // The flags a layout with this band adds to its own.
    UINT GetControlFlags(const CControlUI& layout) const;
    // Handles a press on the band and the moves and release that follow, and the cursor
    // over the band. False for the events it leaves to the layout.
    bool DoEvent(CControlUI& layout, const TEventUI& event);

private:
    int Along(POINT pt) const { return m_bVertical ? pt.y : pt.x; }
    int LengthOf(const RECT& rc) const { return m_bVertical ? rc.bottom - rc.top : rc.right - rc.left; }
    // The length the drag so far asks for, within the layout's limits; never thinner than
    // the band itself, so that the band stays there to be dragged back.
    int DraggedLength(const CControlUI& layout, POINT pt) const;
    void Resize(CControlUI& layout, int length) const;

    bool m_bVertical;
    int m_iSize = 0;
    bool m_bImmediate = false;
    bool m_bDragging = false;
    POINT m_ptDragStart{};
    int m_iDragStartLength = 0;  // the layout's length when the drag began
};

}  // namespace DuiLib
