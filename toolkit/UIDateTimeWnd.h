// CDateTimeWnd: the native date picker a focused CDateTimeUI shows (a superclass of the
// common controls' "SysDateTimePick32"). It closes itself when the focus leaves it and its
// drop-down calendar, hands the date shown to its owner, and deletes itself when the
// window ends. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include "toolkit/UIWindow.h"

namespace DuiLib {

class CDateTimeUI;

class CDateTimeWnd : public CWindowWnd {
public:
    // Creates the picker over the owner, showing its date, focused; false on failure (the
    // object is then to be deleted by the caller).
    bool Init(CDateTimeUI* pOwner);
    // The owner is going away: forget it (the window still closes and deletes itself).
    void DetachOwner();

protected:
    LPCTSTR GetWindowClassName() const override;  // "DateTimeWnd"
    LPCTSTR GetSuperClassName() const override;   // "SysDateTimePick32"
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    bool IsCalendarOpen() const;
    bool HasFocusInside() const;  // the picker or its drop-down calendar has the focus
    LRESULT Close();

    CDateTimeUI* m_pOwner = nullptr;  // not owned; null once the owner is gone
    bool m_bInit = false;             // set when Init succeeded
};

}  // namespace DuiLib
