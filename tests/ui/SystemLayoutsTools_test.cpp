// The editor's, the recorder's and the publisher's layouts build from the skin archive with
// every control their windows look up, of the kind each window uses it as, and with the
// images their code names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/SystemLayoutCheck.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/ImageInfo_win.h"

namespace {

struct ControlGroup {
    const wchar_t* className;
    std::vector<std::wstring> names;
};

struct TextCase {
    const wchar_t* name;
    const wchar_t* text;
};

void ExpectGroups(tests::SystemLayout& layout, const std::vector<ControlGroup>& groups) {
    for (const ControlGroup& group : groups) layout.ExpectControls(group.names, group.className);
}

// The named control, failing the test (and answering null) when the layout lacks it.
template <typename T>
T* Require(tests::SystemLayout& layout, const wchar_t* name) {
    DuiLib::CControlUI* control = layout.Manager().FindControl(name);
    EXPECT_NE(control, nullptr) << "no control named " << testing::PrintToString(std::wstring(name));
    return static_cast<T*>(control);
}

void ExpectTexts(tests::SystemLayout& layout, const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        if (auto* control = Require<DuiLib::CControlUI>(layout, c.name)) {
            EXPECT_EQ(std::wstring(control->GetText()), c.text);
        }
    }
}

// The option's group name and the page of the tab layout `tab` it selects (the page that
// holds the control `pageContent`; any page at that index when null), as the window's
// option handlers rely on.
struct PageCase {
    const wchar_t* option;
    const wchar_t* group;
    const wchar_t* tab;
    int page;
    const wchar_t* pageContent;
};

// Index of the page of `tab` that holds `control` (-1 when none does).
int PageOf(DuiLib::CContainerUI* tab, DuiLib::CControlUI* control) {
    for (; control; control = control->GetParent()) {
        if (control->GetParent() == tab) return tab->GetItemIndex(control);
    }
    return -1;
}

void ExpectPages(tests::SystemLayout& layout, const std::vector<PageCase>& cases) {
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.option)));
        auto* option = Require<DuiLib::COptionUI>(layout, c.option);
        auto* tab = Require<DuiLib::CContainerUI>(layout, c.tab);
        if (!option || !tab) continue;
        EXPECT_EQ(std::wstring(option->GetGroup()), c.group);
        if (!c.pageContent) {
            EXPECT_NE(tab->GetItemAt(c.page), nullptr);
        } else if (auto* content = Require<DuiLib::CControlUI>(layout, c.pageContent)) {
            EXPECT_EQ(PageOf(tab, content), c.page);
        }
    }
}

TEST(SystemLayoutsTools, EditorHasTheControlsOfTheEditorAndTheDebugger) {
    tests::SystemLayout layout(L"EditFrameWnd.xml", {{L"SciLexer", L""}});
    ASSERT_NE(layout.Root(), nullptr);
    ExpectGroups(layout, {
        {L"ButtonUI", {L"btnSave", L"btnDebug", L"btnStepInto", L"btnStepOver", L"btnStop", L"closebtn",
                       L"btnHomePage", L"btnCheckUpdate"}},
        {L"OptionUI", {L"optMyScript", L"optHelp", L"optDebugCmdLine", L"optDebugStack"}},
        {L"TabLayoutUI", {L"switch", L"tlDebugPanel"}},
        {L"RichEditUI", {L"reDebugCmdLine"}},
        {L"ActiveXUI", {L"ActiveXCourse"}},
        {L"TextUI", {L"txtAppVersion"}},
        // The script editor's host: the window answers the element "SciLexer" itself.
        {L"ControlUI", {L"slEditer"}},
    });
    ExpectTexts(layout, {{L"btnDebug", L"调试"}, {L"btnSave", L"保存"}, {L"btnStop", L"停止"}});
    ExpectPages(layout, {
        {L"optMyScript", L"leftmenu", L"switch", 0, L"slEditer"},
        {L"optHelp", L"leftmenu", L"switch", 1, L"ActiveXCourse"},
        {L"optDebugCmdLine", L"debuglist", L"tlDebugPanel", 0, L"reDebugCmdLine"},
        {L"optDebugStack", L"debuglist", L"tlDebugPanel", 1, nullptr},
    });
    // The console evaluates a line when Enter has broken it, so Enter must reach its text.
    if (auto* console = Require<DuiLib::CRichEditUI>(layout, L"reDebugCmdLine")) {
        EXPECT_TRUE(console->IsWantReturn());
        EXPECT_TRUE(console->IsMultiLine());
    }
}

