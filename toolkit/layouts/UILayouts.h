// The layouts: containers that place their children in a column, a row, a grid of
// tiles or one page at a time (the child layout, built from a file of its own, is the
// builder's).
// UI thread of the owning window only.
#pragma once
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/layouts/UILayoutsSeparator.h"

namespace DuiLib {

// A container whose children stand in one line, with the separator band ("sepheight" or
// "sepwidth", "sepimm") by which the user drags its length. The base of the vertical and
// horizontal layouts.
class CLineLayoutUI : public CContainerUI {
public:
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    UINT GetControlFlags() const override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void DoEvent(TEventUI& event) override;
    bool IsSepImmMode() const;

protected:
    // `vertical`: children one under another and the band drags the height; else side by
    // side and the band drags the width.
    explicit CLineLayoutUI(bool vertical) : m_bVertical(vertical), m_separator(vertical) {}

    const bool m_bVertical;
    CLayoutSeparator m_separator;
};

// Children one under another: fixed heights first, the rest shared by the others.
class CVerticalLayoutUI : public CLineLayoutUI {
public:
    CVerticalLayoutUI() : CLineLayoutUI(true) {}
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    int GetSepHeight() const;
};

// Children side by side: fixed widths first, the rest shared by the others.
class CHorizontalLayoutUI : public CLineLayoutUI {
public:
    CHorizontalLayoutUI() : CLineLayoutUI(false) {}
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    int GetSepWidth() const;
};

// Children in a grid: "columns" per row (or as many "itemsize" tiles as fit).
class CTileLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    SIZE GetItemSize() const;
    void SetItemSize(SIZE szItem);
    int GetColumns() const;
    void SetColumns(int nCols);  // 0 or less: unchanged

protected:
    SIZE m_szItem{};
    int m_nColumns = 1;
};

// One child (page) shown at a time; selecting another sends "tabselect".
class CTabLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl) override;
    void RemoveAll() override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    int GetCurSel() const;
    // Shows page `iIndex`; "tabselect" (new index, old index) when the page changes.
    // False for an index outside the pages.
    bool SelectItem(int iIndex);
    bool SelectItem(CControlUI* pControl);

protected:
    void ShowOnly(int iIndex);
    int m_iCurSel = -1;
};

}  // namespace DuiLib
