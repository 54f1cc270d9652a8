// CTreeNodeUI: one node of a tree view, a list row of its own kind. The node is a column:
// its row (indent line, expand button, check box, item button and any controls a layout
// adds) on top, its child nodes under it. Collapsing hides the child nodes through
// SetInternVisible, so they keep their own visibility. A double click on the row reports
// "itemdbclick" and expands or collapses the node; its item button selects it; keys go
// to the tree view, which moves the selection. UI thread of the owning window only.
// The node owns its row and its child nodes (they are its container items: item 0 is
// the row, items 1.. the child nodes).
#pragma once
#include <cstdint>

#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UITreeBuildInterfaces.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/layouts/UILayouts.h"

namespace DuiLib {

class CTreeNodeUI;
class CTreeViewUI;

// The node's item button: selecting it selects the node in its tree view.
class CTreeItemButtonUI : public COptionUI {
public:
    explicit CTreeItemButtonUI(CTreeNodeUI& node);
    void Selected(bool bSelected) override;
    bool Activate() override;                // "click", then selects (a click never deselects)
    void DoEvent(TEventUI& event) override;  // a double click goes to the node
    uint32_t GetSelectedHotTextColor() const;
    void SetSelectedHotTextColor(uint32_t dwColor);

protected:
    uint32_t CurrentTextColor() const override;

private:
    CTreeNodeUI& m_node;
    uint32_t m_dwSelectedHotTextColor = 0;
};

// The expand button: selected while the node is expanded.
class CTreeFolderButtonUI : public CCheckBoxUI {
public:
    explicit CTreeFolderButtonUI(CTreeNodeUI& node);
    void Selected(bool bSelected) override;

private:
    CTreeNodeUI& m_node;
};

// The indent before a nested node's expand button, with the dotted guide lines of the
// tree drawn in it: one down from each ancestor that has a later sibling, and an elbow
// from the parent to this node. The lines take the label's "textcolor" (grey when none;
// the node's "dotlineattr" sets it, or hides the indent with visible="false").
class CTreeDotLineUI : public CLabelUI {
public:
    explicit CTreeDotLineUI(CTreeNodeUI& node);
    // The lines run through the whole row: no height from the text font.
    SIZE EstimateSize(SIZE szAvailable) override;
    void PaintText(HDC hDC) override;

private:
    void DrawColumn(HDC hDC, int column, bool elbow, bool down) const;

    CTreeNodeUI& m_node;
};

class CTreeNodeUI : public CListContainerElementUI, public ITreeNodeBuildUI {
public:
    CTreeNodeUI();
    ~CTreeNodeUI() override;

    LPCTSTR GetClass() const override;               // "TreeNodeUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "TreeNode", "ITreeNodeBuild", then the row's

    // ITreeNodeBuildUI: a nested node (a CTreeNodeUI only) or a control of the row.
    bool AddChildNode(CControlUI* node) override;
    bool AddRowControl(CControlUI* control) override;

    // Items: tree nodes become child nodes, other controls go into the row; the row
    // itself cannot be removed.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex) override;
    void RemoveAll() override;  // removes the child nodes

    int GetCountChild() const;
    CTreeNodeUI* GetChildNode(int iIndex) const;
    CTreeNodeUI* GetParentNode() const;
    CTreeViewUI* GetTreeView() const;
    int GetTreeLevel() const;  // 0 for a top-level node
    // True when a later child of the same parent is shown (a top-level node: false).
    bool HasNextSibling() const;

    CDuiString GetText() const override;  // the item button's text
    void SetText(LPCTSTR pstrText) override;

    bool IsExpanded() const;
    void SetExpanded(bool bExpanded);
    bool IsChecked() const;
    void SetChecked(bool bChecked);
    // The list-row contract in tree terms: the node is selected through its item button,
    // and its index is its position among all nodes of its view (-1 outside a view).
    bool IsSelected() const override;
    bool Select(bool bSelect = true) override;
    int GetIndex() const override;

    CHorizontalLayoutUI* GetRow() const;
    CTreeDotLineUI* GetDottedLine() const;
    CCheckBoxUI* GetFolderButton() const;
    CCheckBoxUI* GetCheckBox() const;
    COptionUI* GetItemButton() const;
    CTreeItemButtonUI* GetItemButtonEx() const;

    // Text colours of the item button: normal, under the mouse, selected, selected under
    // the mouse.
    void SetItemTextColor(uint32_t dwColor);
    void SetItemHotTextColor(uint32_t dwColor);
    void SetSelItemTextColor(uint32_t dwColor);
    void SetSelItemHotTextColor(uint32_t dwColor);

    // Row height plus the heights of the shown child nodes.
    SIZE EstimateSize(SIZE szAvailable) override;
    // Stacks the row and the shown child nodes from the top, each as high as it estimates.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    // Only the node's own background: the list's row states show on the item button.
    void PaintBkColor(HDC hDC) override;

    // Used by the tree view and the row parts.
    void AttachToView(CTreeViewUI* pView);  // this node and its subtree
    void OnRowDoubleClick();
    void OnItemSelected(bool bSelected);
    void ApplyExpanded();  // shows or hides the child nodes after the folder button changed

private:
    void SetParentNode(CTreeNodeUI* pParent);
    void UpdateIndent();
    void NeedTreeUpdate();
    void UpdateFolderText();
    void ShowChildren();  // the row follows the node, the child nodes also its expansion

    class CTreeRowUI;
    CTreeRowUI* m_pRow = nullptr;  // item 0
    CTreeDotLineUI* m_pDottedLine = nullptr;
    CTreeFolderButtonUI* m_pFolderButton = nullptr;
    CCheckBoxUI* m_pCheckBox = nullptr;
    CTreeItemButtonUI* m_pItemButton = nullptr;
    CTreeNodeUI* m_pParentNode = nullptr;
    CTreeViewUI* m_pTreeView = nullptr;
};

}  // namespace DuiLib
