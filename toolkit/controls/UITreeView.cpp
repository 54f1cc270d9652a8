// The tree view: its top-level nodes, the selected node and the settings every node takes.
#include "toolkit/controls/UITreeView.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "toolkit/controls/UITreeNode.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Null for a null control or for one that does not answer the "TreeNode" interface; the cast
// relies on that answer being the node itself.
CTreeNodeUI* AsTreeNode(CControlUI* control) {
    return control ? static_cast<CTreeNodeUI*>(control->GetInterface(L"TreeNode")) : nullptr;
}

// Calls `apply` on `node` and every node under it, in the order they are shown.
template <class Apply>
bool VisitSubtree(CTreeNodeUI* node, Apply& apply) {
    // Pre-order: a node comes before its children, and the children come in index order. Nothing
    // here checks visibility or expansion. For roots A (children A1, A2) and B, the order is A,
    // A1, A2, B. Once apply returns false, that false travels up through every level, so the
    // callers' loops can stop as well.
    if (!apply(node)) return false;
    for (int i = 0; i < node->GetCountChild(); ++i) {
        if (!VisitSubtree(node->GetChildNode(i), apply)) return false;
    }
    return true;
}

// Walks parent links up from `node`. The result is true when `root` is `node` itself or one of its
// ancestors, and false for a null node.
bool IsInSubtree(const CTreeNodeUI* node, const CTreeNodeUI& root) {
    for (; node; node = node->GetParentNode()) {
        if (node == &root) return true;
    }
    return false;
}

// These are attributes the view answers before CListUI. Each goes through the matching setter,
// which stores the value and pushes it to every node already in the view.
const TAttributeRow<CTreeViewUI> kTreeViewAttributes[] = {
    {L"visiblefolderbtn", [](CTreeViewUI& v, const wchar_t* s) { v.SetVisibleFolderBtn(ParseBool(s)); },
     L"expand buttons of all nodes shown"},
    {L"visiblecheckbtn", [](CTreeViewUI& v, const wchar_t* s) { v.SetVisibleCheckBtn(ParseBool(s)); },
     L"check boxes of all nodes shown"},
    {L"itemminwidth", [](CTreeViewUI& v, const wchar_t* s) { v.SetItemMinWidth(ParseInt(s)); },
     L"minimum width of the node rows"},
    {L"itemtextcolor", [](CTreeViewUI& v, const wchar_t* s) { v.SetItemTextColor(ParseColour(s)); },
     L"node text colour"},
    {L"itemhottextcolor", [](CTreeViewUI& v, const wchar_t* s) { v.SetItemHotTextColor(ParseColour(s)); },
     L"node text colour under the mouse"},
    {L"selitemtextcolor", [](CTreeViewUI& v, const wchar_t* s) { v.SetSelItemTextColor(ParseColour(s)); },
     L"selected node text colour"},
    {L"selitemhottextcolor", [](CTreeViewUI& v, const wchar_t* s) { v.SetSelItemHotTextColor(ParseColour(s)); },
     L"selected node text colour under the mouse"},
};

}  // namespace

CTreeViewUI::CTreeViewUI() = default;

// The nodes are deleted by the container after this part of the view is gone: they must
// not call back into it.
CTreeViewUI::~CTreeViewUI() {
    m_pSelected = nullptr;
    // AttachToView covers a node's whole subtree, so detaching the top-level nodes is enough.
    for (int i = 0; i < GetCount(); ++i) AsTreeNode(GetItemAt(i))->AttachToView(nullptr);
}

LPCTSTR CTreeViewUI::GetClass() const {
    return L"TreeViewUI";
}

LPVOID CTreeViewUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"TreeView") == 0) return this;
    // The static_cast moves to the ITreeViewBuildUI base, whose address can differ from this under
    // multiple inheritance, so callers must use the result only as that interface.
    if (pstrName && std::wcscmp(pstrName, kTreeViewBuildInterface) == 0) return static_cast<ITreeViewBuildUI*>(this);
    return CListUI::GetInterface(pstrName);
}

