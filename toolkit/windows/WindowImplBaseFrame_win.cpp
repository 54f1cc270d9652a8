// WindowImplBase's frameless frame: no non-client area, hit testing from the layout's
// caption and size box, tracking sizes and round corners.
#include <windowsx.h>

#include <cwctype>
#include <string>

#include "toolkit/windows/WindowImplBase.h"

namespace DuiLib {
namespace {

// Classes that only show content: pressing on them in the caption band drags the window.
constexpr const wchar_t* kCaptionClasses[] = {L"controlui",          L"textui",        L"labelui",
                                              L"containerui",        L"horizontallayoutui", L"verticallayoutui",
                                              L"tablayoutui",        L"childlayoutui",  L"dialoglayoutui"};

// The class name is lower-cased before the comparison, so "LabelUI" and "LABELUI" both match
// "labelui"; a null class is compared as an empty string, which matches no entry.
bool IsCaptionClass(const wchar_t* className) {
    std::wstring lower(className != nullptr ? className : L"");
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    for (const wchar_t* name : kCaptionClasses) {
        if (lower == name) return true;
    }
    return false;
}

// The control and every ancestor only show content.
bool DragsWindow(CControlUI* control) {
    // No control under the point means no drag: the caller then returns HTCLIENT.
    if (control == nullptr) return false;
    // Walks from the control up to the root, so a content-only control inside an interactive one
    // (a label in a button, say) keeps the point in the client area and the click reaches the
    // button.
    for (; control != nullptr; control = control->GetParent()) {
        if (!IsCaptionClass(control->GetClass())) return false;
    }
    return true;
}

// The top and bottom bands are tested first, so corners win over edges. With a 400x300 client and
// a box of 4 on every side, (2,2) gives HTTOPLEFT, (398,150) gives HTRIGHT because 398 >= 396, and
// (200,150) gives HTNOWHERE.
LRESULT SizeBoxHit(POINT pt, SIZE client, const RECT& box) {
    const bool left = pt.x < box.left;
    const bool right = pt.x >= client.cx - box.right;
    if (pt.y < box.top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (pt.y >= client.cy - box.bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    return HTNOWHERE;
}

}  // namespace

LRESULT FramelessHitTest(POINT pt, SIZE client, const RECT& sizeBox, const RECT& caption, bool maximised,
                         CControlUI* controlAt) {
    // A maximised window has no draggable borders, so its edge points fall through to the caption
    // test.
    if (!maximised) {
        const LRESULT border = SizeBoxHit(pt, client, sizeBox);
        if (border != HTNOWHERE) return border;
    }
    // A bottom of -1 stretches the band to the client's bottom edge. The right side is an inset
    // from the right edge: caption {0,0,0,30} on a 400x300 client covers x 0..399, y 0..29.
    const int captionBottom = caption.bottom == -1 ? client.cy : caption.bottom;
    const bool inCaption = pt.x >= caption.left && pt.x < client.cx - caption.right && pt.y >= caption.top &&
                           pt.y < captionBottom;
    return inCaption && DragsWindow(controlAt) ? HTCAPTION : HTCLIENT;
}

// Minimised, the default handling runs. Otherwise bHandled stays true, so the system draws no
// active or inactive frame; returning TRUE for deactivation (wParam 0) lets the deactivation go
// ahead.
LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM wParam, LPARAM, bool& bHandled) {
    if (IsIconic(m_hWnd)) {
        bHandled = false;
        return 0;
    }
    return wParam == 0 ? TRUE : FALSE;
}

LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, bool&) { return 0; }  // the whole window is client

// bHandled stays true, so the default handler never paints a frame or title bar.
LRESULT WindowImplBase::OnNcPaint(UINT, WPARAM, LPARAM, bool&) { return 0; }

LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, bool&) {
    POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The message carries screen coordinates, but the size box, caption and FindControl all work
    // in client coordinates.
    ScreenToClient(m_hWnd, &pt);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // The client rectangle always starts at (0,0), so right and bottom are the width and height.
    return FramelessHitTest(pt, SIZE{client.right, client.bottom}, m_PaintManager.GetSizeBox(),
                            m_PaintManager.GetCaptionRect(), IsZoomed(m_hWnd) != FALSE,
                            m_PaintManager.FindControl(pt));
}

// Maximised, the window fills the work area of its monitor (not the taskbar).
LRESULT WindowImplBase::OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, bool& bHandled) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
        // Both values are relative to the monitor, not the virtual screen. For a 1920x1080 monitor
        // with a 40-pixel taskbar at the bottom, the position is (0,0) and the size is 1920x1040.
        info->ptMaxPosition = POINT{monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
        info->ptMaxSize = POINT{monitor.rcWork.right - monitor.rcWork.left, monitor.rcWork.bottom - monitor.rcWork.top};
    }
    const SIZE minInfo = m_PaintManager.GetMinInfo();
    const SIZE maxInfo = m_PaintManager.GetMaxInfo();
    // Zero or negative settings leave the system's tracking limits as they are.
    if (minInfo.cx > 0) info->ptMinTrackSize.x = minInfo.cx;
    if (minInfo.cy > 0) info->ptMinTrackSize.y = minInfo.cy;
    if (maxInfo.cx > 0) info->ptMaxTrackSize.x = maxInfo.cx;
    if (maxInfo.cy > 0) info->ptMaxTrackSize.y = maxInfo.cy;
    // The message goes on to the paint manager and the default handling with the structure already
    // filled in.
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;  // the paint manager lays out for the new size
    const SIZE round = m_PaintManager.GetRoundCorner();
    // With no round corners, or while minimised, no region is set.
    if (IsIconic(m_hWnd) || (round.cx == 0 && round.cy == 0)) return 0;
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    // The region is in window coordinates, with (0,0) at the window's top-left, as SetWindowRgn
    // expects.
    HRGN region = CreateRoundRectRgn(0, 0, window.right - window.left + 1, window.bottom - window.top + 1, round.cx,
                                     round.cy);
    // The window owns the region once SetWindowRgn succeeds.
    if (region != nullptr && !SetWindowRgn(m_hWnd, region, TRUE)) DeleteObject(region);
    return 0;
}

}  // namespace DuiLib
