// The tree node: its row parts, child nodes, expansion, selection and attributes.
#include "toolkit/controls/UITreeNode.h"

#include <algorithm>
#include <cwchar>

#include "toolkit/controls/UITreeView.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// The fixed height of each node's own row. The height of a node's subtree builds up from these in
// EstimateSize.
constexpr int kRowHeight = 22;
// The indent width per tree level, given to the dotted-line part; CTreeDotLineUI splits that width
// into one column per level.
constexpr int kIndentPerLevel = 16;
// The fixed width of the expand button and of the check box.
constexpr int kButtonWidth = 16;

// Finds nodes by their "TreeNode" interface, not by class. Any other control, and a null pointer,
// gives nullptr.
CTreeNodeUI* AsTreeNode(CControlUI* control) {
    return control ? static_cast<CTreeNodeUI*>(control->GetInterface(L"TreeNode")) : nullptr;
}

// Applies an attribute list to a part when it exists.
void ApplyToPart(CControlUI* part, const wchar_t* list) {
    if (part) part->ApplyAttributeList(list);
}

// Most "...attr" rows apply a whole attribute list to one part of the node. The colour rows set
// the item button's text colours for each state.
const TAttributeRow<CTreeNodeUI> kTreeNodeAttributes[] = {
    {L"text", [](CTreeNodeUI& n, const wchar_t* v) { n.SetText(v); }, L"the node's text"},
    {L"horizattr", [](CTreeNodeUI& n, const wchar_t* v) { ApplyToPart(n.GetRow(), v); }, L"applied to the row"},
    {L"dotlineattr", [](CTreeNodeUI& n, const wchar_t* v) { ApplyToPart(n.GetDottedLine(), v); },
     L"applied to the indent line"},
    {L"folderattr", [](CTreeNodeUI& n, const wchar_t* v) { ApplyToPart(n.GetFolderButton(), v); },
     L"applied to the expand button"},
    {L"checkboxattr", [](CTreeNodeUI& n, const wchar_t* v) { ApplyToPart(n.GetCheckBox(), v); },
     L"applied to the check box"},
    {L"itemattr", [](CTreeNodeUI& n, const wchar_t* v) { ApplyToPart(n.GetItemButton(), v); },
     L"applied to the item button"},
    {L"itemtextcolor", [](CTreeNodeUI& n, const wchar_t* v) { n.SetItemTextColor(ParseColour(v)); }, L"text colour"},
    {L"itemhottextcolor", [](CTreeNodeUI& n, const wchar_t* v) { n.SetItemHotTextColor(ParseColour(v)); },
     L"text colour under the mouse"},
    {L"selitemtextcolor", [](CTreeNodeUI& n, const wchar_t* v) { n.SetSelItemTextColor(ParseColour(v)); },
     L"text colour when selected"},
    {L"selitemhottextcolor", [](CTreeNodeUI& n, const wchar_t* v) { n.SetSelItemHotTextColor(ParseColour(v)); },
     L"text colour when selected and under the mouse"},
    {L"selected", [](CTreeNodeUI& n, const wchar_t*) { n.Select(true); }, L"any value selects the node"},
};

}  // namespace

// The row: a double click anywhere on it (also bubbling up from its labels) goes to the
// node instead of on up the tree.
class CTreeNodeUI::CTreeRowUI : public CHorizontalLayoutUI {
public:
    // The node creates the row and keeps it as container item 0. The row only borrows the node
    // through this reference.
    explicit CTreeRowUI(CTreeNodeUI& node) : m_node(node) {}
    void DoEvent(TEventUI& event) override {
        if (event.Type == UIEVENT_DBLCLICK) {
            m_node.OnRowDoubleClick();
            return;
        }
        CHorizontalLayoutUI::DoEvent(event);
    }

private:
    CTreeNodeUI& m_node;
};

// ---- item and folder buttons ----------------------------------------------------------

CTreeItemButtonUI::CTreeItemButtonUI(CTreeNodeUI& node) : m_node(node) {}

