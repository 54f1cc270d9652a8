// The update-information mode of the real executable, run as a child from a copy in a
// scratch folder (it writes beside its parent folder, so the build's own folder stays
// untouched).
#include <gtest/gtest.h>

#include <windows.h>

#include "base/AppVersion.h"
#include "base/Ini.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

// A start that opened the workbench instead would not end by itself: the child would time out.
TEST(UpdateInfo, WritesTheVersionAboveTheExecutableAndEnds) {
    tests::TempFolder folder;
    tests::MakeFolder(folder / L"bin");
    const std::wstring program = folder / L"bin\\Velquarin.exe";
    ASSERT_TRUE(::CopyFileW((tests::BinFolder() + L"Velquarin.exe").c_str(), program.c_str(), TRUE));

    const tests::ChildResult result = tests::RunChild(L"\"" + program + L"\" GenerateUpdateIni", 30000);
    EXPECT_EQ(result.exitCode, 0);
    const std::wstring ini = folder / L"update.ini";
    ASSERT_TRUE(tests::IsFile(ini));
    EXPECT_EQ(base::ReadIniString(L"Update", L"LastestVersion", ini, 64), base::GetProductVersionText());
    EXPECT_FALSE(base::GetProductVersionText().empty()) << "the test executable carries the same version";
}