bool CTreeViewUI::AddRootNode(CControlUI* node) {
    // Appends after the last top-level node, with the same checks as AddAt.
    return AddAt(node, GetCount());
}
bool CTreeViewUI::Add(CControlUI* pControl) {
    return AddAt(pControl, GetCount());
}

// The nodes go straight into the body: the list's own row numbering and current row do
// not apply to a tree, whose selection is kept here.
bool CTreeViewUI::AddAt(CControlUI* pControl, int iIndex) {
    CTreeNodeUI* node = AsTreeNode(pControl);
    // Refuses anything that is not a tree node. It also refuses a node already nested under a
    // parent or already in a view (this one included), so a node is never in two places.
    if (!node || node->GetParentNode() || node->GetTreeView()) return false;
    // On failure the node is left unattached and the caller still owns it.
    if (!GetList()->AddAt(node, iIndex)) return false;
    node->AttachToView(this);
    // A node that arrives already selected takes over the view's selection: the previous node is
    // deselected and "itemselect" is sent.
    if (node->IsSelected()) SelectNode(node);
    return true;
}

bool CTreeViewUI::RemoveAt(int iIndex) {
    CTreeNodeUI* node = AsTreeNode(GetItemAt(iIndex));
    if (!node) return false;
    // The selection is dropped first if it lies in the leaving subtree; this sends no
    // "itemselect".
    ForgetSubtree(*node);
    // The node is detached before removal so it no longer reaches this view.
    node->AttachToView(nullptr);
    return GetList()->RemoveAt(iIndex);
}

// Removing from the end keeps the indexes still to be removed valid.
void CTreeViewUI::RemoveAll() {
    while (GetCount() > 0) RemoveAt(GetCount() - 1);
}

CTreeNodeUI* CTreeViewUI::GetSelectedNode() const {
    return m_pSelected;
}

void CTreeViewUI::SelectNode(CTreeNodeUI* node) {
    // Nothing happens when `node` is already selected (nullptr included) or when it belongs to
    // another view or to none.
    if (node == m_pSelected || (node && node->GetTreeView() != this)) return;
    CTreeNodeUI* old = m_pSelected;
    // Taken before anything changes; it is -1 when nothing was selected.
    const int oldIndex = GetNodeIndex(old);
    // m_pSelected changes before the nodes are told, so a call back into SelectNode for the new
    // node stops at the first check.
    m_pSelected = node;
    if (old) old->Select(false);
    if (node) node->Select(true);
    // wParam is the new position and lParam the old one, both in GetNodeIndex order. Moving from
    // A1 to B in A(A1, A2), B sends 3 and 1; clearing the selection sends -1 as the new position.
    if (m_pManager) m_pManager->SendNotify(this, L"itemselect", static_cast<WPARAM>(GetNodeIndex(node)), oldIndex);
}

int CTreeViewUI::GetNodeIndex(const CTreeNodeUI* node) const {
    if (!node || node->GetTreeView() != this) return -1;
    int index = 0;
    int found = -1;
    // Counts nodes in pre-order and stops the walk by returning false at the match. With A(A1,
    // A2), B, looking for A2 gives 2.
    auto count = [&](CTreeNodeUI* n) {
        if (n == node) found = index;
        ++index;
        return found < 0;
    };
    // found < 0 also ends the loop over top-level nodes once a subtree has stopped at the match.
    for (int i = 0; i < GetCount() && found < 0; ++i) VisitSubtree(AsTreeNode(GetItemAt(i)), count);
    return found;
}

int CTreeViewUI::GetCurSel() const {
    return GetNodeIndex(m_pSelected);
}

