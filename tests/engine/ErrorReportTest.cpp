// The error report layout, on synthetic errors with and without columns.
#include <gtest/gtest.h>

#include "engine/ErrorReport.h"

namespace {

struct FormatCase {
    const char* note;
    engine::ErrorReport report;
    const char* expected;
};

TEST(ErrorReportFormat, LaysOutLocationSourceCaretsAndStack) {
    const FormatCase cases[] = {
        {"no location: exception text and a blank", {"boom", false}, "boom \r\n"},
        {"columns 2 to 5",
         {"ReferenceError: x", true, "C:/s/a.js", 3, std::string("  foo();"), 2, 5, ""},
         "C:/s/a.js:3: ReferenceError: x\r\n  foo();\r\n  ^^^\r\n"},
        {"start column 0: no blanks",
         {"E", true, "f", 1, std::string("x"), 0, 1, ""},
         "f:1: E\r\nx\r\n^\r\n"},
        {"end not after start: no carets, line end kept",
         {"E", true, "f", 1, std::string("x"), 4, 4, ""},
         "f:1: E\r\nx\r\n    \r\n"},
        {"negative start: no blanks",
         {"E", true, "f", 1, std::string("x"), -1, 1, ""},
         "f:1: E\r\nx\r\n^^\r\n"},
        {"unknown source line",
         {"E", true, "f", 9, std::nullopt, 0, 0, ""},
         "f:9: E\r\n<string conversion failed>\r\n\r\n"},
        {"stack with bare line feeds becomes CR LF",
         {"E", true, "f", 1, std::string("x"), 0, 0, "E\n    at g (f:1)"},
         "f:1: E\r\nx\r\n\r\nE\r\n    at g (f:1)\r\n"},
    };
    for (const FormatCase& row : cases) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(engine::FormatErrorReport(row.report), row.expected);
    }
}

TEST(ErrorReportFormat, WithoutColumnsMarksTheStatementText) {
    struct Case {
        const char* line;
        int start;
        int end;
    } const cases[] = {
        {"  foo();", 2, 8},
        {"\tx = 1;  ", 1, 7},
        {"    ", 0, 0},
        {"", 0, 0},
        {"  日志(1)", 2, 7},  // columns count characters, not bytes
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.line);
        engine::ErrorReport report{"E", true, "f", 1, std::string(row.line)};
        engine::MarkWholeLine(report);
        EXPECT_EQ(report.startColumn, row.start);
        EXPECT_EQ(report.endColumn, row.end);
    }
}

}  // namespace
