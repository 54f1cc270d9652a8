// The publisher window: the options of the script's ini file shown by their rules, the
// icon chooser, a publish from the window with the profile as the rich edit hands it
// out, and the boxes of a missing icon and a failed publish. The window runs on the
// test's thread without a modal loop; the test pumps its messages.
#include "publish/PublishFrameWnd.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/Ini.h"
#include "publish/ExeResources_win.h"
#include "tests/publish/IconBytes.h"
#include "tests/publish/PublishFixture.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/controls/UIOption.h"

namespace {

using Names = std::vector<std::wstring>;

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The window on one script of the fixture, its Explorer calls recorded and its icon
// chooser answering from `chosenIcons`, shown until the object ends.
class OpenPublisher {
public:
    OpenPublisher(const tests::PublishFixture& fixture, const std::wstring& script) {
        CPublishFrameWnd::Environment environment;
        environment.programFolder = fixture.ProgramFolder();
        environment.chooseIcon = [this] { return chosenIcons.empty() ? std::nullopt : TakeChosenIcon(); };
        environment.showInExplorer = [this](const std::wstring& parameters) { explorerCalls.push_back(parameters); };
        window_ = std::make_unique<CPublishFrameWnd>(script, std::move(environment));
        EXPECT_NE(window_->Create(nullptr, CPublishFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES),
                  nullptr);
        PumpMessages();
    }
    ~OpenPublisher() {
        if (IsWindow(window_->GetHWND())) DestroyWindow(window_->GetHWND());
        PumpMessages();
    }

    HWND Hwnd() const { return window_->GetHWND(); }
    DuiLib::CControlUI* Find(const wchar_t* name) {
        DuiLib::CControlUI* control = window_->GetPaintManager().FindControl(name);
        EXPECT_NE(control, nullptr) << base::WStringToUtf8(name);
        return control;
    }
    std::wstring TextOf(const wchar_t* name) { return std::wstring(Find(name)->GetText()); }
    bool IsChecked(const wchar_t* name) {
        return static_cast<DuiLib::CCheckBoxUI*>(Find(name)->GetInterface(L"CheckBox"))->GetCheck();
    }
    void Click(const wchar_t* name) {
        window_->GetPaintManager().SendNotify(Find(name), L"click");
        PumpMessages();
    }

    std::vector<std::optional<std::wstring>> chosenIcons;  // answers of the icon chooser, in order
    Names explorerCalls;

private:
    std::optional<std::wstring> TakeChosenIcon() {
        std::optional<std::wstring> chosen = chosenIcons.front();
        chosenIcons.erase(chosenIcons.begin());
        return chosen;
    }

