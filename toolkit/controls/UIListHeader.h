// The column header of a list: CListHeaderUI, a row of CListHeaderItemUI columns. A
// column whose "dragable" is true can be resized by dragging its band ("sepwidth" pixels
// at its right edge, or at its left edge when negative); a click elsewhere on it sends
// "headerclick". UI thread of the owning window only.
#pragma once
#include <cstdint>

#include "toolkit/layouts/UILayouts.h"

namespace DuiLib {

class CListHeaderUI : public CHorizontalLayoutUI {
public:
    LPCTSTR GetClass() const override;               // "ListHeaderUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListHeader", then the layout's
    // Without a fixed height: the tallest column's.
    SIZE EstimateSize(SIZE szAvailable) override;
};

class CListHeaderItemUI : public CControlUI {
public:
    LPCTSTR GetClass() const override;               // "ListHeaderItemUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListHeaderItem", then the control's
    UINT GetControlFlags() const override;           // sets the cursor (the drag band)

    bool IsDragable() const;
    void SetDragable(bool bDragable);
    int GetSepWidth() const;
    void SetSepWidth(int iWidth);
    UINT GetTextStyle() const;
    void SetTextStyle(UINT uStyle);
    int GetFont() const;
    void SetFont(int index);
    uint32_t GetTextColor() const;
    void SetTextColor(uint32_t dwColor);
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    bool IsShowHtml() const;
    void SetShowHtml(bool bShowHtml);
    void SetNormalImage(LPCTSTR pStrImage);
    void SetHotImage(LPCTSTR pStrImage);
    void SetPushedImage(LPCTSTR pStrImage);
    void SetFocusedImage(LPCTSTR pStrImage);
    void SetSepImage(LPCTSTR pStrImage);
    UINT GetButtonState() const;
    // The drag band inside the column's rectangle (empty when "sepwidth" is 0).
    RECT GetThumbRect() const;

    // Without a fixed height: the font's line height and the text margins.
    SIZE EstimateSize(SIZE szAvailable) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;

private:
    bool HandleDrag(TEventUI& event);
    bool DrawOrDrop(HDC hDC, CDuiString& image);

    bool m_bDragable = false;
    int m_iSepWidth = 4;
    UINT m_uButtonState = 0;
    POINT m_ptDragStart{};
    int m_iDragStartWidth = 0;
    UINT m_uTextStyle = DT_VCENTER | DT_CENTER | DT_SINGLELINE;
    int m_iFont = -1;
    uint32_t m_dwTextColor = 0;
    RECT m_rcTextPadding{};
    bool m_bShowHtml = false;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sPushedImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sSepImage;
};

}  // namespace DuiLib
