// Tree views built from layouts: the node tree, the rows, the settings a view hands its
// nodes, and what collapsing a node hides. No window is needed for these.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UITreeNode.h"
#include "toolkit/controls/UITreeView.h"

using namespace DuiLib;

namespace {

// "text(row controls){children}" for a node, nodes separated by ';'.
std::wstring Shape(CTreeNodeUI* node) {
    // Each node gives its text and tree level, as in "b@1".
    std::wstring out = node->GetText() + L"@" + std::to_wstring(node->GetTreeLevel());
    CHorizontalLayoutUI* row = node->GetRow();
    out += L"(";
    // The first four items of a node's row are skipped. The rows in LayoutsBuildTheNodeTree expect
    // only the layout's own controls after them, each followed by a comma.
    for (int i = 4; i < row->GetCount(); ++i) out += row->GetItemAt(i)->GetName() + L",";
    out += L")";
    // A leaf ends without braces; otherwise the children follow in braces, separated by ';', each
    // built by this same function.
    if (node->GetCountChild() == 0) return out;
    out += L"{";
    for (int i = 0; i < node->GetCountChild(); ++i) out += (i ? L";" : L"") + Shape(node->GetChildNode(i));
    return out + L"}";
}

// Joins the shapes of the view's top-level rows, reaching each node through its "TreeNode"
// interface.
std::wstring Shape(CTreeViewUI* view) {
    std::wstring out;
    for (int i = 0; i < view->GetCount(); ++i) {
        out += (i ? L";" : L"") + Shape(static_cast<CTreeNodeUI*>(view->GetItemAt(i)->GetInterface(L"TreeNode")));
    }
    return out;
}

// The builder gets no manager; the caller owns the returned root, which may be null.
std::unique_ptr<CControlUI> Build(const wchar_t* layout) {
    CDialogBuilder builder;
    return std::unique_ptr<CControlUI>(builder.Create(layout));
}

// Searches the tree under root by name, and gives null when root is not a container.
CTreeNodeUI* Node(CControlUI* root, const wchar_t* name) {
    auto* container = static_cast<CContainerUI*>(root->GetInterface(L"Container"));
    return container ? static_cast<CTreeNodeUI*>(container->FindSubControl(name)) : nullptr;
}

}  // namespace

// The third row has a Label directly in the view, and the expected shape holds only the tree node.
TEST(UITreeBuild, LayoutsBuildTheNodeTree) {
    const struct {
        const wchar_t* layout;
        const wchar_t* shape;
        const char* note;
    } rows[] = {
        {L"<Window><TreeView><TreeNode text=\"a\"><Label name=\"r1\"/><TreeNode text=\"b\"><Label name=\"r2\"/>"
         L"</TreeNode><Label name=\"r3\"/></TreeNode><TreeNode text=\"c\"/></TreeView></Window>",
         L"a@0(r1,r3,){b@1(r2,)};c@0()", "nested nodes, row controls in document order"},
        {L"<Window><TreeView><TreeNode text=\"x\"><TreeNode text=\"y\"><TreeNode text=\"z\"/></TreeNode></TreeNode>"
         L"</TreeView></Window>",
         L"x@0(){y@1(){z@2()}}", "three levels"},
        {L"<Window><TreeView><Label name=\"stray\"/><TreeNode text=\"only\"/></TreeView></Window>", L"only@0()",
         "a view takes tree nodes only"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto root = Build(row.layout);
        // A failed build gives a null root, which the assertion reports instead of dereferencing
        // it.
        auto* view = root ? static_cast<CTreeViewUI*>(root->GetInterface(L"TreeView")) : nullptr;
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shape(view), row.shape);
    }
}

// The view sets itemtextcolor and the node "own" sets its own as well. The node also sets
// selitemhottextcolor, which the view leaves unset. folderattr and itemattr hold attribute
// strings, with &quot; for the inner quotes, that are applied to the folder and item buttons.
TEST(UITreeBuild, ViewAndNodeAttributesReachTheParts) {
    auto root = Build(
        L"<Window><TreeView visiblecheckbtn=\"true\" visiblefolderbtn=\"false\" itemtextcolor=\"#FF112233\" "
        L"itemminwidth=\"150\"><TreeNode name=\"own\" text=\"own\" itemtextcolor=\"#FF445566\" "
        L"selitemhottextcolor=\"#FF010203\" folderattr=\"width=&quot;20&quot;\" itemattr=\"name=&quot;item&quot;\"/>"
        L"<TreeNode name=\"plain\" text=\"plain\" selected=\"false\"/></TreeView></Window>");
    auto* view = static_cast<CTreeViewUI*>(root->GetInterface(L"TreeView"));
    ASSERT_NE(view, nullptr);
    CTreeNodeUI* own = Node(root.get(), L"own");
    CTreeNodeUI* plain = Node(root.get(), L"plain");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetItemButtonEx()->GetTextColor(), 0xFF112233u) << "the view's colour reaches its nodes";
    EXPECT_EQ(own->GetItemButtonEx()->GetTextColor(), 0xFF112233u) << "the view's colour wins over the node's";
    EXPECT_EQ(own->GetItemButtonEx()->GetSelectedHotTextColor(), 0xFF010203u)
        << "the node's own where the view has none";
    EXPECT_EQ(own->GetFolderButton()->GetFixedWidth(), 20) << "folderattr";
    EXPECT_EQ(own->GetItemButton()->GetName(), L"item") << "itemattr";
    // The check box and folder button visibility and the row's minimum width come from the view,
    // and hold for both nodes.
    for (CTreeNodeUI* node : {own, plain}) {
        EXPECT_TRUE(node->GetCheckBox()->IsVisible()) << "visiblecheckbtn";
        EXPECT_FALSE(node->GetFolderButton()->IsVisible()) << "visiblefolderbtn";
        EXPECT_EQ(node->GetRow()->GetMinWidth(), 150) << "itemminwidth";
    }
    // "selected" is given as "false", yet it still selects the node.
    EXPECT_EQ(view->GetSelectedNode(), plain) << "\"selected\" with any value selects";
    EXPECT_TRUE(plain->IsSelected());
}

