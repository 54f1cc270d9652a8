// The gallery layout: every control element builds a control of its class, and render-layout.exe
// paints the whole layout into a PNG.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Utf.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "toolkit/ImageDecode.h"
#include "toolkit/ResourceLocation.h"
#include "toolkit/UIContainer.h"
#include "toolkit/UIDlgBuilder.h"
#include "toolkit/UIManager.h"

namespace {

std::wstring GalleryFolder() { return tests::BinFolder() + L"gallery"; }

TEST(UIGallery, EveryElementBuildsItsClass) {
    const std::wstring layout = base::Utf8ToWString(tests::ReadBytes(GalleryFolder() + L"\\Gallery.xml"));
    ASSERT_FALSE(layout.empty());
    DuiLib::CPaintManagerUI manager;
    DuiLib::ResourceLocation location;  // where the included layout and the image are read
    location.folder = DuiLib::AsResourcePath(GalleryFolder());
    manager.Init(nullptr, location);
    DuiLib::CDialogBuilder builder;
    DuiLib::CControlUI* root = builder.Create(layout.c_str(), nullptr, nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.AttachDialog(root);
    const wchar_t* const elements[] = {
        L"Control", L"Label", L"Text", L"Button", L"Option", L"CheckBox", L"Edit", L"HotKeyEdit", L"RichEdit",
        L"Progress", L"Slider", L"ScrollBar", L"DateTime", L"ActiveX", L"WebBrowser", L"Container",
        L"VerticalLayout", L"HorizontalLayout", L"TileLayout", L"TabLayout", L"ChildLayout", L"List", L"ListLabelElement", L"ListTextElement", L"ListContainerElement", L"Combo", L"ComboBox",
        L"TreeView", L"TreeNode",
    };
    for (const wchar_t* element : elements) {
        const std::wstring name = element;
        SCOPED_TRACE(testing::Message() << std::string(name.begin(), name.end()));
        DuiLib::CControlUI* control = manager.FindControl(element);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::wstring(control->GetClass()), name + L"UI");
    }
    // The included layout's controls join the including row, once per inclusion.
    auto* row = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"IncludeRow"));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetCount(), 4);
    for (int i : {2, 3}) EXPECT_EQ(row->GetItemAt(i)->GetName(), L"IncludedButton");
    EXPECT_NE(manager.GetImage(L"badge.png"), nullptr);
    // A list's header and its items are found by name like its rows.
    for (const wchar_t* element : {L"ListHeader", L"ListHeaderItem"}) {
        DuiLib::CControlUI* control = manager.FindControl(element);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::wstring(control->GetClass()), std::wstring(element) + L"UI");
    }
}

TEST(UIGallery, RenderLayoutPaintsIt) {
    tests::TempFolder folder;
    const std::wstring png = folder / L"gallery.png";
    const tests::ChildResult child = tests::RunChild(L"\"" + tests::BinFolder() + L"render-layout.exe\" Gallery.xml --folder \"" +
                                                     GalleryFolder() + L"\" --png \"" + png + L"\"");
    ASSERT_EQ(child.exitCode, 0) << child.errors;
    const auto image = DuiLib::DecodeImage(tests::ReadBytes(png));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 520);
}

}  // namespace
