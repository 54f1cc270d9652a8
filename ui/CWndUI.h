// CWndUI: a control that stands in a layout for a native child window of the paint
// manager's window. The layout places and shows it like any control; the control moves
// the native window to its rectangle and shows it exactly while the control is visible
// through all its parents. The native window is not owned: it dies with its parent
// window. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include "toolkit/core/UIControl.h"

class CWndUI : public DuiLib::CControlUI {
public:
    CWndUI() = default;

    // Keeps `hWnd` when it is a window and shows or hides it with the control; false (and
    // no window) otherwise.
    bool Attach(HWND hWnd);
    HWND GetHostedWindow() const { return m_hWnd; }

    // Moves the native window to the control's rectangle without activating it or changing
    // its z-order.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;

private:
    void ShowHosted() const;

    HWND m_hWnd = nullptr;
};