TEST(UITreeBuild, CollapsingHidesDescendantsAndKeepsTheirOwnState) {
    auto root = Build(
        L"<Window><TreeView><TreeNode name=\"a\" text=\"a\"><TreeNode name=\"b\" text=\"b\">"
        L"<TreeNode name=\"c\" text=\"c\"/></TreeNode><TreeNode name=\"d\" text=\"d\"/></TreeNode>"
        L"<TreeNode name=\"e\" text=\"e\"/></TreeView></Window>");
    CTreeNodeUI* a = Node(root.get(), L"a");
    CTreeNodeUI* b = Node(root.get(), L"b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The rows run in order on the same nodes, so each starts from the states the row before left.
    const struct {
        bool aExpanded;
        bool bExpanded;
        const wchar_t* visible;  // names of the visible nodes, in order
        const char* note;
    } rows[] = {
        {true, true, L"abcde", "all expanded"},
        {true, false, L"abde", "b collapsed hides c"},
        {false, false, L"ae", "a collapsed hides its subtree"},
        {false, true, L"ae", "expanding b inside collapsed a shows nothing"},
        {true, true, L"abcde", "expanding a again shows what b shows"},
        {true, false, L"abde", "re-collapsed b keeps c hidden"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // b's state is set before a's, so a row with a collapsed shows whether b's own setting
        // survives; expanding a later shows c again only when b is expanded.
        b->SetExpanded(row.bExpanded);
        a->SetExpanded(row.aExpanded);
        std::wstring visible;
        for (const wchar_t* name : {L"a", L"b", L"c", L"d", L"e"}) {
            CTreeNodeUI* node = Node(root.get(), name);
            // A node counts as shown only if both the node and its row are visible.
            if (node->IsVisible() && node->GetRow()->IsVisible()) visible += name;
        }
        EXPECT_EQ(visible, row.visible);
        EXPECT_EQ(a->IsExpanded(), row.aExpanded);
        EXPECT_EQ(a->GetFolderButton()->IsSelected(), row.aExpanded) << "the folder button shows the state";
    }
    // After the last row, a is expanded and b collapsed, so a's estimated height is its own row
    // plus b's and d's, each of b's fixed row height.
    EXPECT_EQ(a->EstimateSize(SIZE{100, 0}).cy, b->GetRow()->GetFixedHeight() * 3) << "a, b, d rows";
}

TEST(UITreeBuild, RemovingNodesForgetsTheSelection) {
    auto root = Build(
        L"<Window><TreeView><TreeNode name=\"a\" text=\"a\"><TreeNode name=\"b\" text=\"b\"/></TreeNode>"
        L"<TreeNode name=\"c\" text=\"c\"/></TreeView></Window>");
    auto* view = static_cast<CTreeViewUI*>(root->GetInterface(L"TreeView"));
    CTreeNodeUI* a = Node(root.get(), L"a");
    CTreeNodeUI* b = Node(root.get(), L"b");
    CTreeNodeUI* c = Node(root.get(), L"c");
    // Node indexes count every node in document order: a is 0, b is 1, c is 2.
    EXPECT_EQ(view->GetNodeIndex(b), 1);
    EXPECT_EQ(view->GetNodeIndex(c), 2);
    b->Select();
    EXPECT_EQ(view->GetSelectedNode(), b);
    c->Select();
    EXPECT_FALSE(b->IsSelected()) << "one selected node per view";
    // b is selected again so that removing its parent a takes the selected node out of the view.
    b->Select();
    EXPECT_TRUE(view->Remove(a));
    EXPECT_EQ(view->GetSelectedNode(), nullptr) << "the selected node left with its parent";
    // Only c is left as a top-level row, so its index drops to 0.
    EXPECT_FALSE(view->Add(new CControlUI)) << "a control that is not a node is refused";
    EXPECT_EQ(view->GetCount(), 1);
    EXPECT_EQ(view->GetNodeIndex(c), 0);
}
