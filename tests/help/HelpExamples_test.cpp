// Every example of the reference runs as a script and shows what the reference says it
// shows: its log output, the message boxes it opens, no error unless it demonstrates one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/help/ExampleRun.h"

namespace tests {
namespace {

class HelpExample : public ::testing::TestWithParam<std::string> {};

TEST_P(HelpExample, ShowsWhatTheReferenceSays) {
    const Example example = LoadExample(GetParam());
    ASSERT_FALSE(example.script.empty()) << "the generator wrote no script for " << example.name;
    const ExampleResult run = RunExample(example);
    EXPECT_EQ(run.driverFailure, "");
    const bool fails =
        std::find(example.directives.begin(), example.directives.end(), "@fails") != example.directives.end();
    if (fails) {
        EXPECT_EQ(run.result, engine::RunResult::Failed) << run.log;
    } else {
        EXPECT_NE(run.result, engine::RunResult::Failed) << run.log;
    }
    if (example.hasExpectedOutput) {
        EXPECT_TRUE(LogMatches(run.log, example.expectedOutput)) << "logged:\n"
                                                                 << run.log << "\nthe reference shows:\n"
                                                                 << example.expectedOutput;
    }
    std::vector<std::string> boxes;
    for (const std::string& directive : example.directives)
        if (directive.rfind("@box ", 0) == 0) boxes.push_back(directive.substr(5));
    EXPECT_EQ(run.boxes, boxes);
}

// Test names: the example's name with '-' as '_'.
std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reference, HelpExample, ::testing::ValuesIn(ExampleNames()), CaseName);

}  // namespace
}  // namespace tests
