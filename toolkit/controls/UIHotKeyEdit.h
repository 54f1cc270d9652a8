// CHotKeyEditUI: an edit box in which the user presses a key combination instead of typing.
// While it has the focus its native window (CHotKeyEditWnd) turns each key press into a
// hotkey text such as "Ctrl + Alt + F5", sets it as the control's text and reports
// "hotkeycaptured" (after the "textchanged" of the native box). Enter reports "return";
// characters never reach the box. Everything else is the edit box's.
// UI thread of the owning window only.
#pragma once
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UIEditWnd.h"

namespace DuiLib {

class CHotKeyEditUI : public CEditUI {
public:
    LPCTSTR GetClass() const override;  // "HotKeyEditUI"

protected:
    CEditWnd* CreateEditWindow() override;
};

class CHotKeyEditWnd : public CEditWnd {
protected:
    LPCTSTR GetWindowClassName() const override;  // "HotKeyEditWnd"
    LRESULT HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    void Capture(int vk);
};

}  // namespace DuiLib
