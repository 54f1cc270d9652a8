// CEditUI: a single-line text box. It is a painted label until it gets the focus; then a
// native edit window (CEditWnd) lies over its text area and takes the keys, and closes
// itself again when it loses the focus. Reports "textchanged" and "return".
// UI thread of the owning window only.
#pragma once
#include <cstdint>

#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIPopupWindow.h"

namespace DuiLib {

class CEditWnd;

class CEditUI : public CLabelUI {
public:
    CEditUI();

    LPCTSTR GetClass() const override;               // "EditUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Edit", then the label's names
    UINT GetControlFlags() const override;           // a tab stop while enabled

    void SetText(LPCTSTR pstrText) override;  // also into the native window while editing
    void SetEnabled(bool bEnable = true) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    UINT GetMaxChar() const;
    void SetMaxChar(UINT uMax);
    bool IsReadOnly() const;
    void SetReadOnly(bool bReadOnly);
    bool IsPasswordMode() const;
    void SetPasswordMode(bool bPasswordMode);
    wchar_t GetPasswordChar() const;
    void SetPasswordChar(wchar_t cPasswordChar);
    bool IsNumberOnly() const;
    void SetNumberOnly(bool bNumberOnly);
    int GetWindowStyls() const;  // extra styles of the native window (ES_NUMBER)
    CDuiString GetNormalImage() const;
    void SetNormalImage(LPCTSTR pStrImage);
    CDuiString GetHotImage() const;
    void SetHotImage(LPCTSTR pStrImage);
    CDuiString GetFocusedImage() const;
    void SetFocusedImage(LPCTSTR pStrImage);
    CDuiString GetDisabledImage() const;
    void SetDisabledImage(LPCTSTR pStrImage);
    // Background of the native window; 0xFFFFFFFF keeps the system's colours.
    uint32_t GetNativeEditBkColor() const;
    void SetNativeEditBkColor(uint32_t dwBkColor);

    // The native edit window while editing, else null.
    HWND GetNativeWindow() const;
    // Where the native window lies: the text area, one line high, centred vertically.
    RECT GetNativeEditRect() const;

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

protected:
    CDuiString DisplayText() const override;  // masked in password mode
    // The native window this control edits with (the hot-key edit answers its own).
    virtual CEditWnd* CreateEditWindow();

    UINT m_uMaxChar = 255;
    bool m_bReadOnly = false;
    bool m_bPasswordMode = false;
    wchar_t m_cPasswordChar = L'*';
    UINT m_uButtonState = 0;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
    uint32_t m_dwEditbkColor = 0xFFFFFFFF;
    int m_iWindowStyls = 0;

private:
    friend class CEditWnd;
    void OpenEditWindow();
    // Ends editing: the control loses the focus and the native window closes itself.
    void EndEditing();
    void PlaceCaret(POINT ptMouse);

    CPopupLink m_popup;  // the native window while editing; last, so that it goes first
};

}  // namespace DuiLib
