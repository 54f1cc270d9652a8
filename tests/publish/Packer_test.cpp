// upx.exe beside the executables: accepts the publisher's command line and leaves an
// executable exactly as it was.
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// A real executable with "-6 -v" exits 0, a file that is not a real executable or a missing file
// exits 1, and any other switches exit 2.
TEST(PackerTest, LeavesExecutablesUnchangedAndRefusesOtherFiles) {
    tests::TempFolder folder;
    const std::string exe = tests::ReadBytes(tests::BinFolder() + L"publish-test-target.exe");
    ASSERT_FALSE(exe.empty());
    tests::WriteBytes(folder / L"app.exe", exe);
    tests::WriteBytes(folder / L"text.exe", "MZ but nothing more");
    // The quoted program path ends with a space so each row's arguments can be appended.
    const std::wstring program = L"\"" + tests::BinFolder() + L"upx.exe\" ";
    const struct {
        std::wstring arguments;
        int exitCode;
    } rows[] = {
        {L"-6 -v \"" + folder / L"app.exe" + L"\"", 0},
        {L"-6 -v \"" + folder / L"text.exe" + L"\"", 1},
        {L"-6 -v \"" + folder / L"missing.exe" + L"\"", 1},
        {L"-9 -v \"" + folder / L"app.exe" + L"\"", 2},
        {L"-6 \"" + folder / L"app.exe" + L"\"", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.arguments));
        EXPECT_EQ(tests::RunChild(program + row.arguments).exitCode, row.exitCode);
    }
    // After every run, app.exe must be byte-for-byte as it was.
    EXPECT_EQ(tests::ReadBytes(folder / L"app.exe"), exe);
}

}  // namespace