    std::unique_ptr<CPublishFrameWnd> window_;
};

// A profile of many lines, longer than any fixed buffer an ini read would start with.
std::wstring LongProfile(const wchar_t* lineEnd) {
    std::wstring profile;
    for (int line = 1; line <= 80; ++line) profile += L"说明第" + std::to_wstring(line) + L"行" + lineEnd;
    return profile + L"end";
}

TEST(PublishFrameWndTest, ShowsTheIniByItsRules) {
    const struct {
        const char* section;
        bool extend;
        bool zip;
        bool direct;
    } rows[] = {
        {"", false, true, false},
        {"IsZip=false\r\nIsPackageExtend=true\r\nIsDirectExecute=True\r\n", true, false, false},
        {"IsZip=true\r\nIsPackageExtend=True\r\nIsDirectExecute=true\r\n", false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        tests::PublishFixture fixture;
        const std::wstring script = fixture.AddScript(L"demo.js", "");
        tests::WriteBytes(fixture.Library() + L"demo.ini", std::string("[Publish]\r\nICONPath=C:\\a.ico\r\n") +
                                                               row.section);
        OpenPublisher window(fixture, script);
        EXPECT_EQ(window.TextOf(L"edtIconFilePath"), L"C:\\a.ico");
        EXPECT_EQ(window.IsChecked(L"cbIsExtend"), row.extend);
        EXPECT_EQ(window.IsChecked(L"cbIsZipExe"), row.zip);
        EXPECT_EQ(window.IsChecked(L"cbIsDirectExecute"), row.direct);
    }
}

TEST(PublishFrameWndTest, TheIconChooserFillsOrClearsThePath) {
    tests::PublishFixture fixture;
    OpenPublisher window(fixture, fixture.AddScript(L"demo.js", ""));
    window.chosenIcons = {std::wstring(L"D:\\图标\\a.ico"), std::nullopt};
    window.Click(L"btnSelectFile");
    EXPECT_EQ(window.TextOf(L"edtIconFilePath"), L"D:\\图标\\a.ico");
    window.Click(L"btnSelectFile");
    EXPECT_EQ(window.TextOf(L"edtIconFilePath"), L"");
    EXPECT_TRUE(window.explorerCalls.empty());
}

// The rich edit hands out "\r\n": the published executable and the ini get "\r" line
// ends, and the next window shows the whole profile again.
TEST(PublishFrameWndTest, APublishKeepsTheWholeProfile) {
    tests::PublishFixture fixture;
    const std::wstring script = fixture.AddScript(L"demo.js", "");
    tests::BoxLog boxes;
    {
        OpenPublisher window(fixture, script);
        window.Find(L"reProfile")->SetText(LongProfile(L"\r\n").c_str());
        window.Click(L"btnPublish");
        const std::wstring output = fixture.ProgramFolder() + L"Publish\\demo";
        EXPECT_EQ(window.explorerCalls, Names{L"/select, \"" + output + L"\""});
        tests::PublishedExe exe(output + L"\\demo.exe");
        EXPECT_EQ(exe.Text(publish::kProfileBlock), LongProfile(L"\r"));
        EXPECT_TRUE(IsWindow(window.Hwnd())) << "the window stays open";
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::wstring ini = fixture.Library() + L"demo.ini";
    EXPECT_EQ(base::ReadIniString(L"Publish", L"Profile", ini, 100000), LongProfile(L"--qm--qm--")) << "one ini line";
    EXPECT_EQ(base::ReadIniString(L"HotKey", L"Start", ini, 64), L"Ctrl + F5") << "the other sections stay";
    OpenPublisher reopened(fixture, script);
    EXPECT_EQ(publish::ToProfileLineEnds(reopened.TextOf(L"reProfile")), LongProfile(L"\r"));
}

// An icon path and a profile the ANSI code page lacks are shown again by the next
// window as they were published, and that window publishes them again.
TEST(PublishFrameWndTest, SettingsOutsideTheAnsiCodePageSurviveARestart) {
    tests::PublishFixture fixture;
    const std::wstring script = fixture.AddScript(L"demo.js", "");
    const std::wstring iconFolder = fixture.ScratchFile(L"\xc544\xc774\xcf58");
    tests::MakeFolder(iconFolder);
    const std::wstring icon = iconFolder + L"\\\xc544\xc774\xcf58.ico";
    tests::WriteBytes(icon, tests::IconFile({40}));
    const std::wstring profile = L"\xd55c\xad6d\xc5b4 \xd504\xb85c\xd544 \x00fc\r\x8bf4\x660e";
    tests::BoxLog boxes;
    {
        OpenPublisher window(fixture, script);
        window.Find(L"edtIconFilePath")->SetText(icon.c_str());
        window.Find(L"reProfile")->SetText(profile.c_str());
        window.Click(L"btnPublish");
        EXPECT_EQ(window.explorerCalls.size(), 1u);
    }
    OpenPublisher reopened(fixture, script);
    EXPECT_EQ(reopened.TextOf(L"edtIconFilePath"), icon);
    EXPECT_EQ(publish::ToProfileLineEnds(reopened.TextOf(L"reProfile")), profile);
    reopened.Click(L"btnPublish");
    EXPECT_EQ(reopened.explorerCalls.size(), 1u) << "published again";
    EXPECT_TRUE(boxes.Boxes().empty());
    tests::PublishedExe exe(fixture.ProgramFolder() + L"Publish\\demo\\demo.exe");
    EXPECT_EQ(exe.Text(publish::kProfileBlock), profile);
}

TEST(PublishFrameWndTest, AMissingIconAndAFailedPublishAreReported) {
    tests::PublishFixture fixture;
    const std::wstring script = fixture.AddScript(L"demo.js", "");
    tests::BoxLog boxes;
    OpenPublisher window(fixture, script);
    window.Find(L"edtIconFilePath")->SetText(fixture.ScratchFile(L"missing.ico").c_str());
    window.Click(L"btnPublish");
    ASSERT_TRUE(DeleteFileW((fixture.ProgramFolder() + L"Velquarin.exe").c_str()));
    window.Find(L"edtIconFilePath")->SetText(L"");
    window.Click(L"btnPublish");

    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, L"ICON图标文件不存在");
    EXPECT_EQ(shown[0].caption, L"");
    EXPECT_EQ(shown[0].owner, nullptr);
    EXPECT_EQ(shown[1].text, L"发布失败");
    EXPECT_EQ(shown[1].caption, L"提示");
    EXPECT_EQ(shown[1].owner, window.Hwnd());
    EXPECT_TRUE(window.explorerCalls.empty());
    EXPECT_EQ(tests::FolderListing(fixture.ProgramFolder() + L"Publish"), Names{});
    EXPECT_EQ(base::ReadIniString(L"Publish", L"IsZip", fixture.Library() + L"demo.ini", 6), L"");
}

}  // namespace
