// Scripts published with the publish procedure from the build's executable, run as
// child programs: the direct mode runs the script, removes its working folder and ends;
// the window runs, stops and runs the script again from its buttons and removes its
// working folder when it closes; two copies at once keep their own folders; the update
// mode comes first. A copy whose package is damaged (made with the resource
// writers) reports it. The clicks are posted at the buttons' places, which a loader
// window built in this process shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>

#include "base/Ini.h"
#include "base/TextFile.h"
#include "publish/ScriptPublisher.h"
#include "publish/WorkingFolder_win.h"
#include "tests/published/ChildWindows.h"
#include "tests/published/LoaderTestFolder.h"
#include "tests/published/LoaderWindowSession.h"
#include "tests/published/PublishedCopy.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr wchar_t kLoaderClass[] = L"VelquarinWnd";
constexpr wchar_t kLoaderTitle[] = L"Tessavond";

std::wstring Quoted(const std::wstring& path) {
    return L"\"" + path + L"\"";
}

// What the script wrote first: its working folder.
std::wstring WorkingFolderOf(const std::wstring& result) {
    const std::wstring text = base::ReadTextFile(result).value_or(L"");
    return text.substr(0, text.find(L'\n'));
}

// What ResultScript writes when it runs in `workingFolder` with its package.
std::wstring ExpectedResult(const std::wstring& workingFolder) {
    return workingFolder + L"\n" + base::Utf8ToWString(tests::kResultScriptData) + L"\necho:hi";
}

void CopyFromBin(const std::wstring& binName, const std::wstring& target) {
    ASSERT_TRUE(CopyFileW((tests::BinFolder() + binName).c_str(), target.c_str(), FALSE)) << "error " << GetLastError();
}

// `script` published as "demo.js" the way the workbench publishes it: the publish
// procedure over a program folder holding the build's executable, loader skin and
// extension, with the extensions packed and no packer, and "data.txt" in the script's
// "_demo" folder. Returns the published executable.
std::wstring Publish(const tests::TempFolder& folder, const std::string& script, bool directMode) {
    const std::wstring program = folder / L"program\\";
    const std::wstring library = folder / L"library\\";
    tests::MakeFolder(program);
    tests::MakeFolder(program + L"Extensions");
    CopyFromBin(L"Velquarin.exe", program + L"Velquarin.exe");
    CopyFromBin(L"ScriptLoaderSkin.dll", program + L"ScriptLoaderSkin.dll");
    CopyFromBin(L"Extensions\\fixture-extension.dll", program + L"Extensions\\fixture-extension.dll");
    tests::MakeFolder(library);
    tests::MakeFolder(library + L"_demo");
    tests::WriteBytes(library + L"demo.js", script);
    tests::WriteBytes(library + L"_demo\\data.txt", tests::kResultScriptData);
    publish::PublishRequest request;
    request.scriptPath = library + L"demo.js";
    request.programFolder = program;
    request.options.profile = L"published by the test\rsecond line";
    request.options.packExtensions = true;
    request.options.packExecutable = false;
    request.options.directExecute = directMode;
    const publish::PublishResult result = publish::PublishScript(request);
    EXPECT_EQ(result.outcome, publish::PublishOutcome::kPublished);
    return result.executable;
}

// Where the loader window's buttons are, and its client size, from the same layout.
struct LoaderPlaces {
    SIZE client{};
    std::map<std::wstring, POINT> buttons;
};

LoaderPlaces PlacesOfTheLoaderWindow() {
    tests::LoaderTestFolder folder;
    CScriptLoaderFrameWnd::Options options;
    options.workingFolder = folder.Path();
    options.script.name = L"demo";
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(std::move(options));
    LoaderPlaces places;
    EXPECT_TRUE(window.IsCreated());
    if (!window.IsCreated()) return places;
    RECT client{};
    GetClientRect(window.Hwnd(), &client);
    places.client = {client.right, client.bottom};
    for (const wchar_t* name : {L"btnExecute", L"btnStop", L"closebtn"}) {
        const RECT pos = window.Pos(name);
        EXPECT_FALSE(IsRectEmpty(&pos)) << base::WStringToUtf8(name);
        places.buttons[name] = tests::Centre(pos);
    }
    return places;
}

// The child's loader window, checked to have the size the places were taken at.
HWND WaitForLoaderWindow(tests::ChildProgram& child, const LoaderPlaces& places) {
    const HWND window = child.WaitForWindow(kLoaderClass, kLoaderTitle, 60s);
    EXPECT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, places.client.cx);
    EXPECT_EQ(client.bottom, places.client.cy);
    return window;
}