void CTreeItemButtonUI::Selected(bool bSelected) {
    // Worked out before the base call, because afterwards IsSelected already equals bSelected. A
    // repeated Selected(true) therefore does not tell the node again.
    const bool changed = bSelected != IsSelected();
    COptionUI::Selected(bSelected);
    if (changed) m_node.OnItemSelected(bSelected);
}

bool CTreeItemButtonUI::Activate() {
    // If the button's own activation is refused, the node is not selected.
    if (!CButtonUI::Activate()) return false;
    Selected(true);
    return true;
}

void CTreeItemButtonUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_DBLCLICK) {
        m_node.OnRowDoubleClick();
        return;
    }
    COptionUI::DoEvent(event);
}

uint32_t CTreeItemButtonUI::GetSelectedHotTextColor() const {
    return m_dwSelectedHotTextColor;
}
void CTreeItemButtonUI::SetSelectedHotTextColor(uint32_t dwColor) {
    m_dwSelectedHotTextColor = dwColor;
}

uint32_t CTreeItemButtonUI::CurrentTextColor() const {
    const bool hot = (GetButtonState() & UISTATE_HOT) != 0;
    // The selected-and-hot colour applies only to an enabled, selected button under the mouse.
    // Zero means no such colour was set, and the option's usual colour choice is used instead.
    if (IsSelected() && hot && IsEnabled() && m_dwSelectedHotTextColor != 0) return m_dwSelectedHotTextColor;
    return COptionUI::CurrentTextColor();
}

CTreeFolderButtonUI::CTreeFolderButtonUI(CTreeNodeUI& node) : m_node(node) {}

void CTreeFolderButtonUI::Selected(bool bSelected) {
    // Expansion is applied after every call, even one that does not change the state. The
    // constructor relies on this to set up the folder mark.
    CCheckBoxUI::Selected(bSelected);
    m_node.ApplyExpanded();
}

// ---- the node -------------------------------------------------------------------------

CTreeNodeUI::CTreeNodeUI() {
    // Container item 0 is always the row and child nodes follow from item 1. This is why
    // GetCountChild is GetCount()-1 and why AddAt refuses indexes below 1.
    m_pRow = new CTreeRowUI(*this);
    m_pRow->SetFixedHeight(kRowHeight);
    m_pDottedLine = new CTreeDotLineUI(*this);
    m_pFolderButton = new CTreeFolderButtonUI(*this);
    m_pFolderButton->SetFixedWidth(kButtonWidth);
    m_pCheckBox = new CCheckBoxUI;
    m_pCheckBox->SetFixedWidth(kButtonWidth);
    m_pCheckBox->SetVisible(false);
    m_pItemButton = new CTreeItemButtonUI(*this);
    m_pItemButton->SetHorizontalAlign(L"left");
    // The row's parts from left to right: indent lines, expand button, check box (hidden until a
    // layout shows it), and item button.
    for (CControlUI* part : {static_cast<CControlUI*>(m_pDottedLine), static_cast<CControlUI*>(m_pFolderButton),
                             static_cast<CControlUI*>(m_pCheckBox), static_cast<CControlUI*>(m_pItemButton)}) {
        m_pRow->Add(part);
    }
    // The base container's AddAt is called directly, because this class's AddAt would send a
    // non-node control into the row.
    CContainerUI::AddAt(m_pRow, 0);
    UpdateIndent();
    // Nodes start expanded. Through CTreeFolderButtonUI::Selected this also sets the folder mark
    // and the children's visibility.
    m_pFolderButton->Selected(true);
}

CTreeNodeUI::~CTreeNodeUI() {
    // The view is told while m_pTreeView is still set, before the parts and children are
    // destroyed.
    if (m_pTreeView) m_pTreeView->ForgetSubtree(*this);
}

LPCTSTR CTreeNodeUI::GetClass() const {
    return L"TreeNodeUI";
}

