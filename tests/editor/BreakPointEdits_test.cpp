// The breakpoints of a script as the text and the debugger change them: following
// inserted and deleted lines, toggling, and the answers of a running debugger.
#include <gtest/gtest.h>

#include <string>

#include "editor/BreakPointEdits.h"
#include "editor/StyledJson.h"

namespace {

using editor::BreakPointLines;
using editor::BreakPointRequests;

// The detail a debugger answer gives a breakpoint with `number`.
std::string Detail(int number) {
    // Formats the object with StyledJsonText, so the same number always gives the same string and
    // rows can compare details as text.
    Json::Value body(Json::objectValue);
    body["breakpoint"] = number;
    body["type"] = "scriptName";
    return editor::StyledJsonText(body);
}

TEST(BreakPointEdits, BreakPointsFollowInsertedAndDeletedLines) {
    const struct {
        const char* note;
        BreakPointLines before;
        editor::LineChange change;
        BreakPointLines after;
        BreakPointRequests requests;
    } rows[] = {
        {"a line inserted above 5 and 6", {{5, ""}, {6, ""}}, {2, 1, false}, {{6, ""}, {7, ""}}, {{}, {6, 7}}},
        {"a line inserted below them", {{5, ""}, {6, ""}}, {8, 1, false}, {{5, ""}, {6, ""}}, {}},
        {"Enter at the end of a breakpoint's line", {{5, ""}}, {5, 1, false}, {{5, ""}}, {}},
        {"Enter at the start of a breakpoint's line: its text moves down", {{5, ""}}, {5, 1, true}, {{6, ""}}, {{}, {6}}},
        {"two lines inserted at the start of the first line", {{0, ""}}, {0, 2, true}, {{2, ""}}, {{}, {2}}},
        {"lines 3 and 4 joined to line 2: 4 goes, 9 moves to 7",
         {{2, Detail(3)}, {4, Detail(1)}, {9, Detail(2)}}, {2, -2, false}, {{2, Detail(3)}, {7, ""}}, {{1, 2}, {7}}},
        {"a line joined to the line above", {{4, Detail(5)}}, {3, -1, false}, {}, {{5}, {}}},
        {"lines 3 and 4 deleted from their start: their breakpoints go, line 5's follows its text",
         {{3, ""}, {4, ""}, {5, ""}}, {3, -2, true}, {{3, ""}}, {{}, {3}}},
        {"breakpoints moved onto each other's old lines", {{3, ""}, {4, ""}, {5, ""}}, {1, 1, false},
         {{4, ""}, {5, ""}, {6, ""}}, {{}, {4, 5, 6}}},
        {"Enter at the end of a one-line script", {{0, ""}}, {0, 1, false}, {{0, ""}}, {}},
    };
    // Each round works on a copy, because FollowLineChange edits the lines in place and returns
    // the requests.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        BreakPointLines lines = row.before;
        EXPECT_EQ(editor::FollowLineChange(lines, row.change), row.requests);
        EXPECT_EQ(lines, row.after);
    }
}

