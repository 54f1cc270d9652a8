// CComboUI: a control that shows its current row and opens a drop-down window listing
// all its rows. The rows are list rows (anything answering "ListItem", such as
// CListLabelElementUI); the combo owns them and is their list owner. While the drop-down
// window is open the rows live in that window's control tree (the combo still owns them).
// Opening reports "dropdown"; a change of the current row "itemselect" (new index, old
// index). Up and Down change the row, in the combo or in the open window; the window
// closes when a row is picked with the mouse, on Escape or Enter, and when it loses
// activation. UI thread of the owning window only.
#pragma once
#include <cstdint>

#include "toolkit/controls/UIList.h"
#include "toolkit/controls/UIPopupWindow.h"
#include "toolkit/layouts/UIContainer.h"

namespace DuiLib {

class CComboWnd;

class CComboUI : public CContainerUI, public IListOwnerUI {
public:
    CComboUI();

    LPCTSTR GetClass() const override;               // "ComboUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Combo", "IListOwner", then the container's
    UINT GetControlFlags() const override;           // a tab stop while enabled

    // Rows: list rows only; they are numbered in order.
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex) override;
    void RemoveAll() override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;

    // IListOwnerUI. SelectItem makes a row current (-1: none) and closes the drop-down
    // window; false for an index outside the rows or a disabled row.
    TListInfoUI* GetListInfo() override;
    int GetCurSel() const override;
    bool SelectItem(int iIndex, bool bTakeFocus = false) override;
    void DoEvent(TEventUI& event) override;  // Up/Down; a press opens the drop-down window

    // Opens the drop-down window ("dropdown"); false when it cannot open or already is.
    bool Activate() override;
    bool IsDropped() const;
    HWND GetDropWindow() const;  // null while closed
    void CloseDropDown();        // asks the window to close (after the current message)
    // Moves the current row by `step`, staying inside the rows; the window stays open.
    void SelectStep(int step);

    CDuiString GetText() const override;  // the current row's text
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    CDuiString GetDropBoxAttributeList() const;
    void SetDropBoxAttributeList(LPCTSTR pstrList);
    SIZE GetDropBoxSize() const;
    void SetDropBoxSize(SIZE szDropBox);
    void SetStateImage(UINT state, LPCTSTR pStrImage);  // 0 (normal), UISTATE_HOT ...

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;  // the rows are not placed here
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

    // Used by the drop-down window.
    TListInfoUI& ListInfo();

protected:
    // Makes row `iIndex` current; "itemselect" when it changed. False when refused.
    bool SetCurSel(int iIndex);
    void Renumber();

    int m_iCurSel = -1;
    bool m_bSelecting = false;  // inside SetCurSel: the rows' calls back change nothing
    UINT m_uButtonState = 0;
    RECT m_rcTextPadding{};
    CDuiString m_sDropBoxAttributes;
    SIZE m_szDropBox{0, 150};
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sPushedImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
    TListInfoUI m_ListInfo;
    CPopupLink m_popup;  // the open drop-down window; last, so that it goes first and
                         // gives the rows back while the combo is whole
};

}  // namespace DuiLib