// Waits for the child's box, checks it and answers it; returns when it has gone.
void ExpectBox(tests::ChildProgram& child, const std::wstring& textStart, const std::wstring& caption) {
    const HWND box = child.WaitForBox(30s);
    ASSERT_NE(box, nullptr);
    const tests::BoxTexts shown = tests::ReadBox(box);
    EXPECT_EQ(shown.text.compare(0, textStart.size(), textStart), 0) << base::WStringToUtf8(shown.text);
    EXPECT_EQ(shown.caption, caption);
    tests::AnswerBox(box);
    EXPECT_TRUE(tests::WaitUntil([box] { return !IsWindow(box); }));
}

// A script published in the window mode, started as a child and driven through its
// window. Each run of its script writes the result, marks that it loops and then runs
// `loop`.
class LoaderChild {
public:
    explicit LoaderChild(const char* loop)
        : child_(Quoted(Publish(folder_, tests::ResultScript(result_) + tests::MarkStatement(marker_) + loop, false))),
          window_(WaitForLoaderWindow(child_, places_)) {}

    HWND Window() const { return window_; }
    tests::ChildProgram& Child() { return child_; }
    std::wstring Result() const { return result_; }
    std::wstring WorkingFolder() const { return WorkingFolderOf(result_); }
    void Click(const wchar_t* button) { tests::PostClick(window_, places_.buttons.at(button)); }

    // Clicks Run until the run has reached its loop: the run before frees the worker only
    // just after its end message has gone, and a click before that is refused.
    bool RunUntilLooping() {
        DeleteFileW(marker_.c_str());
        for (int click = 0; click < 30; ++click) {
            Click(L"btnExecute");
            if (tests::WaitUntil([this] { return tests::IsFile(marker_); }, 2s)) return true;
        }
        return false;
    }

private:
    const LoaderPlaces places_ = PlacesOfTheLoaderWindow();
    const tests::TempFolder folder_;
    const std::wstring result_ = folder_ / L"result.txt";
    const std::wstring marker_ = folder_ / L"looping.txt";
    tests::ChildProgram child_;
    const HWND window_;
};

TEST(PublishedExe, TheDirectModeRunsTheScriptWithItsPackageAndEnds) {
    tests::TempFolder folder;
    const std::wstring result = folder / L"result.txt";
    const std::wstring exe = Publish(folder, tests::ResultScript(result), true);
    tests::ChildProgram child(Quoted(exe));
    EXPECT_EQ(child.WaitForExit(60s), std::optional<DWORD>(0));
    const std::wstring text = base::ReadTextFile(result).value_or(L"");
    const std::wstring workingFolder = WorkingFolderOf(result);
    const std::wstring expectedParent = publish::UserAppDataFolder().value_or(L"?") + L"\\Velquarin\\{";
    EXPECT_EQ(workingFolder.compare(0, expectedParent.size(), expectedParent), 0) << base::WStringToUtf8(workingFolder);
    EXPECT_EQ(text, ExpectedResult(workingFolder));
    EXPECT_FALSE(tests::IsFolder(workingFolder)) << "the direct mode removes its folder";
    EXPECT_FALSE(tests::IsFile(workingFolder + L".lock"));
}

// A published script may be written in ES2015; its promise reactions run before it ends.
TEST(PublishedExe, TheDirectModeRunsAnEs2015Script) {
    tests::TempFolder folder;
    const std::wstring result = folder / L"result.txt";
    const std::string script =
        "class Greeting {\n  constructor(who) { this.who = who; }\n  text() { return `hello ${this.who}`; }\n}\n"
        "function* parts() {\n  yield new Greeting('published').text();\n  yield [...new Set([1, 1, 2])].length;\n}\n"
        "Promise.resolve([...parts()]).then(p => writeFile(" +
        tests::ScriptPathLiteral(result) + ", getCurrentScriptPath() + '\\n' + p.join('|')));\n";
    const std::wstring exe = Publish(folder, script, true);
    tests::ChildProgram child(Quoted(exe));
    EXPECT_EQ(child.WaitForExit(60s), std::optional<DWORD>(0));
    const std::wstring text = base::ReadTextFile(result).value_or(L"");
    const size_t lineEnd = text.find(L'\n');
    ASSERT_NE(lineEnd, std::wstring::npos) << "the script wrote nothing";
    EXPECT_EQ(text.substr(lineEnd + 1), L"hello published|2");
}

