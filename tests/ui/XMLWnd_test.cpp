// The base window: where its layout comes from, the version labels, the shared buttons
// and what a layout that cannot be built does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/AppVersion.h"
#include "base/MessageBox.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "ui/XMLWnd.h"

namespace {

// A layout of this test's own, for skins the test writes.
constexpr char kTestLayout[] =
    u8"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    u8"<Window size=\"200,80\"><VerticalLayout>"
    u8"<Label name=\"lblAppVersion\" /><Text name=\"txtAppVersion\" showhtml=\"true\" />"
    u8"<Button name=\"closebtn\" text=\"关闭\" />"
    u8"</VerticalLayout></Window>";

// Where a test window's skin comes from; an empty folder keeps CXMLWnd's own settings.
struct Skin {
    std::wstring folder;
    bool plainFiles = false;
};

// A CXMLWnd with the skin a test chooses. A layout failure is kept instead of ending
// the process; WM_APP runs a probe inside the modal loop.
class SkinWindow : public CXMLWnd {
public:
    SkinWindow(const wchar_t* layout, Skin skin) : CXMLWnd(layout), skin_(std::move(skin)) {}

    bool CreateHidden() { return Create(nullptr, L"Tessavond", WS_OVERLAPPEDWINDOW, 0) != nullptr; }
    void PostProbe(std::function<void()> probe) {
        probe_ = std::move(probe);
        PostMessage(WM_APP);
    }
    std::wstring Text(const wchar_t* name) {
        DuiLib::CControlUI* control = m_PaintManager.FindControl(name);
        return control != nullptr ? std::wstring(control->GetText()) : L"<none>";
    }
    void Click(const wchar_t* name) { m_PaintManager.SendNotify(m_PaintManager.FindControl(name), L"click"); }

    std::wstring failure;
    int closes = 0;

protected:
    DuiLib::CDuiString GetSkinFolder() override {
        return skin_.folder.empty() ? CXMLWnd::GetSkinFolder() : DuiLib::CDuiString(skin_.folder);
    }
    DuiLib::UILIB_RESOURCETYPE GetResourceType() const override {
        return skin_.plainFiles ? DuiLib::UILIB_FILE : CXMLWnd::GetResourceType();
    }
    void OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString&) override { failure = message; }
    LRESULT OnClose(UINT, WPARAM, LPARAM, bool& bHandled) override {
        ++closes;
        bHandled = false;
        return 0;
    }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM, LPARAM, bool& bHandled) override {
        bHandled = uMsg == WM_APP && probe_;
        if (bHandled) std::exchange(probe_, nullptr)();
        return 0;
    }

private:
    Skin skin_;
    std::function<void()> probe_;
};

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return name;
}

// Counts message boxes instead of showing them, for as long as it lives.
struct BoxCounter {
    BoxCounter() {
        base::SetMessageBoxHandler([this](const wchar_t*, const wchar_t*, unsigned) {
            ++boxes;
            return IDOK;
        });
    }
    ~BoxCounter() { base::SetMessageBoxHandler(nullptr); }
    int boxes = 0;
};

// The archive built from the skin sources, a zip archive of the same name in another
// folder and plain files in a folder: each window finds its layout and fills the version
// labels; all share one native class while open together.
TEST(XMLWnd, BuildsFromEachSkinKindAndFillsTheVersionLabels) {
    tests::TempFolder zipSkin;
    tests::WriteZip(zipSkin / L"default.dll", {{"TestWnd.xml", kTestLayout}});
    tests::TempFolder fileSkin;
    tests::WriteBytes(fileSkin / L"TestWnd.xml", kTestLayout);
    std::wstring fileFolder = fileSkin.Path();
    fileFolder.pop_back();  // a folder without its trailing backslash reads the same files

    struct Row {
        const char* note;
        const wchar_t* layout;
        Skin skin;
    } rows[] = {
        {"archive built from skins/default", L"CommonControls.xml", {}},
        {"zip archive named default.dll", L"testwnd.XML", {zipSkin.Path(), false}},
        {"plain files", L"TestWnd.xml", {fileFolder, true}},
    };
    const std::wstring version = base::GetProductVersionText();
    std::vector<std::unique_ptr<SkinWindow>> open;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        open.push_back(std::make_unique<SkinWindow>(row.layout, row.skin));
        SkinWindow& window = *open.back();
        ASSERT_TRUE(window.CreateHidden()) << std::string(window.failure.begin(), window.failure.end());
        EXPECT_EQ(ClassOf(window.GetHWND()), L"VelquarinWnd");
        EXPECT_EQ(window.Text(L"lblAppVersion"), version);
        EXPECT_EQ(window.Text(L"txtAppVersion"), L"  {c #386382}主程序版本：" + version + L"{/c}");
    }
    for (const auto& window : open) ::DestroyWindow(window->GetHWND());
}

// Clicks pass the shared buttons and reach the toolkit's: a missing updater is not
// reported, a label's click does nothing, "closebtn" ends the modal loop with 1.
TEST(XMLWnd, SharedButtonsThenTheToolkitButtons) {
    BoxCounter counter;
    SkinWindow window(L"CommonControls.xml", {});
    ASSERT_TRUE(window.CreateHidden());
    window.PostProbe([&] {
        window.Click(L"btnCheckUpdate");  // no Update.exe beside the test executable
        window.Click(L"lblAppVersion");
        window.Click(L"closebtn");
    });
    EXPECT_EQ(window.ShowModal(), 1u);
    EXPECT_EQ(window.closes, 1);
    EXPECT_EQ(counter.boxes, 0);
}

// A window that fails softly gets the reason and no window; nothing is shown.
TEST(XMLWnd, MissingLayoutFailsSoftlyWhenTheWindowAsks) {
    BoxCounter counter;
    SkinWindow window(L"NoSuchLayout.xml", {});
    EXPECT_FALSE(window.CreateHidden());
    EXPECT_EQ(window.failure, L"Could not find ziped file");
    EXPECT_EQ(counter.boxes, 0);
}

// A system window whose layout is not in the archive shows the box and ends the process
// with exit code 1.
TEST(XMLWnd, SystemWindowWithoutItsLayoutEndsTheProcess) {
    struct Row {
        const wchar_t* layout;
        int exitCode;
        std::string output;
    } rows[] = {
        {L"NoSuchLayout.xml", 1, u8"box Duilib 加载资源文件失败 16"},
        {L"CommonControls.xml", 0, "created"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.layout);
        const tests::ChildResult child =
            tests::RunChild(L"\"" + tests::BinFolder() + L"ui_fatal_child.exe\" " + row.layout);
        EXPECT_EQ(child.exitCode, row.exitCode);
        EXPECT_EQ(child.output, row.output);
    }
}

}  // namespace
