// The workbench as a program of its own, closed from another program: a WM_CLOSE that
// another process sends (as a task manager's "end task" or a script's
// SendMessage(h, 0x10, 0, 0) does) ends it with exit code 0. Run from a copy in a scratch
// folder, whose missing "Scripts" folder the workbench makes when it starts.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "tests/published/ChildWindows.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

TEST(WorkbenchProcess, AWindowCloseSentFromAnotherProgramEndsItWithExitCode0) {
    tests::TempFolder folder;
    const std::wstring program = folder / L"Velquarin.exe";
    ASSERT_TRUE(::CopyFileW((tests::BinFolder() + L"Velquarin.exe").c_str(), program.c_str(), TRUE));
    tests::MakeFolder(folder / L"Skin");
    ASSERT_TRUE(::CopyFileW((tests::BinFolder() + L"Skin\\default.dll").c_str(),
                            (folder / L"Skin\\default.dll").c_str(), TRUE));

    tests::ChildProgram workbench(L"\"" + program + L"\"");
    const HWND mainWindow = workbench.WaitForWindow(L"VelquarinWnd", L"Tessavond", std::chrono::seconds(30));
    ASSERT_NE(mainWindow, nullptr) << "the main window did not appear";
    EXPECT_TRUE(tests::IsFolder(folder / L"Scripts")) << "the library folder is made at start";

    DWORD_PTR answer = 0;
    EXPECT_NE(::SendMessageTimeoutW(mainWindow, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer), 0)
        << "the workbench did not take the message";
    const std::optional<DWORD> exitCode = workbench.WaitForExit(std::chrono::seconds(10));
    ASSERT_TRUE(exitCode.has_value()) << "still running without its window";
    EXPECT_EQ(*exitCode, 0u);
}
