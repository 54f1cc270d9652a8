// CTreeViewUI: a list whose rows are the top-level tree nodes (CTreeNodeUI), with one
// selected node. Settings made on the view ("visiblefolderbtn", "visiblecheckbtn",
// "itemminwidth" and the node text colours) reach every node, also nodes added later.
// Selecting a node reports "itemselect" (new index, old index: positions in the order the
// nodes are shown expanded, from 0; -1 for none); the list's selection by index uses the
// same positions. Keys: Up and Down move the selection over the shown nodes (Home and End
// to the first and last), Right or + expands the selected node, Left or - collapses it.
// UI thread of the owning window only.
// The view owns its top-level nodes (through the list body); a node owns its child nodes.
#pragma once
#include <cstdint>

#include "toolkit/controls/UITreeBuildInterfaces.h"
#include "toolkit/controls/UIList.h"

namespace DuiLib {

class CTreeNodeUI;

class CTreeViewUI : public CListUI, public ITreeViewBuildUI {
public:
    CTreeViewUI();
    ~CTreeViewUI() override;

    LPCTSTR GetClass() const override;               // "TreeViewUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "TreeView", "ITreeViewBuild", then the base's

    // ITreeViewBuildUI: a top-level node (a CTreeNodeUI only).
    bool AddRootNode(CControlUI* node) override;
    // Only tree nodes are accepted as rows.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex) override;
    void RemoveAll() override;

    CTreeNodeUI* GetSelectedNode() const;
    // Selects `node` (null: none); "itemselect" when the selection changes.
    void SelectNode(CTreeNodeUI* node);
    // The position of `node` among all nodes in order (-1: not in this view).
    int GetNodeIndex(const CTreeNodeUI* node) const;
    // IListOwnerUI in node positions: the selected node's, and selecting the node there.
    int GetCurSel() const override;
    bool SelectItem(int iIndex, bool bTakeFocus = false) override;

    bool GetVisibleFolderBtn() const;
    void SetVisibleFolderBtn(bool bVisible);
    bool GetVisibleCheckBtn() const;
    void SetVisibleCheckBtn(bool bVisible);
    int GetItemMinWidth() const;
    void SetItemMinWidth(int cx);
    void SetItemTextColor(uint32_t dwColor);
    void SetItemHotTextColor(uint32_t dwColor);
    void SetSelItemTextColor(uint32_t dwColor);
    void SetSelItemHotTextColor(uint32_t dwColor);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

    // Used by the nodes: gives a node joining the view the view's settings, and forgets a
    // node (and its subtree) leaving it.
    void ApplyViewSettings(CTreeNodeUI& node) const;
    void ForgetSubtree(CTreeNodeUI& node);

private:
    template <class Apply>
    void ForEachNode(Apply apply) const;
    // Moves the selection `step` shown nodes on (clamped to the first and last).
    void MoveSelection(int step);
    bool HandleKey(wchar_t key);  // false for a key the list handles

    CTreeNodeUI* m_pSelected = nullptr;
    bool m_bVisibleFolderBtn = true;
    bool m_bVisibleCheckBtn = false;
    int m_iItemMinWidth = 0;
    uint32_t m_dwItemTextColor = 0;
    uint32_t m_dwItemHotTextColor = 0;
    uint32_t m_dwSelItemTextColor = 0;
    uint32_t m_dwSelItemHotTextColor = 0;
};

}  // namespace DuiLib
