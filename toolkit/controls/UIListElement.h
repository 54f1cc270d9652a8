// The rows of a list. CListLabelElementUI shows one text; CListTextElementUI one text per
// header column, whose formatted-text links report "link"; CListContainerElementUI holds
// controls as cells and can align them to the columns of a header (SetHeader). Every row
// sends "itemclick" when pressed with either mouse button (and is then selected unless
// the handler took it out of its list) and "itemactivate" on a double click or Enter.
// UI thread of the owning window only.
#pragma once
#include <vector>

#include "toolkit/controls/UIList.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/HtmlText_win.h"

namespace DuiLib {

class CListHeaderUI;

// The state and behaviour every row shares, whatever control it is.
class CListRowState {
public:
    int index = -1;
    bool selected = false;
    UINT buttonState = 0;           // UISTATE_HOT while under the mouse
    IListOwnerUI* owner = nullptr;  // not owned

    void SetOwner(CControlUI* pOwner);
    bool Select(CControlUI& row, bool bSelect);
    bool Activate(CControlUI& row);  // "itemactivate"
    // Clicks, activation, hot state and the keys and wheel forwarded to the list; false
    // for an event the row's base class should handle.
    bool HandleEvent(CControlUI& row, TEventUI& event);
    // The row's background by state (selected, hot, disabled, alternate), its image and
    // the line under it.
    void PaintBackground(CControlUI& row, HDC hDC);
    uint32_t TextColor(const CControlUI& row) const;
};

// The one attribute of both row kinds: "selected" with any value selects the row.
inline constexpr wchar_t kRowSelectedAttribute[] = L"selected";

class CListElementUI : public CControlUI, public IListItemUI {
public:
    LPCTSTR GetClass() const override;               // "ListElementUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListItem", then the control's
    UINT GetControlFlags() const override;           // wants Enter

    int GetIndex() const override;
    void SetIndex(int iIndex) override;
    IListOwnerUI* GetOwner() override;
    void SetOwner(CControlUI* pOwner) override;
    bool IsSelected() const override;
    bool Select(bool bSelect = true) override;
    bool Activate() override;

    void SetEnabled(bool bEnable = true) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;  // "selected"
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintBkColor(HDC hDC) override;

protected:
    // Draws `text` into `rc` with the list's row style; collects link pieces when asked.
    void DrawRowText(HDC hDC, const RECT& rc, const CDuiString& text, int hoverLink, std::vector<THtmlLink>* links);

    CListRowState m_row;
};

class CListLabelElementUI : public CListElementUI {
public:
    LPCTSTR GetClass() const override;               // "ListLabelElementUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListLabelElement", then the element's
    // Without a fixed height: the row font's line height and the text margins.
    SIZE EstimateSize(SIZE szAvailable) override;
    void PaintText(HDC hDC) override;
};

class CListTextElementUI : public CListLabelElementUI {
public:
    LPCTSTR GetClass() const override;               // "ListTextElementUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListTextElement", then the label element's
    UINT GetControlFlags() const override;           // and sets the cursor over links

    // The text of column `iIndex` (column 0 is the row's own text).
    CDuiString GetText(int iIndex) const;
    void SetText(int iIndex, LPCTSTR pstrText);
    using CListLabelElementUI::GetText;
    using CListLabelElementUI::SetText;
    const std::vector<THtmlLink>& GetLinks() const;

    void DoEvent(TEventUI& event) override;
    void PaintText(HDC hDC) override;

private:
    int LinkAt(POINT pt) const;
    std::vector<RECT> ColumnRects() const;

    std::vector<CDuiString> m_texts;  // columns 1.. (column 0 is m_sText)
    std::vector<THtmlLink> m_links;
    int m_nHoverLink = -1;
};

class CListContainerElementUI : public CContainerUI, public IListItemUI {
public:
    LPCTSTR GetClass() const override;               // "ListContainerElementUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ListItem", "ListContainerElement", then the container's
    UINT GetControlFlags() const override;

    int GetIndex() const override;
    void SetIndex(int iIndex) override;
    IListOwnerUI* GetOwner() override;
    void SetOwner(CControlUI* pOwner) override;
    bool IsSelected() const override;
    bool Select(bool bSelect = true) override;
    bool Activate() override;

    // Ties the cells to a header's columns (not owned: the header must outlive the row);
    // null unties them.
    void SetHeader(CListHeaderUI* pHeader);
    CListHeaderUI* GetHeader() const;
    // Places the row as a container does; then, in a list and with a header, cell i takes
    // the left and right of header item i (cells or columns beyond the other's count stay).
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

    void SetEnabled(bool bEnable = true) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;  // "selected"
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintBkColor(HDC hDC) override;

private:
    CListRowState m_row;
    CListHeaderUI* m_pHeader = nullptr;
};

}  // namespace DuiLib