// Resolves iIndex over all nodes in pre-order, hidden and collapsed ones included; the walk does
// not stop at the match.
bool CTreeViewUI::SelectItem(int iIndex, bool bTakeFocus) {
    CTreeNodeUI* target = nullptr;
    int index = 0;
    ForEachNode([&](CTreeNodeUI& n) {
        if (index++ == iIndex) target = &n;
    });
    // An index out of range clears the selection rather than keeping it. So does a target that is
    // hidden (for example under a collapsed parent) or disabled.
    if (!target || !target->IsVisible() || !target->IsEnabled()) {
        SelectNode(nullptr);
        return false;
    }
    SelectNode(target);
    if (bTakeFocus) target->GetItemButton()->SetFocus();
    return true;
}

void CTreeViewUI::MoveSelection(int step) {
    std::vector<CTreeNodeUI*> shown;
    ForEachNode([&](CTreeNodeUI& n) {
        // Only nodes that are visible, whose row is visible and that are enabled can take the
        // selection. They are collected in pre-order.
        if (n.IsVisible() && n.GetRow()->IsVisible() && n.IsEnabled()) shown.push_back(&n);
    });
    if (shown.empty()) return;
    const auto at = std::find(shown.begin(), shown.end(), m_pSelected);
    const int count = static_cast<int>(shown.size());
    // With no selection among the shown nodes, a forward step starts before the first and a
    // backward step after the last. From -1, a step of +1 reaches index 0; from count, a step of
    // -1 reaches count - 1.
    const int from = at == shown.end() ? (step > 0 ? -1 : count) : static_cast<int>(at - shown.begin());
    // Clamping stops at the ends. With three shown nodes and A1 at index 1, a step of -1 gives 0
    // and kFar gives 2.
    CTreeNodeUI* target = shown[static_cast<size_t>(std::clamp(from + step, 0, count - 1))];
    SelectNode(target);
    target->GetItemButton()->SetFocus();
    // Only the row is scrolled to, not the whole node with its child nodes under it.
    ScrollIntoView(target->GetRow());
}

bool CTreeViewUI::HandleKey(wchar_t key) {
    // Large enough to clamp to the first or last shown node, and small enough that from + step
    // stays within int range.
    constexpr int kFar = 1 << 30;  // Home and End: as far as the shown nodes go
    switch (key) {
    case VK_UP: MoveSelection(-1); return true;
    case VK_DOWN: MoveSelection(1); return true;
    case VK_HOME: MoveSelection(-kFar); return true;
    case VK_END: MoveSelection(kFar); return true;
    case VK_RIGHT:
    case VK_ADD:
    case VK_OEM_PLUS:
        // Keys are consumed even with nothing selected, so they never reach the list.
        if (m_pSelected) m_pSelected->SetExpanded(true);
        return true;
    case VK_LEFT:
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        if (m_pSelected) m_pSelected->SetExpanded(false);
        return true;
    default:
        return false;
    }
}

void CTreeViewUI::DoEvent(TEventUI& event) {
    // Keys go to the tree only when the view takes keyboard input and is enabled. Keys that
    // HandleKey declines fall through to CListUI.
    if (event.Type == UIEVENT_KEYDOWN && IsKeyboardEnabled() && IsEnabled() && HandleKey(event.chKey)) return;
    if (event.Type == UIEVENT_SCROLLWHEEL && IsScrollSelect()) {
        // With scroll-select on, the wheel moves the selection instead of scrolling. SB_LINEUP
        // moves up; any other code moves down.
        MoveSelection(LOWORD(event.wParam) == SB_LINEUP ? -1 : 1);
        return;
    }
    CListUI::DoEvent(event);
}

template <class Apply>
void CTreeViewUI::ForEachNode(Apply apply) const {
    // Always returns true, so every node is visited, collapsed and hidden ones too.
    auto visit = [&](CTreeNodeUI* n) {
        apply(*n);
        return true;
    };
    for (int i = 0; i < GetCount(); ++i) VisitSubtree(AsTreeNode(GetItemAt(i)), visit);
}

