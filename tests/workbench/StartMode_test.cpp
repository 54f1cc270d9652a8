// The start mode: only the exact command "GenerateUpdateIni" writes the update
// information, also in a published copy; otherwise block 201 decides.
#include <gtest/gtest.h>

#include "app/StartMode.h"

// Each row pairs a command line with the published flag. Only the whole string
// "GenerateUpdateIni", in exactly this letter case, gives UpdateInfo, and it wins even when
// published is true.
TEST(StartMode, OnlyTheExactCommandAsksForTheUpdateInformation) {
    using app::StartMode;
    const struct {
        const wchar_t* commandLine;
        bool published;
        // Without that exact command, the published flag alone decides: true gives Published,
        // false gives Workbench. So letter-case variants, blanks, quotes, further words and
        // prefixes all fall to one of those two.
        StartMode expected;
        const char* note;
    } rows[] = {
        {L"GenerateUpdateIni", false, StartMode::UpdateInfo, "the command"},
        {L"GenerateUpdateIni", true, StartMode::UpdateInfo, "the command comes first in a published copy"},
        {L"generateupdateini", false, StartMode::Workbench, "other letter case"},
        {L"GENERATEUPDATEINI", true, StartMode::Published, "other letter case, published"},
        {L"GenerateUpdateIni ", false, StartMode::Workbench, "a trailing blank"},
        {L" GenerateUpdateIni", false, StartMode::Workbench, "a leading blank"},
        {L"GenerateUpdateIni now", false, StartMode::Workbench, "further text"},
        {L"\"GenerateUpdateIni\"", false, StartMode::Workbench, "quoted"},
        {L"GenerateUpdate", false, StartMode::Workbench, "a prefix"},
        {L"", false, StartMode::Workbench, "no command line"},
        {L"", true, StartMode::Published, "a published copy without command line"},
        {L"C:\\x\\script.js", true, StartMode::Published, "a published copy runs whatever it is given"},
    };
    for (const auto& row : rows) {
        // All rows share one EXPECT line, so the trace adds the row's note to any failure in this
        // pass.
        SCOPED_TRACE(row.note);
        EXPECT_EQ(app::ChooseStartMode(row.commandLine, row.published), row.expected);
    }
}
