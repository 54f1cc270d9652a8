// CComboWnd: the drop-down window of a CComboUI, a borderless pop-up under the combo with
// a paint manager of its own (same thread), and a pop-up of the combo (CPopupWindow). Its
// column lends the combo's rows for the time it is open and gives them back before the
// window ends or the combo goes. It closes on Escape or Enter, when it loses activation,
// or when the combo asks. UI thread of the combo's window only.
#pragma once
#include <windows.h>

#include "toolkit/controls/UIPopupWindow.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {

class CComboUI;
class CVerticalLayoutUI;

class CComboWnd : public CPopupWindow {
public:
    // Creates and shows the window under the combo; false on failure. Called by the
    // combo's CPopupLink::Open.
    bool Init(CComboUI* pOwner);
    CPaintManagerUI& Manager();

protected:
    LPCTSTR GetWindowClassName() const override;  // "ComboWnd"
    UINT GetClassStyle() const override;
    LRESULT HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void GiveBack() override;  // the rows go back to the combo

private:
    CComboUI* Owner() const;  // null once the combo is gone
    RECT DropRect() const;    // screen rectangle under the combo
    void LendRows();
    bool HandleKey(WPARAM vk);

    CPaintManagerUI m_pm;
    CVerticalLayoutUI* m_pLayout = nullptr;  // owned by m_pm once attached
};

}  // namespace DuiLib
