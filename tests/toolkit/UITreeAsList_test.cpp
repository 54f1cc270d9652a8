// A tree view is a list: keys move its selection over the shown nodes and expand or
// collapse the selected one, and nested nodes draw the dotted guide lines in their indent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/toolkit/RenderTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIListHeader.h"
#include "toolkit/controls/UITreeNode.h"
#include "toolkit/controls/UITreeView.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/render/RenderSurface_win.h"

using namespace DuiLib;

namespace {

// a { b, c { d } }, e: rows 22 pixels high, one under the other while all is expanded.
constexpr wchar_t kTree[] =
    L"<Window><TreeView name=\"tree\"><TreeNode name=\"a\" text=\"a\"><TreeNode name=\"b\" text=\"b\"/>"
    L"<TreeNode name=\"c\" text=\"c\"><TreeNode name=\"d\" text=\"d\" "
    L"dotlineattr=\"textcolor=&quot;#FFFF0000&quot;\"/></TreeNode></TreeNode>"
    L"<TreeNode name=\"e\" text=\"e\"/></TreeView></Window>";

// Each test builds the tree from kTree into its own manager and paints it once, so the nodes have
// positions and the view has a layout before any key is pressed.
class UITreeAsList : public testing::Test {
protected:
    void SetUp() override {
        CDialogBuilder builder;
        CControlUI* root = builder.Create(kTree, nullptr, nullptr, &manager);
        ASSERT_NE(root, nullptr);
        manager.AttachDialog(root);
        view = static_cast<CTreeViewUI*>(root->GetInterface(L"TreeView"));
        ASSERT_NE(view, nullptr);
        Paint();
    }
    // Paints into the 200 x 120 surface, the same size the surface was created with.
    void Paint() { ASSERT_TRUE(manager.PaintTo(surface->GetDC(), RECT{0, 0, 200, 120})); }
    CTreeNodeUI* Node(const wchar_t* name) { return static_cast<CTreeNodeUI*>(manager.FindControl(name)); }
    // The key goes where the window would send it: the focused control, else the view.
    void Press(wchar_t key) {
        // The key event is built by hand and passed straight to DoEvent. The repaint afterwards
        // lays out any node that the key expanded or collapsed before the next key.
        TEventUI event;
        event.Type = UIEVENT_KEYDOWN;
        event.chKey = key;
        CControlUI* target = manager.GetFocus() ? manager.GetFocus() : view;
        event.pSender = target;
        target->DoEvent(event);
        Paint();
    }

    CPaintManagerUI manager;
    // Declared after the manager, so the surface is created with the fixture, before SetUp paints.
    std::unique_ptr<CRenderSurface> surface = CRenderSurface::Create(200, 120);
    CTreeViewUI* view = nullptr;
};

// Each row presses one key on the state the rows before left, so the rows must run in order.
TEST_F(UITreeAsList, KeysMoveOverShownNodesAndExpandOrCollapse) {
    const struct {
        wchar_t key;
        const wchar_t* selected;
        bool aExpanded;
        bool cExpanded;
        const char* note;
    } rows[] = {
        {VK_DOWN, L"a", true, true, "from no selection to the first node"},
        {VK_DOWN, L"b", true, true, "into the children"},
        {VK_DOWN, L"c", true, true, "next sibling"},
        {VK_LEFT, L"c", true, false, "Left collapses"},
        {VK_DOWN, L"e", true, false, "the hidden child is skipped"},
        {VK_UP, L"c", true, false, "Up"},
        {VK_RIGHT, L"c", true, true, "Right expands"},
        {VK_DOWN, L"d", true, true, "the shown child is reached"},
        {VK_HOME, L"a", true, true, "Home: the first node"},
        {VK_SUBTRACT, L"a", false, true, "- collapses"},
        {VK_DOWN, L"e", false, true, "past the collapsed subtree"},
        {VK_END, L"e", false, true, "End stays on the last"},
        {VK_UP, L"a", false, true, "back over it"},
        {VK_ADD, L"a", true, true, "+ expands"},
        {VK_UP, L"a", true, true, "Up at the first node stays"},
    };
    // After each key, the selected node must agree with the list's current index and hold the
    // focus on its item button, since Press sends the next key to the focused control.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Press(row.key);
        ASSERT_NE(view->GetSelectedNode(), nullptr);
        EXPECT_EQ(view->GetSelectedNode()->GetName(), row.selected);
        EXPECT_EQ(view->GetCurSel(), view->GetNodeIndex(view->GetSelectedNode()));
        EXPECT_EQ(manager.GetFocus(), view->GetSelectedNode()->GetItemButton()) << "the next key reaches the view";
        EXPECT_EQ(Node(L"a")->IsExpanded(), row.aExpanded);
        EXPECT_EQ(Node(L"c")->IsExpanded(), row.cExpanded);
    }
    // Index 3 counts a, b, c, d in document order, whether or not a node is a top-level row.
    EXPECT_TRUE(view->SelectItem(3)) << "the list's selection by index counts every node";
    EXPECT_EQ(view->GetSelectedNode(), Node(L"d"));
}

