// "TreeNode" elements: nodes nest in nodes, other controls go into a node's row, top
// nodes join the tree view, and a node outside a tree ends its level.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/UIDlgBuilderTree.h"

namespace {

using DuiLib::CControlUI;

// A node's row and child nodes, dumped as name{row}[children].
class FakeTreeNode : public DuiLib::CContainerUI, public DuiLib::ITreeNodeBuildUI {
public:
    LPVOID GetInterface(LPCTSTR name) override {
        if (std::wstring(name) == DuiLib::kTreeNodeBuildInterface) return static_cast<ITreeNodeBuildUI*>(this);
        return CContainerUI::GetInterface(name);
    }
    bool AddChildNode(CControlUI* node) override { return Keep(children, node); }
    bool AddRowControl(CControlUI* control) override { return Keep(row, control); }

    std::wstring Dump() const {
        std::wstring out = GetName() + L"{";
        for (const auto& control : row) out += control->GetName() + L";";
        out += L"}[";
        for (const auto& node : children) out += static_cast<FakeTreeNode*>(node.get())->Dump();
        return out + L"]";
    }

    std::vector<std::unique_ptr<CControlUI>> row;
    std::vector<std::unique_ptr<CControlUI>> children;

private:
    static bool Keep(std::vector<std::unique_ptr<CControlUI>>& into, CControlUI* control) {
        into.emplace_back(control);
        return true;
    }
};

class FakeTreeView : public DuiLib::CContainerUI, public DuiLib::ITreeViewBuildUI {
public:
    LPVOID GetInterface(LPCTSTR name) override {
        if (std::wstring(name) == DuiLib::kTreeViewBuildInterface) return static_cast<ITreeViewBuildUI*>(this);
        return CContainerUI::GetInterface(name);
    }
    bool AddRootNode(CControlUI* node) override {
        roots.emplace_back(static_cast<FakeTreeNode*>(node));
        return true;
    }
    std::wstring Dump() const {
        std::wstring out;
        for (const auto& node : roots) out += node->Dump();
        return out;
    }
    std::vector<std::unique_ptr<FakeTreeNode>> roots;
};

TEST(DialogBuilderTreeTest, TreeNodesBuildATree) {
    struct Row {
        const wchar_t* layout;
        const wchar_t* view;
        const wchar_t* container;
        const char* note;
    } rows[] = {
        {L"<Window><TreeView><TreeNode name=\"a\"><Control name=\"r1\"/><TreeNode name=\"b\"><Control name=\"r2\"/>"
         L"</TreeNode><Control name=\"r3\"/></TreeNode><TreeNode name=\"c\"/></TreeView></Window>",
         L"a{r1;r3;}[b{r2;}[]]c{}[]", L"", "nodes in nodes, controls in rows, top nodes in the view"},
        {L"<Window><Container name=\"k\"><TreeNode name=\"x\"/><Control name=\"after\"/></Container></Window>", L"",
         L"ContainerUI:k[]", "a node outside a tree view ends its level"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        builder_test::FakeCallback callback;
        callback.extra[L"TreeView"] = [] { return new FakeTreeView; };
        callback.extra[L"TreeNode"] = [] { return new FakeTreeNode; };
        DuiLib::CDialogBuilder builder;
        std::unique_ptr<CControlUI> root(builder.Create(row.layout, nullptr, &callback));
        auto* view = dynamic_cast<FakeTreeView*>(root.get());
        EXPECT_EQ(view != nullptr ? view->Dump() : builder_test::Dump(root.get()),
                  view != nullptr ? row.view : row.container);
    }
}

}  // namespace
