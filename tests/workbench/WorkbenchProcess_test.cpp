// The workbench as a program of its own, closed from another program: a WM_CLOSE that
// another process sends (as a task manager's "end task" or a script's
// SendMessage(h, 0x10, 0, 0) does) ends it with exit code 0. Run from a copy in a scratch
// folder, whose missing "Scripts" folder the workbench makes when it starts.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

TEST(WorkbenchProcess, AWindowCloseSentFromAnotherProgramEndsItWithExitCode0) {
    tests::TempFolder folder;
    const std::wstring program = folder / L"Velquarin.exe";
    ASSERT_TRUE(::CopyFileW((tests::BinFolder() + L"Velquarin.exe").c_str(), program.c_str(), TRUE));
    tests::MakeFolder(folder / L"Skin");
    ASSERT_TRUE(::CopyFileW((tests::BinFolder() + L"Skin\\default.dll").c_str(),
                            (folder / L"Skin\\default.dll").c_str(), TRUE));

    tests::RunningChild workbench(L"\"" + program + L"\"");
    ASSERT_TRUE(workbench.IsStarted()) << workbench.StartError();
    const HWND mainWindow = workbench.WaitForWindow(L"VelquarinWnd");
    ASSERT_NE(mainWindow, nullptr) << "the main window did not appear";
    EXPECT_TRUE(tests::IsFolder(folder / L"Scripts")) << "the library folder is made at start";

    DWORD_PTR answer = 0;
    EXPECT_NE(::SendMessageTimeoutW(mainWindow, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer), 0)
        << "the workbench did not take the message";
    EXPECT_EQ(workbench.WaitForExit(10000), 0) << "-1: still running without its window";
}