LPVOID CTreeNodeUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"TreeNode") == 0) return this;
    // Returned cast to ITreeNodeBuildUI*, so callers asking for this name must use the pointer as
    // that type.
    if (pstrName && std::wcscmp(pstrName, kTreeNodeBuildInterface) == 0) return static_cast<ITreeNodeBuildUI*>(this);
    return CListContainerElementUI::GetInterface(pstrName);
}

bool CTreeNodeUI::AddChildNode(CControlUI* node) {
    return AddAt(node, GetCount());
}

bool CTreeNodeUI::AddRowControl(CControlUI* control) {
    // Null and tree nodes are refused here; nodes have to go through AddChildNode.
    if (!control || AsTreeNode(control)) return false;
    return m_pRow->Add(control);
}

bool CTreeNodeUI::Add(CControlUI* pControl) {
    return AddAt(pControl, GetCount());
}

bool CTreeNodeUI::AddAt(CControlUI* pControl, int iIndex) {
    CTreeNodeUI* child = AsTreeNode(pControl);
    // Any control that is not a node goes into the row, so Add(label) puts the label beside the
    // item button.
    if (!child) return AddRowControl(pControl);
    // A node that already has a parent or a view is refused, as is an index before the row. For
    // example, AddAt(node, 0) returns false.
    if (child->m_pParentNode || child->m_pTreeView || iIndex < 1) return false;
    if (!CContainerUI::AddAt(child, iIndex)) return false;
    // The parent is set before attaching, so the indent is already right when the view applies its
    // settings. A child of a hidden or collapsed node starts hidden.
    child->SetParentNode(this);
    child->AttachToView(m_pTreeView);
    child->SetInternVisible(IsVisible() && IsExpanded());
    // The first child changes the folder mark from empty to "-" or "+".
    UpdateFolderText();
    NeedTreeUpdate();
    return true;
}

bool CTreeNodeUI::RemoveAt(int iIndex) {
    // iIndex counts container items, with 1 being the first child, while GetChildNode counts
    // children only. The row at index 0 can never be removed this way.
    CTreeNodeUI* child = iIndex > 0 ? GetChildNode(iIndex - 1) : nullptr;
    if (!child) return false;
    // The view is told before the child is detached, while the child still refers to that view.
    if (m_pTreeView) m_pTreeView->ForgetSubtree(*child);
    child->AttachToView(nullptr);
    child->SetParentNode(nullptr);
    CContainerUI::RemoveAt(iIndex);
    UpdateFolderText();
    NeedTreeUpdate();
    return true;
}

// Removes from the end, one child at a time, and always leaves the row at index 0.
void CTreeNodeUI::RemoveAll() {
    while (GetCount() > 1) RemoveAt(GetCount() - 1);
}

int CTreeNodeUI::GetCountChild() const {
    return GetCount() - 1;
}

CTreeNodeUI* CTreeNodeUI::GetChildNode(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetCountChild()) return nullptr;
    return AsTreeNode(GetItemAt(iIndex + 1));
}

CTreeNodeUI* CTreeNodeUI::GetParentNode() const {
    return m_pParentNode;
}
CTreeViewUI* CTreeNodeUI::GetTreeView() const {
    return m_pTreeView;
}

bool CTreeNodeUI::HasNextSibling() const {
    if (!m_pParentNode) return false;
    bool after = false;
    // Finds a visible sibling after this node. `after` is only set once this node itself has been
    // checked, so this node never counts. The last visible sibling therefore gets no line going
    // down.
    for (int i = 0; i < m_pParentNode->GetCountChild(); ++i) {
        const CTreeNodeUI* sibling = m_pParentNode->GetChildNode(i);
        if (after && sibling->m_bVisible) return true;
        after = after || sibling == this;
    }
    return false;
}

// The number of ancestors: a root is 0, and the grandchild of a root is 2.
int CTreeNodeUI::GetTreeLevel() const {
    int level = 0;
    for (const CTreeNodeUI* p = m_pParentNode; p; p = p->m_pParentNode) ++level;
    return level;
}

