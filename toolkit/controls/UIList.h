// CListUI: a list of selectable rows under an optional column header. The list is a
// vertical layout of two parts, the header (CListHeaderUI) and the body (CListBodyUI,
// the scrolling column of rows); Add, GetItemAt, GetCount and the removals address the
// rows, except that a "ListHeader" added to the list becomes its header and a
// "ListHeaderItem" joins the header. Rows report clicks and activation themselves
// (UIListElement.h); the list keeps the selection and sends "itemselect".
// UI thread of the owning window only.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/layouts/UILayouts.h"

namespace DuiLib {

class CListHeaderUI;
class CListBodyUI;

// How rows paint: the list's "item..." attributes and the current column extents.
struct TListInfoUI {
    std::vector<RECT> columns;  // the header items' rectangles, as laid out last
    int nFont = -1;
    UINT uTextStyle = DT_VCENTER | DT_SINGLELINE;
    RECT rcTextPadding{};
    uint32_t dwTextColor = 0xFF000000;
    uint32_t dwBkColor = 0;
    CDuiString sBkImage;
    bool bAlternateBk = false;
    uint32_t dwSelectedTextColor = 0xFF000000;
    uint32_t dwSelectedBkColor = 0xFFC1E3FF;
    CDuiString sSelectedImage;
    uint32_t dwHotTextColor = 0xFF000000;
    uint32_t dwHotBkColor = 0xFFE9F5FF;
    CDuiString sHotImage;
    uint32_t dwDisabledTextColor = 0xFFCCCCCC;
    uint32_t dwDisabledBkColor = 0xFFFFFFFF;
    CDuiString sDisabledImage;
    uint32_t dwLineColor = 0;
    bool bShowHtml = false;
    bool bMultiExpandable = false;
};

// What a row needs of the list that owns it (GetInterface("IListOwner")).
class IListOwnerUI {
public:
    virtual TListInfoUI* GetListInfo() = 0;
    virtual int GetCurSel() const = 0;
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false) = 0;
    virtual void DoEvent(TEventUI& event) = 0;  // keys and the wheel a row does not use

protected:
    ~IListOwnerUI() = default;
};

// What the list needs of a row (GetInterface("ListItem")).
class IListItemUI {
public:
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int iIndex) = 0;
    virtual IListOwnerUI* GetOwner() = 0;
    virtual void SetOwner(CControlUI* pOwner) = 0;  // null: the row left its list
    virtual bool IsSelected() const = 0;
    // Marks or unmarks the row; selecting it also makes it the owner's current row. False
    // when asked to select a disabled row (unmarking always succeeds).
    virtual bool Select(bool bSelect = true) = 0;

protected:
    ~IListItemUI() = default;
};

class CListUI;

// The scrolling column of rows inside a list. The rows are as wide as the header's columns
// need when that is more than the body's width (a horizontal scroll bar, "hscrollbar",
// then scrolls them), and the header scrolls sideways with them.
class CListBodyUI : public CVerticalLayoutUI {
public:
    explicit CListBodyUI(CListUI* pOwner);
    LPCTSTR GetClass() const override;  // "ListBodyUI"
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;

private:
    CListUI* m_pOwner;  // the list; not owned
};

class CListUI : public CVerticalLayoutUI, public IListOwnerUI, public ILeadingPartUI {
public:
    CListUI();

    LPCTSTR GetClass() const override;               // "ListUI"
    // "List", "IListOwner", kLeadingPartInterface (the header), then the layout's.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;           // a tab stop

    CListHeaderUI* GetHeader() const;
    CControlUI* GetLeadingPart() const override;  // the header
    CListBodyUI* GetList() const;  // the body: the rows' container

    // Rows (the header and body themselves are not items). Adding a row makes the list
    // its owner and numbers it; removing one forgets its owner, renumbers the rows after
    // it and keeps the current row (or clears the selection when it was removed). Removed
    // rows are deleted after the current message, so a row's own notification may rebuild
    // the list.
    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;
    int GetCount() const override;
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl) override;
    bool RemoveAt(int iIndex) override;
    void RemoveAll() override;

    // Selection: "itemselect" (new index, old index) when the current row changes. False
    // when nothing is selected afterwards (index -1, outside the rows, or a row that is
    // hidden, disabled or not a list row).
    int GetCurSel() const override;
    bool SelectItem(int iIndex, bool bTakeFocus = false) override;
    TListInfoUI* GetListInfo() override;
    // Scrolls the body so that row `iIndex` is inside it.
    void EnsureVisible(int iIndex);
    bool IsScrollSelect() const;
    void SetScrollSelect(bool bScrollSelect);

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    // Used by the body: the width the header's columns need, and placing the header over
    // the rows' extent (`left` already moved by the sideways scroll position).
    int GetColumnsWidth() const;
    void AlignHeader(int left, int width);
    void DoEvent(TEventUI& event) override;  // Up, Down, Home, End, PageUp/Down, Enter, wheel
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

protected:
    // Scrolls the body so that `pControl` (a row, or a part of one) is inside it.
    void ScrollIntoView(CControlUI* pControl);

private:
    // The nearest selectable row from `iIndex` in the given direction (then the other way);
    // -1 when there is none.
    int FindSelectable(int iIndex, bool bForward) const;
    void ReplaceHeader(CListHeaderUI* pHeader);
    // The header and body never float; the base's floating pass would address the rows.
    void SetFloatPos(int iIndex) override;
    void Renumber(int iFrom);
    void Forget(CControlUI* pControl);  // the row leaves: no owner, selection kept consistent
    void UpdateColumns();

    CListHeaderUI* m_pHeader;  // owned through the layout's items
    CListBodyUI* m_pList;      // owned through the layout's items
    TListInfoUI m_listInfo;
    int m_iCurSel = -1;
    bool m_bScrollSelect = false;
};

}  // namespace DuiLib
