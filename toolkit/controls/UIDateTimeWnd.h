// CDateTimeWnd: the native date picker a focused CDateTimeUI shows (a superclass of the
// common controls' "SysDateTimePick32"), a pop-up of the control (CPopupWindow). It closes
// itself when the focus leaves it and its drop-down calendar, and hands the date shown to
// its owner. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include "toolkit/controls/UIPopupWindow.h"

namespace DuiLib {

class CDateTimeUI;

class CDateTimeWnd : public CPopupWindow {
public:
    // Creates the picker over the owner, showing its date, focused; false on failure.
    // Called by the owner's CPopupLink::Open.
    bool Init(CDateTimeUI* pOwner);

protected:
    LPCTSTR GetWindowClassName() const override;  // "DateTimeWnd"
    LPCTSTR GetSuperClassName() const override;   // "SysDateTimePick32"
    LRESULT HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsCalendarOpen() const;
    bool HasFocusInside() const;  // the picker or its drop-down calendar has the focus
    LRESULT Close();
};

}  // namespace DuiLib