TEST(SystemLayoutsTools, RecorderHasItsPanelsAndHotKeyEdits) {
    tests::SystemLayout layout(L"RecordFrameWnd.xml");
    ASSERT_NE(layout.Root(), nullptr);
    ExpectGroups(layout, {
        {L"ButtonUI", {L"btnRecord", L"btnStop", L"btnSetting", L"btnSettingOK", L"closebtn"}},
        {L"LabelUI", {L"lblPrompt"}},
        {L"VerticalLayoutUI", {L"vlMainPanel", L"vlSettingPanel"}},
        {L"HotKeyEditUI", {L"hkeRecordHotKey", L"hkePauseHotKey"}},
    });
    ExpectTexts(layout, {{L"btnRecord", L"录制"}, {L"btnStop", L"停止"}});
    // The window opens on the main panel; the settings button swaps the two.
    auto* mainPanel = Require<DuiLib::CControlUI>(layout, L"vlMainPanel");
    auto* settingPanel = Require<DuiLib::CControlUI>(layout, L"vlSettingPanel");
    if (mainPanel && settingPanel) {
        EXPECT_TRUE(mainPanel->IsVisible());
        EXPECT_FALSE(settingPanel->IsVisible());
    }
    // Idle, the record button has the record look the window restores after a pause.
    if (auto* record = Require<DuiLib::CButtonUI>(layout, L"btnRecord")) {
        EXPECT_EQ(std::wstring(record->GetNormalImage()), L"file='btnrecordnormal.png' dest='14,12,30,28'");
        EXPECT_EQ(std::wstring(record->GetHotImage()), L"file='btnrecordhot.png' dest='14,12,30,28'");
    }
}

TEST(SystemLayoutsTools, PublisherHasItsOptionsAndProfile) {
    tests::SystemLayout layout(L"PublishFrameWnd.xml");
    ASSERT_NE(layout.Root(), nullptr);
    ExpectGroups(layout, {
        {L"EditUI", {L"edtIconFilePath"}},
        {L"ButtonUI", {L"btnSelectFile", L"btnPublish", L"closebtn"}},
        {L"CheckBoxUI", {L"cbIsExtend", L"cbIsZipExe", L"cbIsDirectExecute"}},
        {L"RichEditUI", {L"reProfile"}},
    });
    ExpectTexts(layout, {{L"btnPublish", L"发布"}, {L"edtIconFilePath", L""}});
    // The profile keeps its line breaks: the window saves them and the loader shows them.
    if (auto* profile = Require<DuiLib::CRichEditUI>(layout, L"reProfile")) {
        EXPECT_TRUE(profile->IsWantReturn());
        EXPECT_TRUE(profile->IsMultiLine());
    }
}

// Images the recorder's code sets on its record button, and those the layouts name, are in
// the archive and decode.
TEST(SystemLayoutsTools, ImagesOfTheseWindowsDecodeFromTheArchive) {
    tests::SystemLayout layout(L"RecordFrameWnd.xml");
    const wchar_t* const images[] = {
        L"btnrecordnormal.png",        L"btnrecordhot.png",          L"btnpausenormal.png",
        L"btnpausehot.png",            L"images/record_stop.png",    L"images/publish_check.png",
        L"images/publish_checked.png",
    };
    for (const wchar_t* name : images) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        const DuiLib::TImageInfo* image = layout.Manager().GetImage(name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetWidth(), 16);
        EXPECT_EQ(image->GetHeight(), 16);
    }
}

}  // namespace