TEST(PublishedExe, TheWindowRunsStopsRunsAgainAndRemovesItsFolderWhenItCloses) {
    LoaderChild loader("while (true) { _sleep(5); }\n");
    ASSERT_NE(loader.Window(), nullptr);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(loader.RunUntilLooping());
        loader.Click(L"btnStop");
        ExpectBox(loader.Child(), L"脚本执行结束", L"");
    }
    const std::wstring workingFolder = loader.WorkingFolder();
    EXPECT_EQ(base::ReadTextFile(loader.Result()).value_or(L""), ExpectedResult(workingFolder));
    EXPECT_TRUE(tests::IsFile(workingFolder + L"\\Package\\demo.js"));
    loader.Click(L"closebtn");
    EXPECT_EQ(loader.Child().WaitForExit(30s), std::optional<DWORD>(0));
    EXPECT_FALSE(tests::IsFolder(workingFolder));
}

TEST(PublishedExe, ClosingTheWindowDuringARunStopsItAndRemovesTheFolder) {
    LoaderChild loader("while (true) {}\n");
    ASSERT_NE(loader.Window(), nullptr);
    ASSERT_TRUE(loader.RunUntilLooping());
    const std::wstring workingFolder = loader.WorkingFolder();
    EXPECT_TRUE(tests::IsFolder(workingFolder));
    PostMessageW(loader.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(loader.Child().WaitForExit(30s), std::optional<DWORD>(0));
    EXPECT_FALSE(tests::IsFolder(workingFolder));
}

// A start while another published script's window runs a script leaves that one's
// folder alone, and removes only its own.
TEST(PublishedExe, TwoCopiesAtOnceKeepTheirOwnFolders) {
    LoaderChild loader("while (true) { _sleep(5); }\n");
    ASSERT_NE(loader.Window(), nullptr);
    ASSERT_TRUE(loader.RunUntilLooping());
    const std::wstring windowFolder = loader.WorkingFolder();

    tests::TempFolder folder;
    const std::wstring result = folder / L"result.txt";
    tests::ChildProgram direct(Quoted(Publish(folder, tests::ResultScript(result), true)));
    EXPECT_EQ(direct.WaitForExit(60s), std::optional<DWORD>(0));
    const std::wstring directFolder = WorkingFolderOf(result);
    EXPECT_EQ(base::ReadTextFile(result).value_or(L""), ExpectedResult(directFolder));
    EXPECT_FALSE(tests::IsFolder(directFolder));
    EXPECT_TRUE(tests::IsFile(windowFolder + L"\\Package\\demo.js")) << "the running window's folder stays";

    loader.Click(L"btnStop");
    ExpectBox(loader.Child(), L"脚本执行结束", L"");
    loader.Click(L"closebtn");
    EXPECT_EQ(loader.Child().WaitForExit(30s), std::optional<DWORD>(0));
    EXPECT_FALSE(tests::IsFolder(windowFolder));
    EXPECT_FALSE(tests::IsFile(windowFolder + L".lock"));
}

// The command line is looked at first: a published copy writes the update information
// and runs nothing.
TEST(PublishedExe, TheUpdateModeComesBeforeThePublishedScript) {
    tests::TempFolder folder;
    const std::wstring marker = folder / L"ran.txt";
    const std::wstring exe = Publish(folder, tests::MarkStatement(marker), true);
    tests::ChildProgram child(Quoted(exe) + L" GenerateUpdateIni");
    EXPECT_EQ(child.WaitForExit(60s), std::optional<DWORD>(0));
    EXPECT_TRUE(tests::IsFile(folder / L"program\\Publish\\update.ini")) << "beside the executable's folder";
    EXPECT_FALSE(tests::IsFile(marker));
}

TEST(PublishedExe, ADamagedPackageIsReported) {
    tests::TempFolder folder;
    tests::PublishedCopyPlan plan;
    plan.baseExe = L"Velquarin.exe";
    plan.packageBytes = std::string("PK\x03\x04 not a package");
    const std::wstring exe = tests::MakePublishedCopy(folder, plan);
    tests::ChildProgram child(Quoted(exe));
    ExpectBox(child, L"脚本包损坏，无法解压", L"错误");
    EXPECT_EQ(child.WaitForExit(30s), std::optional<DWORD>(0));
}

}  // namespace
