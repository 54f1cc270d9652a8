// CComboWnd: the drop-down window of a CComboUI, a borderless pop-up under the combo with
// a paint manager of its own (same thread). Its column lends the combo's rows for the
// time it is open and gives them back before the window ends. It closes on Escape or
// Enter, when it loses activation, or when the combo asks; it deletes itself when the
// window ends. UI thread of the combo's window only.
#pragma once
#include <windows.h>

#include "toolkit/UIManager.h"
#include "toolkit/UIWindow.h"

namespace DuiLib {

class CComboUI;
class CVerticalLayoutUI;

class CComboWnd : public CWindowWnd {
public:
    // Creates and shows the window under the combo; false on failure (the caller then
    // deletes the object). After success the object deletes itself when the window ends.
    bool Init(CComboUI* pOwner);
    // The combo is going away: the rows go back to it at once and the window closes now.
    void DetachOwner();
    CPaintManagerUI& Manager();

protected:
    LPCTSTR GetWindowClassName() const override;  // "ComboWnd"
    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    RECT DropRect() const;  // screen rectangle under the combo
    void LendRows();
    void ReturnRows();
    bool HandleKey(WPARAM vk);

    CComboUI* m_pOwner = nullptr;  // not owned; null once the owner is gone
    CPaintManagerUI m_pm;
    CVerticalLayoutUI* m_pLayout = nullptr;  // owned by m_pm once attached
};

}  // namespace DuiLib