bool CTreeViewUI::GetVisibleFolderBtn() const {
    return m_bVisibleFolderBtn;
}
void CTreeViewUI::SetVisibleFolderBtn(bool bVisible) {
    // Stored so that ApplyViewSettings gives it to nodes added later, then pushed to every current
    // node; the other setters below work the same way.
    m_bVisibleFolderBtn = bVisible;
    ForEachNode([bVisible](CTreeNodeUI& n) { n.GetFolderButton()->SetVisible(bVisible); });
}

bool CTreeViewUI::GetVisibleCheckBtn() const {
    return m_bVisibleCheckBtn;
}
void CTreeViewUI::SetVisibleCheckBtn(bool bVisible) {
    m_bVisibleCheckBtn = bVisible;
    ForEachNode([bVisible](CTreeNodeUI& n) { n.GetCheckBox()->SetVisible(bVisible); });
}

int CTreeViewUI::GetItemMinWidth() const {
    return m_iItemMinWidth;
}
void CTreeViewUI::SetItemMinWidth(int cx) {
    m_iItemMinWidth = cx;
    ForEachNode([cx](CTreeNodeUI& n) { n.GetRow()->SetMinWidth(cx); });
}

void CTreeViewUI::SetItemTextColor(uint32_t dwColor) {
    m_dwItemTextColor = dwColor;
    ForEachNode([dwColor](CTreeNodeUI& n) { n.SetItemTextColor(dwColor); });
}
void CTreeViewUI::SetItemHotTextColor(uint32_t dwColor) {
    m_dwItemHotTextColor = dwColor;
    ForEachNode([dwColor](CTreeNodeUI& n) { n.SetItemHotTextColor(dwColor); });
}
void CTreeViewUI::SetSelItemTextColor(uint32_t dwColor) {
    m_dwSelItemTextColor = dwColor;
    ForEachNode([dwColor](CTreeNodeUI& n) { n.SetSelItemTextColor(dwColor); });
}
void CTreeViewUI::SetSelItemHotTextColor(uint32_t dwColor) {
    m_dwSelItemHotTextColor = dwColor;
    ForEachNode([dwColor](CTreeNodeUI& n) { n.SetSelItemHotTextColor(dwColor); });
}

void CTreeViewUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // Own names come first; anything the table lacks goes to CListUI.
    if (!ApplyAttributeRow(kTreeViewAttributes, *this, pstrName, pstrValue)) {
        CListUI::SetAttribute(pstrName, pstrValue);
    }
}

void CTreeViewUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CTreeViewUI", kTreeViewAttributes));
    CListUI::GetAttributeNames(classes);
}

// The view's colours, once set, apply to every node, over the node's own.
void CTreeViewUI::ApplyViewSettings(CTreeNodeUI& node) const {
    // Button visibility is always applied. Width and colours are applied only when set, 0 meaning
    // not set; otherwise a node keeps its own.
    node.GetFolderButton()->SetVisible(m_bVisibleFolderBtn);
    node.GetCheckBox()->SetVisible(m_bVisibleCheckBtn);
    if (m_iItemMinWidth > 0) node.GetRow()->SetMinWidth(m_iItemMinWidth);
    if (m_dwItemTextColor) node.SetItemTextColor(m_dwItemTextColor);
    if (m_dwItemHotTextColor) node.SetItemHotTextColor(m_dwItemHotTextColor);
    if (m_dwSelItemTextColor) node.SetSelItemTextColor(m_dwSelItemTextColor);
    if (m_dwSelItemHotTextColor) node.SetSelItemHotTextColor(m_dwSelItemHotTextColor);
}

void CTreeViewUI::ForgetSubtree(CTreeNodeUI& node) {
    // Clears the selection without calling Select(false) on the node or sending "itemselect".
    // Nothing happens when the selection is null or lies outside the subtree.
    if (IsInSubtree(m_pSelected, node)) m_pSelected = nullptr;
}

}  // namespace DuiLib
