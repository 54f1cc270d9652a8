// The names a published executable's start makes: the working folder's GUID name and the
// statement that gives the script its working folder, checked by running it.
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "publish/AppDataPathStatement.h"
#include "publish/LoaderPaths.h"
#include "tests/engine/ScriptHarness.h"

namespace {

TEST(WorkingFolderName, ThirdGroupLowerCaseAllOthersUpperCase) {
    const struct {
        publish::GuidFields guid;
        const wchar_t* name;
    } rows[] = {
        {{0xABCDEF12, 0xABCD, 0xABCD, {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89}},
         L"{ABCDEF12-ABCD-abcd-ABCD-EF0123456789}"},
        {{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}}, L"{00000000-0000-0000-0000-000000000000}"},
        {{0x0000000F, 0x00FA, 0x0FAB, {0x0A, 0xB0, 0x0C, 0xD0, 0x0E, 0xF0, 0xFF, 0x01}},
         L"{0000000F-00FA-0fab-0AB0-0CD00EF0FF01}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(publish::WorkingFolderName(row.guid), row.name);
    }
}

// A start removes only what it could have made: the exact shape, letter case included.
TEST(WorkingFolderName, OnlyNamesOfThatShapeCount) {
    const struct {
        const wchar_t* name;
        bool counts;
    } rows[] = {
        {L"{ABCDEF12-ABCD-abcd-ABCD-EF0123456789}", true},
        {L"{00000000-0000-0000-0000-000000000000}", true},
        {L"{ABCDEF12-ABCD-ABCD-ABCD-EF0123456789}", false},
        {L"{abcdef12-ABCD-abcd-ABCD-EF0123456789}", false},
        {L"{ABCDEF12-ABCD-abcd-ABCD-EF012345678G}", false},
        {L"{ABCDEF12-ABCD-abcd-ABCD-EF0123456789}x", false},
        {L"ABCDEF12-ABCD-abcd-ABCD-EF0123456789", false},
        {L"{ABCDEF12_ABCD-abcd-ABCD-EF0123456789}", false},
        {L"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(base::WStringToUtf8(row.name));
        EXPECT_EQ(publish::IsWorkingFolderName(row.name), row.counts);
    }
}

TEST(WorkingFolderName, PackagePathsBelowTheFolder) {
    EXPECT_EQ(publish::PackageFolder(L"C:\\a\\{X}"), L"C:\\a\\{X}\\Package");
    EXPECT_EQ(publish::PackagedScriptPath(L"C:\\a\\{X}", L"演示 1"), L"C:\\a\\{X}\\Package\\演示 1.js");
}

// The script sees exactly the folder, whatever characters the user's folder holds.
TEST(AppDataPathStatement, TheScriptSeesTheFolderExactly) {
    const std::wstring rows[] = {
        L"C:\\users\\root\\AppData\\Roaming\\Velquarin\\{ABCDEF12-ABCD-abcd-ABCD-EF0123456789}",
        L"C:\\Users\\o'brien\\AppData\\Roaming\\Velquarin\\{X}",
        L"C:\\Users\\用户\\AppData\\Roaming",
        L"C:\\Users\\a\\'\\b\\\\c\\",
        L"C:\\Users\\line\x2028sep\x2029para\\x",
        L"C:\\Users\\\\u0041\\x",
    };
    for (const std::wstring& folder : rows) {
        SCOPED_TRACE(base::WStringToUtf8(folder));
        const tests::ScriptRun run =
            tests::RunScript(publish::AppDataPathStatement(folder) + "\nlog(__quenmori__appdatapath__);");
        EXPECT_EQ(run.result, engine::RunResult::Completed) << run.log;
        EXPECT_EQ(run.log, base::WStringToUtf8(folder));
    }
}

}  // namespace
