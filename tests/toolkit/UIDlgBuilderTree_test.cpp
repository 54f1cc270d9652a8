// "TreeNode" elements outside a tree view: the node is not kept and its level ends.
// (The shapes of real trees are covered by the tree view's own tests.)
#include <gtest/gtest.h>

#include <memory>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"

namespace {

TEST(DialogBuilderTreeTest, ANodeOutsideATreeViewEndsItsLevel) {
    builder_test::FakeCallback callback;
    DuiLib::CDialogBuilder builder;
    std::unique_ptr<DuiLib::CControlUI> root(builder.Create(
        L"<Window><Container name=\"k\"><TreeNode name=\"x\"/><Control name=\"after\"/></Container></Window>", nullptr,
        &callback));
    EXPECT_EQ(builder_test::Dump(root.get()), L"ContainerUI:k[]");
}

}  // namespace
