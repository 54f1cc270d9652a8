// The editor's, the recorder's and the publisher's layouts build from the skin archive with
// every control their windows look up, of the kind each window uses it as, and with the
// images their code names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/SystemLayoutCheck.h"
#include "toolkit/ImageInfo_win.h"
#include "toolkit/UIButton.h"
#include "toolkit/UIRichEdit.h"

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
            EXPECT_EQ(control->GetText(), c.text);
        }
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
        EXPECT_EQ(record->GetNormalImage(), L"file='btnrecordnormal.png' dest='14,12,30,28'");
        EXPECT_EQ(record->GetHotImage(), L"file='btnrecordhot.png' dest='14,12,30,28'");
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
