// CButtonUI: a label that is pressed with the mouse, Space, Enter or its shortcut and
// then reports "click"; it shows state images and colours while hot, pushed or focused.
// UI thread of the owning window only.
#pragma once
#include <cstdint>

#include "toolkit/controls/UILabel.h"

namespace DuiLib {

class CButtonUI : public CLabelUI {
public:
    CButtonUI();

    LPCTSTR GetClass() const override;               // "ButtonUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Button", then the label's names
    UINT GetControlFlags() const override;           // a tab stop while enabled

    bool Activate() override;  // sends "click"
    void SetEnabled(bool bEnable = true) override;
    UINT GetButtonState() const;  // UISTATE_HOT, UISTATE_PUSHED, UISTATE_CAPTURED

    CDuiString GetNormalImage() const;
    void SetNormalImage(LPCTSTR pStrImage);
    CDuiString GetHotImage() const;
    void SetHotImage(LPCTSTR pStrImage);
    CDuiString GetPushedImage() const;
    void SetPushedImage(LPCTSTR pStrImage);
    CDuiString GetFocusedImage() const;
    void SetFocusedImage(LPCTSTR pStrImage);
    CDuiString GetDisabledImage() const;
    void SetDisabledImage(LPCTSTR pStrImage);
    CDuiString GetForeImage() const;
    void SetForeImage(LPCTSTR pStrImage);
    CDuiString GetHotForeImage() const;
    void SetHotForeImage(LPCTSTR pStrImage);
    // Off by default: a double click presses the button again and is not reported.
    bool IsDbClickNotify() const;
    void SetDbClickNotify(bool bNotify);
    uint32_t GetHotBkColor() const;
    void SetHotBkColor(uint32_t dwColor);
    uint32_t GetHotTextColor() const;
    void SetHotTextColor(uint32_t dwColor);
    uint32_t GetPushedTextColor() const;
    void SetPushedTextColor(uint32_t dwColor);
    uint32_t GetFocusedTextColor() const;
    void SetFocusedTextColor(uint32_t dwColor);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

protected:
    uint32_t CurrentTextColor() const override;
    // The hot background colour while the mouse is over the button.
    void PaintHotBkColor(HDC hDC);
    // The state image for the current state (disabled, pushed, hot, focused, normal).
    void PaintButtonStateImage(HDC hDC);
    // The foreground image (the hot one while the mouse is over the button).
    void PaintForeImage(HDC hDC);

    UINT m_uButtonState = 0;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sPushedImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
    CDuiString m_sForeImage;
    CDuiString m_sHotForeImage;
    uint32_t m_dwHotBkColor = 0;
    uint32_t m_dwHotTextColor = 0;
    uint32_t m_dwPushedTextColor = 0;
    uint32_t m_dwFocusedTextColor = 0;
    bool m_bDbClickNotify = false;

private:
    bool HandleMouse(TEventUI& event);
};

}  // namespace DuiLib
