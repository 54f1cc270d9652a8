// The loader window on its own UI thread over a prepared working folder: what it shows,
// runs with the working folder named to the script, stop and run again, closing during
// a run, a worker that cannot start and layouts that cannot be built.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "app/ScriptLoaderFrameWnd.h"
#include "base/StringUtil.h"
#include "base/TextFile.h"
#include "tests/published/LoaderTestFolder.h"
#include "tests/published/LoaderWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

constexpr wchar_t kRunEnded[] = L"脚本执行结束";

CScriptLoaderFrameWnd::Options OptionsFor(const tests::LoaderTestFolder& folder, std::wstring profile = L"") {
    CScriptLoaderFrameWnd::Options options;
    options.workingFolder = folder.Path();
    options.script.name = L"demo";
    options.script.profile = std::move(profile);
    return options;
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A script that marks that it runs and then loops until it is stopped.
std::string LoopScript(const std::wstring& marker) {
    return tests::MarkStatement(marker) + "while (true) { _sleep(5); }\n";
}

TEST(LoaderWindow, ShowsTheNameAndTheWholeProfile) {
    tests::LoaderTestFolder folder;
    std::wstring profile;
    for (int line = 0; line < 10; ++line) profile += std::wstring(29, static_cast<wchar_t>(L'a' + line)) + L"\r";
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(OptionsFor(folder, profile));
    ASSERT_TRUE(window.IsCreated()) << base::WStringToUtf8(window.LayoutFailure());
    EXPECT_EQ(window.Text(L"txtCaption"), L"demo");
    std::wstring shown = window.Text(L"reProfile");
    base::ReplaceAll(shown, L"\r\n", L"\r");  // the rich edit reads its line ends back as CR LF
    EXPECT_EQ(shown, profile);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The working folder statement, the prelude and the script run in one engine each time;
// a failed run adds its report to the end message.
TEST(LoaderWindow, EveryRunSeesItsFolderAndEndsWithTheEndMessage) {
    tests::LoaderTestFolder folder;
    const std::wstring result = folder.Outside(L"result.txt");
    const struct {
        const char* note;
        std::string script;
        const wchar_t* reportPart;  // null: the end message alone
    } rows[] = {
        {"the folder and the prelude",
         "writeFile(" + tests::ScriptPathLiteral(result) + ", __quenmori__appdatapath__ + '|' + typeof VQWindow);\n",
         nullptr},
        {"a script error", "var a = 1;\nthrow new Error('boom in loader');\n", L"boom in loader"},
        {"a compile error", "var = ;\n", L"demo.js:1"},
        {"the next run after an error", "var fine = true;\n", nullptr},
    };
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(OptionsFor(folder));
    ASSERT_TRUE(window.IsCreated());
    size_t count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        folder.SetScript(row.script);
        window.Click(L"btnExecute");
        ASSERT_TRUE(boxes.WaitForCount(++count));
        ASSERT_TRUE(window.WaitUntilIdle());
        const tests::RecordedBox box = boxes.Boxes().back();
        EXPECT_EQ(box.caption, L"");
        if (row.reportPart == nullptr) {
            EXPECT_EQ(box.text, kRunEnded);
        } else {
            EXPECT_TRUE(StartsWith(box.text, std::wstring(kRunEnded) + L"\r\n\r\n")) << base::WStringToUtf8(box.text);
            EXPECT_NE(box.text.find(row.reportPart), std::wstring::npos) << base::WStringToUtf8(box.text);
        }
    }
    EXPECT_EQ(base::ReadTextFile(result).value_or(L""), folder.Path() + L"|function");
}

// Run while a run is in progress changes nothing; Stop ends the run with the end
// message, and the script can run again. Stop with nothing running does nothing.
TEST(LoaderWindow, StopEndsTheRunAndTheScriptRunsAgain) {
    tests::LoaderTestFolder folder;
    const std::wstring marker = folder.Outside(L"looping.txt");
    folder.SetScript(LoopScript(marker));
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(OptionsFor(folder));
    ASSERT_TRUE(window.IsCreated());
    window.Click(L"btnStop");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        DeleteFileW(marker.c_str());
        window.Click(L"btnExecute");
        ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(marker); })) << "the loop was reached";
        DeleteFileW(marker.c_str());
        window.Click(L"btnExecute");
        EXPECT_TRUE(boxes.Boxes().empty());
        window.Click(L"btnStop");
        ASSERT_TRUE(window.WaitUntilIdle());
        EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{kRunEnded});
        EXPECT_FALSE(tests::IsFile(marker)) << "the click during the run started nothing";
    }
}

// Closing stops the run and waits for it, without the end message.
TEST(LoaderWindow, ClosingDuringARunStopsItWithinTheWait) {
    tests::LoaderTestFolder folder;
    const std::wstring marker = folder.Outside(L"looping.txt");
    folder.SetScript(tests::MarkStatement(marker) + "while (true) { try { while (true) {} } catch (e) {} }\n");
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(OptionsFor(folder));
    ASSERT_TRUE(window.IsCreated());
    window.Click(L"btnExecute");
    ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(marker); }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(window.Close()) << "the worker ended";
    EXPECT_LT(std::chrono::steady_clock::now() - start, app::RunWorker::kShutdownWait);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A stack no thread can have: the window reports it, stays, and Run does nothing.
TEST(LoaderWindow, AWorkerThatCannotStartIsReported) {
    tests::LoaderTestFolder folder;
    const std::wstring marker = folder.Outside(L"ran.txt");
    folder.SetScript(tests::MarkStatement(marker));
    CScriptLoaderFrameWnd::Options options = OptionsFor(folder);
    options.runStackBytes = std::numeric_limits<std::size_t>::max() / 2;
    tests::BoxLog boxes;
    tests::LoaderWindowSession window(std::move(options));
    ASSERT_TRUE(window.IsCreated());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"Script Run Thread Creat Failed");
    EXPECT_EQ(boxes.Boxes()[0].caption, L"错误");
    window.Click(L"btnExecute");
    Sleep(500);  // nothing may run: a run that wrongly started has had time to leave its marker
    EXPECT_FALSE(tests::IsFile(marker));
    EXPECT_TRUE(window.Close());
}

// The window's Create fails and says why; the process goes on (the toolkit's default
// would end it).
TEST(LoaderWindow, ALayoutThatCannotBeBuiltFailsSoftly) {
    const struct {
        const char* note;
        const char* archive;  // null: no archive
    } rows[] = {
        {"no skin archive", nullptr},
        {"not an archive", "not a zip"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::LoaderTestFolder folder;
        const std::wstring archive = folder.Path() + L"\\Package\\ScriptLoaderSkin.dll";
        DeleteFileW(archive.c_str());
        if (row.archive != nullptr) tests::WriteBytes(archive, row.archive);
        tests::BoxLog boxes;
        tests::LoaderWindowSession window(OptionsFor(folder));
        EXPECT_FALSE(window.IsCreated());
        EXPECT_FALSE(window.LayoutFailure().empty());
        EXPECT_TRUE(window.Close());
        EXPECT_TRUE(boxes.Boxes().empty()) << "the start path reports it";
    }
}

}  // namespace
