// CTreeNodeUI: one node of a tree view. The node is a column: its row (indent line,
// expand button, check box, item button and any controls a layout adds) on top, its
// child nodes under it. Collapsing hides the child nodes through SetInternVisible, so
// they keep their own visibility. A double click on the row reports "itemdbclick" and
// expands or collapses the node. UI thread of the owning window only.
// The node owns its row and its child nodes (they are its container items: item 0 is
// the row, items 1.. the child nodes).
#pragma once
#include <cstdint>

#include "toolkit/UIButton.h"
#include "toolkit/UIDlgBuilderTree.h"
#include "toolkit/UILabel.h"
#include "toolkit/UILayouts.h"
#include "toolkit/UIOption.h"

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

class CTreeNodeUI : public CVerticalLayoutUI, public ITreeNodeBuildUI {
public:
    CTreeNodeUI();
    ~CTreeNodeUI() override;

    LPCTSTR GetClass() const override;               // "TreeNodeUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "TreeNode", "ITreeNodeBuild", then the base's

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

    CDuiString GetText() const override;  // the item button's text
    void SetText(LPCTSTR pstrText) override;

    bool IsExpanded() const;
    void SetExpanded(bool bExpanded);
    bool IsChecked() const;
    void SetChecked(bool bChecked);
    bool IsSelected() const;
    void Select(bool bSelected = true);

    CHorizontalLayoutUI* GetRow() const;
    CLabelUI* GetDottedLine() const;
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
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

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
    CLabelUI* m_pDottedLine = nullptr;
    CTreeFolderButtonUI* m_pFolderButton = nullptr;
    CCheckBoxUI* m_pCheckBox = nullptr;
    CTreeItemButtonUI* m_pItemButton = nullptr;
    CTreeNodeUI* m_pParentNode = nullptr;
    CTreeViewUI* m_pTreeView = nullptr;
};

}  // namespace DuiLib
