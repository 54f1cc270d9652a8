// A child layout builds its "xmlfile" from its window's own resource location; one
// initialised on its own (outside a window's build) that names itself ends empty.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIContainer.h"

namespace {

// One build holds three child layouts: a file that exists, a missing file, and a file that
// includes itself.
TEST(ChildLayout, BuildsItsLayoutFileOrStaysEmpty) {
    tests::TempFolder folder;
    // The button text is read back below and compared with the same characters, which checks how
    // the file's non-ASCII bytes are decoded.
    tests::WriteBytes(folder / L"child.xml", "<Window><Button name=\"inner\" text=\"里面\"/></Window>");
    // loop.xml holds a ChildLayout naming loop.xml itself, so building it would nest again on
    // every level until a limit stops it.
    tests::WriteBytes(folder / L"loop.xml", "<Window><VerticalLayout><ChildLayout xmlfile=\"loop.xml\"/></VerticalLayout></Window>");
    // A plain popup gives the manager a real window. The resource location set next is what
    // resolves "child.xml" and the other names.
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    {
        DuiLib::CPaintManagerUI manager;
        DuiLib::ResourceLocation location;
        location.folder = folder.Path();
        manager.Init(window, location);
        DuiLib::CDialogBuilder builder;
        DuiLib::CControlUI* root = builder.Create(
            L"<Window><VerticalLayout><ChildLayout name=\"c\" xmlfile=\"child.xml\"/>"
            L"<ChildLayout name=\"missing\" xmlfile=\"none.xml\"/><ChildLayout name=\"loop\" xmlfile=\"loop.xml\"/>"
            L"</VerticalLayout></Window>",
            nullptr, nullptr, &manager);
        ASSERT_TRUE(manager.AttachDialog(root));
        auto* child = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"c"));
        ASSERT_NE(child, nullptr);
        ASSERT_EQ(child->GetCount(), 1);
        EXPECT_STREQ(child->GetItemAt(0)->GetClass(), L"ButtonUI");
        ASSERT_NE(manager.FindControl(L"inner"), nullptr);
        EXPECT_EQ(manager.FindControl(L"inner")->GetText(), L"里面");
        auto* missing = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"missing"));
        ASSERT_NE(missing, nullptr);
        // A file that does not exist leaves its container empty without failing the rest of the
        // build.
        EXPECT_EQ(missing->GetCount(), 0);
        auto* loop = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"loop"));
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->GetCount(), 0) << "the nesting limit ended the loop";
    }
    DestroyWindow(window);
}

}  // namespace