CDuiString CTreeNodeUI::GetText() const {
    return m_pItemButton->GetText();
}
void CTreeNodeUI::SetText(LPCTSTR pstrText) {
    m_pItemButton->SetText(pstrText);
}

bool CTreeNodeUI::IsExpanded() const {
    // Expansion, check state and selection live in the folder button, the check box and the item
    // button. This node keeps no copy of them.
    return m_pFolderButton->IsSelected();
}
void CTreeNodeUI::SetExpanded(bool bExpanded) {
    m_pFolderButton->Selected(bExpanded);
}
bool CTreeNodeUI::IsChecked() const {
    return m_pCheckBox->GetCheck();
}
void CTreeNodeUI::SetChecked(bool bChecked) {
    m_pCheckBox->SetCheck(bChecked);
}
bool CTreeNodeUI::IsSelected() const {
    return m_pItemButton->IsSelected();
}
bool CTreeNodeUI::Select(bool bSelect) {
    // Only selecting is refused on a disabled node; deselecting always goes through.
    if (bSelect && !IsEnabled()) return false;
    m_pItemButton->Selected(bSelect);
    return true;
}
int CTreeNodeUI::GetIndex() const {
    // A node outside a tree view has no index and gives -1.
    return m_pTreeView ? m_pTreeView->GetNodeIndex(this) : -1;
}

CHorizontalLayoutUI* CTreeNodeUI::GetRow() const {
    return m_pRow;
}
CTreeDotLineUI* CTreeNodeUI::GetDottedLine() const {
    return m_pDottedLine;
}
CCheckBoxUI* CTreeNodeUI::GetFolderButton() const {
    return m_pFolderButton;
}
CCheckBoxUI* CTreeNodeUI::GetCheckBox() const {
    return m_pCheckBox;
}
COptionUI* CTreeNodeUI::GetItemButton() const {
    return m_pItemButton;
}
CTreeItemButtonUI* CTreeNodeUI::GetItemButtonEx() const {
    return m_pItemButton;
}

void CTreeNodeUI::SetItemTextColor(uint32_t dwColor) {
    m_pItemButton->SetTextColor(dwColor);
}
void CTreeNodeUI::SetItemHotTextColor(uint32_t dwColor) {
    m_pItemButton->SetHotTextColor(dwColor);
}
void CTreeNodeUI::SetSelItemTextColor(uint32_t dwColor) {
    m_pItemButton->SetSelectedTextColor(dwColor);
}
void CTreeNodeUI::SetSelItemHotTextColor(uint32_t dwColor) {
    m_pItemButton->SetSelectedHotTextColor(dwColor);
}

SIZE CTreeNodeUI::EstimateSize(SIZE szAvailable) {
    int height = m_pRow->GetFixedHeight();
    // The row height plus, when expanded, each visible child's padding and subtree height. For
    // example, two visible collapsed leaves with no padding give 22+22+22 = 66.
    for (int i = 0; IsExpanded() && i < GetCountChild(); ++i) {
        CTreeNodeUI* child = GetChildNode(i);
        if (child->m_bVisible) height += m_iChildPadding + child->EstimateSize(szAvailable).cy;
    }
    return SIZE{GetFixedWidth(), height};
}

// Places the row and the visible children top to bottom, each at the height EstimateSize gives it.
// The width is at least the item's minimum width, so an item can stick out past the content.
void CTreeNodeUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = ContentRect();
    const SIZE available{inner.right - inner.left, inner.bottom - inner.top};
    int top = inner.top;
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* item = GetItemAt(i);
        if (!item->IsVisible()) continue;
        const int height = item->EstimateSize(available).cy;
        const int width = std::max<int>(available.cx, item->GetMinWidth());
        item->SetPos(RECT{inner.left, top, inner.left + width, top + height}, false);
        top += height + m_iChildPadding;
    }
}

void CTreeNodeUI::PaintBkColor(HDC hDC) {
    CControlUI::PaintBkColor(hDC);
}

void CTreeNodeUI::SetVisible(bool bVisible) {
    CControlUI::SetVisible(bVisible);
    ShowChildren();
}

