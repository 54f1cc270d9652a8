// The layouts of the script library window, its script rows, the hotkey settings window and
// the new-script name dialog build from the skin archive with every control their windows'
// code finds by name, of the class that code uses it as.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "tests/ui/SystemLayoutCheck.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIList.h"
#include "toolkit/controls/UIListHeader.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/ImageInfo_win.h"

namespace {

// The elements the main window answers itself, each with the layout it builds for it.
const std::map<std::wstring, std::wstring> kMainWindowElements = {
    {L"Caption", L"Caption.xml"}, {L"PlayPanel", L"PlayPanel.xml"}, {L"Playlist", L"Playlist.xml"}};

struct ControlGroup {
    const wchar_t* className;
    std::vector<std::wstring> names;
};

struct LayoutCase {
    const wchar_t* layout;
    std::map<std::wstring, std::wstring> elements;
    std::vector<ControlGroup> groups;
};

TEST(SystemLayoutsMain, EveryNamedControlIsBuiltWithItsClass) {
    const LayoutCase cases[] = {
        {L"DuiFrameWnd.xml",
         kMainWindowElements,
         {{L"ButtonUI",
           {L"btnRecord", L"btnNew", L"btnAddDir", L"btnRefreshDirList", L"btnPublish", L"closebtn", L"minbtn",
            L"maxbtn", L"restorebtn", L"btnHomePage", L"btnCheckUpdate"}},
          {L"OptionUI", {L"myscriptoption", L"quickguidoption"}},
          {L"VerticalLayoutUI", {L"vlDirList"}},
          {L"ListUI", {L"lstScripts"}},
          {L"TabLayoutUI", {L"switch"}},
          {L"LabelUI", {L"lblAppVersion", L"lblTitle"}},
          {L"TextUI", {L"txtAppVersion"}}}},
        {L"ScriptListItem.xml",
         {},
         {{L"ListContainerElementUI", {L"leSLIItem"}},
          {L"LabelUI", {L"lblSLIScriptName", L"lblSLIScriptModifyTime", L"lblSLIStartHotKey", L"lblSLIStopHotKey"}},
          {L"ButtonUI", {L"btnSLIRun", L"btnSLIStop", L"btnSLIEdit", L"btnSLISetting", L"btnSLIDel"}},
          {L"EditUI", {L"edtSLIScriptName"}}}},
        {L"SettingFrameWnd.xml",
         {},
         {{L"HotKeyEditUI", {L"hkeStartHotKey", L"hkeStopHotKey"}},
          {L"ButtonUI", {L"btnSettingOK", L"closebtn"}},
          {L"LabelUI", {L"lblTitle"}}}},
        {L"FileNameFrameWnd.xml",
         {},
         {{L"EditUI", {L"edtFileName"}},
          {L"ButtonUI", {L"btnConfirm", L"btnCancel", L"closebtn"}},
          {L"LabelUI", {L"lblTitle"}}}},
    };
    for (const LayoutCase& row : cases) {
        SCOPED_TRACE(base::WStringToUtf8(row.layout));
        tests::SystemLayout layout(row.layout, row.elements);
        ASSERT_NE(layout.Root(), nullptr);
        for (const ControlGroup& group : row.groups) layout.ExpectControls(group.names, group.className);
    }
}

TEST(SystemLayoutsMain, TitlesShowTheWindowCaptions) {
    struct {
        const wchar_t* layout;
        const wchar_t* title;
    } const cases[] = {
        {L"DuiFrameWnd.xml", L"Tessavond"},
        {L"SettingFrameWnd.xml", L"设置"},
        {L"FileNameFrameWnd.xml", L"设置文件名"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(base::WStringToUtf8(row.layout));
        tests::SystemLayout layout(row.layout, kMainWindowElements);
        DuiLib::CControlUI* title = layout.Manager().FindControl(L"lblTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(std::wstring(title->GetText().GetData()), row.title);
    }
}

TEST(SystemLayoutsMain, LeftMenuPagesAndVersionText) {
    tests::SystemLayout layout(L"DuiFrameWnd.xml", kMainWindowElements);
    DuiLib::CPaintManagerUI& manager = layout.Manager();
    // Each option of the left menu selects one page of "switch": both exist, the first is shown.
    for (const wchar_t* name : {L"myscriptoption", L"quickguidoption"}) {
        SCOPED_TRACE(base::WStringToUtf8(name));
        auto* option = static_cast<DuiLib::COptionUI*>(manager.FindControl(name));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(std::wstring(option->GetGroup().GetData()), L"leftmenu");
    }
    EXPECT_TRUE(static_cast<DuiLib::COptionUI*>(manager.FindControl(L"myscriptoption"))->IsSelected());
    auto* pages = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"switch"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetCount(), 2);
    // The version is written into it as formatted text.
    auto* version = static_cast<DuiLib::CLabelUI*>(manager.FindControl(L"txtAppVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->IsShowHtml());
}

// The window's code reaches a row from a row button or the name editor as parent's parent,
// finds Edit and Delete beside Run, and ties the row's cells to the list header's items.
TEST(SystemLayoutsMain, ScriptRowFitsTheWindowsCodeAndTheListHeader) {
    tests::SystemLayout row(L"ScriptListItem.xml");
    DuiLib::CControlUI* item = row.Root();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::wstring(item->GetName().GetData()), L"leSLIItem");
    DuiLib::CPaintManagerUI& manager = row.Manager();
    for (const wchar_t* name : {L"btnSLIRun", L"btnSLIStop", L"btnSLIEdit", L"btnSLISetting", L"btnSLIDel",
                                L"lblSLIScriptName", L"edtSLIScriptName"}) {
        SCOPED_TRACE(base::WStringToUtf8(name));
        DuiLib::CControlUI* control = manager.FindControl(name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->GetParent(), nullptr);
        EXPECT_EQ(control->GetParent()->GetParent(), item);
    }
    auto* runCell = static_cast<DuiLib::CContainerUI*>(manager.FindControl(L"btnSLIRun")->GetParent());
    EXPECT_NE(runCell->FindSubControl(L"btnSLIEdit"), nullptr);
    EXPECT_NE(runCell->FindSubControl(L"btnSLIDel"), nullptr);
    // The name editor waits hidden beside the label it stands in for.
    DuiLib::CControlUI* editor = manager.FindControl(L"edtSLIScriptName");
    EXPECT_EQ(editor->GetParent(), manager.FindControl(L"lblSLIScriptName")->GetParent());
    EXPECT_FALSE(editor->IsVisible());

    tests::SystemLayout window(L"DuiFrameWnd.xml", kMainWindowElements);
    auto* list = static_cast<DuiLib::CListUI*>(window.Manager().FindControl(L"lstScripts"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetHeader(), nullptr);
    EXPECT_EQ(list->GetHeader()->GetCount(), static_cast<DuiLib::CContainerUI*>(item)->GetCount());
}

// The folder rows, made in code, draw these images from the skin archive at 16 by 16 pixels.
TEST(SystemLayoutsMain, FolderRowImagesDecodeFromTheArchive) {
    tests::SystemLayout layout(L"DuiFrameWnd.xml", kMainWindowElements);
    for (const wchar_t* name : {L"oifolder.png", L"btnrefreshnormal.png", L"btnrefreshnormal1.png",
                                L"btndelnormal.png", L"btnredelnormal.png"}) {
        SCOPED_TRACE(base::WStringToUtf8(name));
        const DuiLib::TImageInfo* image = layout.Manager().GetImage(name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetWidth(), 16);
        EXPECT_EQ(image->GetHeight(), 16);
        EXPECT_TRUE(image->HasAlpha());
    }
}

}  // namespace
