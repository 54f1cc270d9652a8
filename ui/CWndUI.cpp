// CWndUI: a native child window placed and shown by the layout.
#include "ui/CWndUI.h"

bool CWndUI::Attach(HWND hWnd) {
    if (!::IsWindow(hWnd)) return false;
    m_hWnd = hWnd;
    ShowHosted();
    return true;
}

void CWndUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (!m_hWnd) return;
    const RECT& placed = GetPos();
    ::SetWindowPos(m_hWnd, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWndUI::SetVisible(bool bVisible) {
    CControlUI::SetVisible(bVisible);
    ShowHosted();
}

void CWndUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    ShowHosted();
}

// Shown only when the control's own flag and every parent's say so: showing a control
// inside a hidden container must not uncover its native window.
void CWndUI::ShowHosted() const {
    if (m_hWnd) ::ShowWindow(m_hWnd, IsVisible() ? SW_SHOWNORMAL : SW_HIDE);
}
