// CRichEditUI: a rich edit box. The text lives in a native rich edit child window of the
// paint manager's window, created once the control is initialised in a window and has a
// width, and laid over the control's rectangle; it is shown only while the control is visible through all
// its parents. Its window procedure is subclassed so that every message passes through
// TxSendMessage: Enter that the box does not want is reported as "return" and swallowed,
// and every character is reported as "wmchar" after the box has taken it. While the native
// window has the keyboard focus, the paint manager's focused control is this control.
// UI thread of the owning window only.
#pragma once
#include <windows.h>

#include <cstdint>

#include "toolkit/layouts/UIContainer.h"

namespace DuiLib {

class CRichEditUI : public CContainerUI {
public:
    CRichEditUI();
    ~CRichEditUI() override;
    CRichEditUI(const CRichEditUI&) = delete;
    CRichEditUI& operator=(const CRichEditUI&) = delete;

    LPCTSTR GetClass() const override;               // "RichEditUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "RichEdit", then the container's names
    UINT GetControlFlags() const override;           // tab stop; UIFLAG_WANTTAB with "wanttab"

    void DoInit() override;  // creates the native window when the control has a width
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;  // ... else at the first width
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetEnabled(bool bEnable = true) override;
    void SetFocus() override;  // the keyboard focus goes to the native window
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

    CDuiString GetText() const override;
    void SetText(LPCTSTR pstrText) override;
    // Appends at the end of the text; with canUndo false the append cannot be undone.
    void AppendText(LPCTSTR pstrText, bool bCanUndo = false);
    long GetTextLength(DWORD dwFlags = 0) const;  // GTL_* flags; 0 without native window
    void SetSel(long nStartChar, long nEndChar);
    int GetLineCount() const;                     // 0 without native window
    // Line `nIndex` (from 0) with at most nMaxLength characters, its line end included.
    CDuiString GetLine(int nIndex, int nMaxLength) const;
    void LineScroll(int nLines, int nChars = 0);

    // Hands a message to the native rich edit: S_FALSE without it; Enter that is not
    // wanted sends "return" and is swallowed (S_OK); WM_CHAR sends "wmchar" afterwards.
    // The native window's result goes to *plresult (may be null).
    HRESULT TxSendMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult);

    HWND GetNativeWindow() const;

    bool IsWantTab() const;
    void SetWantTab(bool bWantTab);
    bool IsWantReturn() const;
    void SetWantReturn(bool bWantReturn);
    bool IsWantCtrlReturn() const;
    void SetWantCtrlReturn(bool bWantCtrlReturn);
    bool IsRich() const;
    void SetRich(bool bRich);          // takes effect when the native window is created
    bool IsMultiLine() const;
    void SetMultiLine(bool bMultiLine);  // takes effect when the native window is created
    bool IsReadOnly() const;
    void SetReadOnly(bool bReadOnly);
    bool IsPasswordMode() const;
    void SetPasswordMode(bool bPassword);
    UINT GetTextAlign() const;  // DT_LEFT, DT_CENTER or DT_RIGHT
    void SetTextAlign(UINT uAlign);
    int GetFont() const;
    void SetFont(int index);
    uint32_t GetTextColor() const;  // ARGB
    void SetTextColor(uint32_t dwTextColor);
    // Native window styles the scroll attributes give (WS_VSCROLL, ES_AUTOVSCROLL ...).
    DWORD GetScrollStyles() const;
    void SetScrollStyle(DWORD dwStyle, bool bOn);  // takes effect when the window is created

private:
    friend struct RichEditNative;
    void CreateNativeWindow();
    void DestroyNativeWindow();
    void ApplyNativeFormat();
    void UpdateNativeVisibility();
    LRESULT CallNative(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0) const;

    HWND m_hwndNative = nullptr;
    WNDPROC m_pfnNativeProc = nullptr;  // the rich edit class's own procedure
    bool m_bWantTab = false;
    bool m_bWantReturn = false;
    bool m_bWantCtrlReturn = false;
    bool m_bRich = false;
    bool m_bMultiLine = true;
    bool m_bReadOnly = false;
    bool m_bPassword = false;
    UINT m_uTextAlign = DT_LEFT;
    int m_iFont = -1;
    uint32_t m_dwTextColor = 0xFF000000;
    DWORD m_dwScrollStyles = ES_AUTOVSCROLL;
};

}  // namespace DuiLib