void CTreeNodeUI::SetInternVisible(bool bVisible) {
    CControlUI::SetInternVisible(bVisible);
    ShowChildren();
}

void CTreeNodeUI::ShowChildren() {
    // The row follows the node's own visibility. Children are shown only while this node is both
    // visible and expanded, so a whole collapsed subtree hides.
    m_pRow->SetInternVisible(IsVisible());
    for (int i = 0; i < GetCountChild(); ++i) GetChildNode(i)->SetInternVisible(IsVisible() && IsExpanded());
}

// Only the item button selects a node: a press elsewhere on the row goes on up the tree
// as it would from any container. Keys and the wheel go to the tree view as a list row's do.
void CTreeNodeUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
    // A double click anywhere on the node toggles it, as the row and the item button also do.
    case UIEVENT_DBLCLICK:
        OnRowDoubleClick();
        return;
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_RBUTTONDOWN:
        // A press is passed to the base container, skipping the list element's handling, so only
        // the item button selects the node.
        CContainerUI::DoEvent(event);
        return;
    default:
        CListContainerElementUI::DoEvent(event);
    }
}

void CTreeNodeUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kTreeNodeAttributes, *this, pstrName, pstrValue)) {
        CListContainerElementUI::SetAttribute(pstrName, pstrValue);
    }
}

void CTreeNodeUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"CTreeNodeUI", kTreeNodeAttributes));
    CListContainerElementUI::GetAttributeNames(classes);
}

void CTreeNodeUI::AttachToView(CTreeViewUI* pView) {
    // Recursive, so a whole subtree joins or leaves a view at once. Each node is given the view as
    // its owner and gets the view's settings.
    m_pTreeView = pView;
    SetOwner(pView);
    if (pView) pView->ApplyViewSettings(*this);
    for (int i = 0; i < GetCountChild(); ++i) GetChildNode(i)->AttachToView(pView);
}

void CTreeNodeUI::OnRowDoubleClick() {
    // The notification goes out first, then the node toggles. A leaf only sends the notification.
    if (m_pManager) m_pManager->SendNotify(this, L"itemdbclick");
    if (GetCountChild() > 0) SetExpanded(!IsExpanded());
}

void CTreeNodeUI::OnItemSelected(bool bSelected) {
    // Outside a view, selection stays on the item button alone.
    if (!m_pTreeView) return;
    if (bSelected) {
        m_pTreeView->SelectNode(this);
    } else if (m_pTreeView->GetSelectedNode() == this) {
        m_pTreeView->SelectNode(nullptr);
    }
}

void CTreeNodeUI::ApplyExpanded() {
    UpdateFolderText();
    ShowChildren();
    NeedTreeUpdate();
}

// A plain mark until a layout gives the button images; nothing for a node without children.
void CTreeNodeUI::UpdateFolderText() {
    // For example, a node with children shows "-" when expanded and "+" when collapsed; a leaf
    // shows nothing.
    m_pFolderButton->SetText(GetCountChild() == 0 ? L"" : IsExpanded() ? L"-" : L"+");
}

void CTreeNodeUI::SetParentNode(CTreeNodeUI* pParent) {
    m_pParentNode = pParent;
    UpdateIndent();
}

void CTreeNodeUI::UpdateIndent() {
    // For example, level 2 gives a 32-pixel indent. A root hides the line entirely.
    m_pDottedLine->SetFixedWidth(GetTreeLevel() * kIndentPerLevel);
    m_pDottedLine->SetVisible(m_pParentNode != nullptr);
    // The children's levels change with this node's, so their indents are updated all the way
    // down.
    for (int i = 0; i < GetCountChild(); ++i) GetChildNode(i)->UpdateIndent();
}

void CTreeNodeUI::NeedTreeUpdate() {
    // Every ancestor is marked, because each node's height depends on all its descendants.
    for (CControlUI* p = this; p; p = p->GetParent()) p->NeedUpdate();
}

}  // namespace DuiLib