// The view answers as a list and each node as a list row; list attributes set on the view reach
// its list info and header.
TEST_F(UITreeAsList, ViewIsAListAndNodesAreListRows) {
    EXPECT_NE(view->GetInterface(L"List"), nullptr);
    EXPECT_NE(Node(L"d")->GetInterface(L"ListContainerElement"), nullptr);
    view->SetAttribute(L"itemfont", L"2");
    EXPECT_EQ(view->GetListInfo()->nFont, 2) << "list attributes pass through the view";
    view->SetAttribute(L"header", L"hidden");
    EXPECT_FALSE(view->GetHeader()->IsVisible());
    EXPECT_EQ(view->GetCount(), 2) << "the list's rows are the top-level nodes";
    EXPECT_EQ(Node(L"d")->GetIndex(), 3) << "a node's index counts every node before it";
}

// With 22-pixel rows, a covers y 0..21, b 22..43, c 44..65 and d 66..87. Guide lines run under the
// parent's button, at x = 8 for b and c and at x = 24 for d. Their horizontal parts lie at each
// row's middle, y = 33 for b and 77 for d.
TEST_F(UITreeAsList, NestedNodesDrawDottedGuideLines) {
    constexpr uint32_t kGrey = 0xFF808080;
    constexpr uint32_t kRed = 0xFFFF0000;
    const struct {
        int x, y;
        bool dot;
        uint32_t color;
        const char* note;
    } pixels[] = {
        {8, 22, true, kGrey, "b: down from a's button"},
        {8, 42, true, kGrey, "b: on to the bottom, c follows"},
        {9, 22, false, 0, "b: one pixel in two"},
        {10, 33, true, kGrey, "b: across to its own button"},
        {8, 44, true, kGrey, "c: down from a's button"},
        {8, 64, false, 0, "c: the last child stops in the middle"},
        {8, 70, false, 0, "d: no line for c, which has no later sibling"},
        {24, 66, true, kRed, "d: elbow from c, in the colour dotlineattr gave"},
        {24, 86, false, 0, "d: the last child stops in the middle"},
        {30, 77, true, kRed, "d: across to its own button"},
        {8, 11, false, 0, "a top-level node has no indent"},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.note);
        // Forcing the top byte to 0xFF makes the colour comparison ignore alpha.
        const uint32_t actual = surface->GetPixel(p.x, p.y) | 0xFF000000;
        if (p.dot) {
            EXPECT_TRUE(tests::NearColor(actual, p.color)) << std::hex << actual;
        } else {
            // A pixel with no dot may be any colour except the two guide colours.
            EXPECT_FALSE(tests::NearColor(actual, kGrey) || tests::NearColor(actual, kRed)) << std::hex << actual;
        }
    }
}

}  // namespace
