// Update.exe beside the executables: takes the updater command line and does nothing else.
#include <gtest/gtest.h>

#include <string>

#include "base/AppVersion.h"
#include "tests/support/ChildProcess.h"

namespace {

TEST(Updater, AcceptsOnlyTheUpdaterCommandLine) {
    const std::wstring program = L"\"" + tests::BinFolder() + L"Update.exe\"";
    struct Row {
        const wchar_t* arguments;
        int exitCode;
    } rows[] = {
        {L" cmd 1.0.0.0", 0},
        {L" cmd ", 0},  // no version resource: an empty version text
        {L"", 2},
        {L" update 1.0", 2},
        {L" cmd 1.0 extra", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.arguments)));
        const auto result = tests::RunChild(program + row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode);
        EXPECT_EQ(result.output + result.errors, "");
    }
    EXPECT_TRUE(base::LaunchUpdater()) << "the workbench starts it from its own folder";
}

}  // namespace
