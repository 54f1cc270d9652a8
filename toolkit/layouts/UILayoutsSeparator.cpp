// Dragging a layout's height or width by the band along one of its edges.
#include "toolkit/layouts/UILayoutsSeparator.h"

#include <algorithm>
#include <cstdlib>

namespace DuiLib {

RECT CLayoutSeparator::GetBand(const RECT& rcItem) const {
    RECT band = rcItem;
    // With no band the result is an empty rectangle, so the point tests in Hits and DoEvent never
    // match.
    if (m_iSize == 0) return RECT{};
    if (m_bVertical) {
        // A positive size takes the last m_iSize pixels before the bottom edge; a negative size
        // takes the first -m_iSize after the top edge. Both are clipped to the rectangle. For
        // example, top 0, bottom 100 and size 6 give a band from 94 to 100; size -6 gives 0 to 6.
        if (m_iSize > 0) band.top = std::max(band.top, band.bottom - m_iSize);
        else band.bottom = std::min(band.bottom, band.top - m_iSize);
    } else {
        if (m_iSize > 0) band.left = std::max(band.left, band.right - m_iSize);
        else band.right = std::min(band.right, band.left - m_iSize);
    }
    return band;
}

bool CLayoutSeparator::Hits(const CControlUI& layout, LPVOID pData, UINT uFlags) const {
    // The band claims the mouse only in hit-test searches, and only while the layout is enabled
    // and has a band.
    if ((uFlags & UIFIND_HITTEST) == 0 || m_iSize == 0 || !layout.IsEnabled()) return false;
    const RECT band = GetBand(layout.GetPos());
    // In a hit-test search pData points at the mouse position.
    return ::PtInRect(&band, *static_cast<const POINT*>(pData)) != FALSE;
}

UINT CLayoutSeparator::GetControlFlags(const CControlUI& layout) const {
    return m_iSize != 0 && layout.IsEnabled() ? static_cast<UINT>(UIFLAG_SETCURSOR) : 0u;
}

bool CLayoutSeparator::DoEvent(CControlUI& layout, const TEventUI& event) {
    const RECT band = GetBand(layout.GetPos());
    const bool overBand = m_iSize != 0 && layout.IsEnabled() && ::PtInRect(&band, event.ptMouse);
    switch (event.Type) {
    case UIEVENT_SETCURSOR:
        if (!overBand) return false;
        ::SetCursor(::LoadCursorW(nullptr, m_bVertical ? IDC_SIZENS : IDC_SIZEWE));
        return true;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (!overBand) return false;
        m_bDragging = true;
        m_ptDragStart = event.ptMouse;
        // A press or double-click over the band starts a drag from the current mouse point and the
        // layout's current length.
        m_iDragStartLength = LengthOf(layout.GetPos());
        return true;
    case UIEVENT_MOUSEMOVE:
        if (!m_bDragging) return false;
        // In immediate mode every move resizes the layout. Otherwise moves are only absorbed until
        // the release.
        if (m_bImmediate) Resize(layout, DraggedLength(layout, event.ptMouse));
        return true;
    case UIEVENT_BUTTONUP:
        if (!m_bDragging) return false;
        m_bDragging = false;
        Resize(layout, DraggedLength(layout, event.ptMouse));
        return true;
    default:
        return false;
    }
}

int CLayoutSeparator::DraggedLength(const CControlUI& layout, POINT pt) const {
    const int moved = Along(pt) - Along(m_ptDragStart);
    // For a band at the top or left edge, moving toward that edge lengthens the layout, so the
    // movement is negated. For example, size -6, start length 200 and a move of 30 pixels up gives
    // 230.
    const int wanted = m_iDragStartLength + (m_iSize > 0 ? moved : -moved);
    const int least = std::max(std::abs(m_iSize), m_bVertical ? layout.GetMinHeight() : layout.GetMinWidth());
    const int most = m_bVertical ? layout.GetMaxHeight() : layout.GetMaxWidth();
    // The lower limit is applied last, so when the minimum exceeds the maximum the minimum wins.
    return std::max(least, std::min(wanted, most));
}

void CLayoutSeparator::Resize(CControlUI& layout, int length) const {
    if (m_bVertical) {
        // The setter is skipped when the length is unchanged.
        if (length != layout.GetFixedHeight()) layout.SetFixedHeight(length);
    } else if (length != layout.GetFixedWidth()) {
        layout.SetFixedWidth(length);
    }
}

}  // namespace DuiLib
