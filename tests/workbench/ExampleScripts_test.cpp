// The example scripts at the root of the example library show what they do when run from
// the workbench, which drops their log: a greeting in a message box, a timer in a window.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "app/RunWorker.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

const std::wstring kExamples = TV_EXAMPLE_SCRIPTS_DIR;

BOOL CALLBACK FindScriptWindowOfThisProcess(HWND window, LPARAM found) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    if (process != ::GetCurrentProcessId() || std::wstring(name) != L"VelquarinWnd") return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// A top-level script window of this process (they all take the one window class).
HWND FindScriptWindow() {
    HWND found = nullptr;
    ::EnumWindows(FindScriptWindowOfThisProcess, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool RunExample(app::RunWorker& worker, const std::wstring& script) {
    auto request = std::make_unique<app::ScriptRunRequest>();
    request->scriptPath = kExamples + L"\\" + script;
    return worker.Submit(std::move(request));
}

TEST(ExampleScripts, TheRootExamplesShowWhatTheyDo) {
    tests::BoxLog boxes;
    app::RunWorker worker(nullptr);
    ASSERT_TRUE(worker.Start());

    ASSERT_TRUE(RunExample(worker, L"你好.js"));
    ASSERT_TRUE(tests::WaitUntil([&] { return !worker.IsBusy(); }));
    const std::vector<std::wstring> greeting = boxes.TakeTexts();
    ASSERT_EQ(greeting.size(), 2u);
    EXPECT_EQ(greeting[0].rfind(L"你好, Tessavond!", 0), 0u) << base::WStringToUtf8(greeting[0]);
    EXPECT_NE(greeting[0].find(L"你好.js"), std::wstring::npos) << "says where it runs from";
    EXPECT_EQ(greeting[1], L"脚本执行结束");

    ASSERT_TRUE(RunExample(worker, L"计时.js"));
    HWND timer = nullptr;
    ASSERT_TRUE(tests::WaitUntil([&] { return (timer = FindScriptWindow()) != nullptr; })) << "the timer's window";
    EXPECT_TRUE(boxes.Boxes().empty()) << "its layout was found";
    ::PostMessageW(timer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(tests::WaitUntil([&] { return !worker.IsBusy(); }));
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"脚本执行结束"}) << "closing the window ends it cleanly";
}

}  // namespace
