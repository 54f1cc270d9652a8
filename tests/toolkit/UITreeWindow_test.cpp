// A tree view in a live window: clicks select nodes, double clicks report "itemdbclick" and
// expand or collapse, the expand button does the same, and the rows below move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UITreeNode.h"
#include "toolkit/controls/UITreeView.h"

using namespace DuiLib;
using tests::ControlHost;

namespace {

// Node rows are 22 pixels high; the expand button is the first 16 pixels of a top node.
POINT ItemOf(int row) {
    // The point falls inside the text of the given row, halfway down it. For example, row 1 spans
    // y 22 to 44, so the point is (150, 33).
    return POINT{150, 11 + 22 * row};
}
POINT FolderOf(int row) {
    // x = 8 falls inside the 16-pixel expand button. Row 0 gives (8, 11).
    return POINT{8, 11 + 22 * row};
}

// The tree notifications only ("itemselect" with its indices), without the buttons' own.
std::vector<std::wstring> TreeNotes(const ControlHost& host) {
    // All other notification types are dropped. An "itemselect" keeps its wParam index, so
    // selecting b records "itemselect:tree:1". The two double-click types record only the sender's
    // name.
    std::vector<std::wstring> out;
    for (const tests::RecordedNotify& note : host.notes) {
        if (note.type == L"itemselect")
            out.push_back(L"itemselect:" + note.sender + L":" + std::to_wstring(note.wParam));
        if (note.type == L"itemdbclick" || note.type == L"dbclick") out.push_back(note.type + L":" + note.sender);
    }
    return out;
}

}  // namespace

// The rows run in order against one window, and each starts from the state the previous row left.
// For example, the expand-button row only expands a because the row before collapsed it.
TEST(UITreeWindow, MouseSelectsExpandsAndCollapses) {
    ControlHost host;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(
        L"<Window><TreeView name=\"tree\"><TreeNode name=\"a\" text=\"a\"><TreeNode name=\"b\" text=\"b\"/>"
        L"<TreeNode name=\"c\" text=\"c\"><Label name=\"tag\" width=\"30\"/></TreeNode></TreeNode>"
        L"<TreeNode name=\"d\" text=\"d\"/></TreeView></Window>",
        nullptr, nullptr, &host.Manager());
    ASSERT_NE(root, nullptr);
    host.Attach(root);
    auto* view = static_cast<CTreeViewUI*>(root->GetInterface(L"TreeView"));
    auto* d = static_cast<CTreeNodeUI*>(host.Manager().FindControl(L"d"));
    auto* a = static_cast<CTreeNodeUI*>(host.Manager().FindControl(L"a"));
    ASSERT_NE(d, nullptr);
    // Three expanded rows of 22 pixels (a, b and c) lie above d, so d starts at 3 × 22 = 66.
    ASSERT_EQ(d->GetPos().top, 66) << "a, b and c above d";

    enum Action { kClick, kDoubleClick, kFolder };
    const struct {
        Action action;
        POINT at;
        std::vector<std::wstring> notes;
        bool aExpanded;
        int dTop;
        const char* note;
    } rows[] = {
        {kClick, ItemOf(1), {L"itemselect:tree:1"}, true, 66, "a click on b's text selects b"},
        {kDoubleClick,
         ItemOf(0),
         {L"itemselect:tree:0", L"itemdbclick:a"},
         false,
         22,
         "a double click selects a, reports itemdbclick and collapses a"},
        {kFolder, FolderOf(0), {}, true, 66, "the expand button expands a again"},
        {kDoubleClick,
         POINT{290, 55},
         {L"dbclick:tag", L"itemdbclick:c"},
         true,
         66,
         "a label in the row reports dbclick, then its node itemdbclick; c has no children to collapse"},
        {kDoubleClick, ItemOf(1), {L"itemselect:tree:1", L"itemdbclick:b"}, true, 66, "a leaf stays as it is"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Clearing the notes first means each row compares only the notifications its own action
        // caused.
        host.notes.clear();
        if (row.action == kDoubleClick) {
            host.DoubleClick(row.at);
        } else {
            host.Click(row.at);
        }
        // Painting lays the tree out again, so d's top reflects the expand or collapse. With a
        // collapsed, only a's row is above d, giving 22.
        host.Paint();
        EXPECT_EQ(TreeNotes(host), row.notes);
        EXPECT_EQ(a->IsExpanded(), row.aExpanded);
        EXPECT_EQ(d->GetPos().top, row.dTop);
    }
    // The last row double-clicked b, so b is still the selected node after the loop.
    EXPECT_EQ(view->GetSelectedNode(), host.Manager().FindControl(L"b"));
}