// shown tells whether the margin marker was on. A number is cleared only when an answer has given
// one. A line that has a detail but no marker is set again, and its detail is kept.
TEST(BreakPointEdits, AMarginClickTogglesTheLinesBreakPoint) {
    const struct {
        const char* note;
        BreakPointLines before;
        int line;
        bool shown;
        BreakPointLines after;
        BreakPointRequests requests;
    } rows[] = {
        {"set", {{1, ""}}, 4, false, {{1, ""}, {4, ""}}, {{}, {4}}},
        {"removed with its number", {{4, Detail(7)}}, 4, true, {}, {{7}, {}}},
        {"removed before any answer gave it a number", {{4, ""}}, 4, true, {}, {}},
        {"a marker without a breakpoint goes", {{1, ""}}, 4, true, {{1, ""}}, {}},
        {"a breakpoint without a marker keeps its detail", {{4, Detail(7)}}, 4, false, {{4, Detail(7)}}, {{}, {4}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        BreakPointLines lines = row.before;
        EXPECT_EQ(editor::ToggleBreakPoint(lines, row.line, row.shown), row.requests);
        EXPECT_EQ(lines, row.after);
    }
}

// cleared is a number that the debugger must be asked to drop. An answer is not recorded for a
// line without a waiting breakpoint, or for a line that already has a number. An answer without a
// number leaves the line waiting.
TEST(BreakPointEdits, AnAnswerFillsInTheDetailOrItsBreakPointIsCleared) {
    const struct {
        const char* note;
        BreakPointLines before;
        int line;
        std::string detail;
        BreakPointLines after;
        std::optional<int> cleared;
    } rows[] = {
        {"the breakpoint waits for its answer", {{4, ""}}, 4, Detail(2), {{4, Detail(2)}}, std::nullopt},
        {"the breakpoint went before the answer", {{1, ""}}, 4, Detail(2), {{1, ""}}, 2},
        {"the line has a number already", {{4, Detail(1)}}, 4, Detail(2), {{4, Detail(1)}}, 2},
        {"an answer without a number", {{4, ""}}, 4, "{}\n", {{4, ""}}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        BreakPointLines lines = row.before;
        EXPECT_EQ(editor::RecordSetBreakPointAnswer(lines, row.line, row.detail), row.cleared);
        EXPECT_EQ(lines, row.after);
    }
}

// Set and removed again before the debugger answered: the breakpoint it made when the
// answer comes is cleared, or the script would stop on a line without a marker.
TEST(BreakPointEdits, ASecondClickBeforeTheAnswerLeavesNoHiddenBreakPoint) {
    BreakPointLines lines;
    EXPECT_EQ(editor::ToggleBreakPoint(lines, 4, false), (BreakPointRequests{{}, {4}}));
    EXPECT_EQ(editor::ToggleBreakPoint(lines, 4, true), BreakPointRequests());
    EXPECT_EQ(editor::RecordSetBreakPointAnswer(lines, 4, Detail(1)), 1);
    EXPECT_TRUE(lines.empty());
}

// A breakpoint moved while its answer is on the way: the stale answer is cleared, the
// moved one's answer is kept.
TEST(BreakPointEdits, AnAnswerForAMovedBreakPointIsCleared) {
    BreakPointLines lines;
    editor::ToggleBreakPoint(lines, 4, false);
    EXPECT_EQ(editor::FollowLineChange(lines, {0, 1, false}), (BreakPointRequests{{}, {5}}));
    EXPECT_EQ(editor::RecordSetBreakPointAnswer(lines, 4, Detail(1)), 1);
    EXPECT_EQ(editor::RecordSetBreakPointAnswer(lines, 5, Detail(2)), std::nullopt);
    EXPECT_EQ(lines, (BreakPointLines{{5, Detail(2)}}));
}

TEST(BreakPointEdits, ARunSetsEveryLineAndForgetsTheLastRunsNumbers) {
    // A run asks for every line to be set and empties each detail, so a number from the last run
    // is not kept.
    BreakPointLines lines{{2, Detail(1)}, {7, ""}};
    EXPECT_EQ(editor::StartBreakPointRun(lines), (std::vector<int>{2, 7}));
    EXPECT_EQ(lines, (BreakPointLines{{2, ""}, {7, ""}}));
}

// No more than the debugger holds: the first ones by line are kept, the rest given back.
TEST(BreakPointEdits, OnlyTheFirstBreakPointsUpToTheLimitAreKept) {
    const struct {
        const char* note;
        BreakPointLines before;
        size_t limit;
        BreakPointLines kept;
        std::vector<int> removed;
    } rows[] = {
        {"within the limit", {{2, ""}, {7, Detail(1)}}, 2, {{2, ""}, {7, Detail(1)}}, {}},
        {"beyond it: the last lines go", {{9, ""}, {2, ""}, {7, Detail(1)}, {4, ""}}, 2, {{2, ""}, {4, ""}}, {7, 9}},
        {"a limit of none", {{1, ""}}, 0, {}, {1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        BreakPointLines lines = row.before;
        EXPECT_EQ(editor::KeepFirstBreakPoints(lines, row.limit), row.removed);
        EXPECT_EQ(lines, row.kept);
    }
}

// Only a JSON object with an integer breakpoint that fits in int counts. A string "3", 1e20 and an
// array all give nullopt, and so does input nested 5000 levels deep.
TEST(BreakPointEdits, TheNumberIsReadFromTheDetail) {
    const struct {
        std::string detail;
        std::optional<int> number;
    } rows[] = {
        {Detail(12), 12},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {"[1]", std::nullopt},
        {"{\"breakpoint\" : \"3\"}", std::nullopt},
        {"{\"breakpoint\" : 1e20}", std::nullopt},
        {std::string(5000, '[') + std::string(5000, ']'), std::nullopt},
    };
    for (const auto& row : rows) {
        // The trace is cut to 40 characters so the 10000-character row does not flood the output.
        SCOPED_TRACE(row.detail.substr(0, 40));
        EXPECT_EQ(editor::BreakPointNumber(row.detail), row.number);
    }
}

}  // namespace
