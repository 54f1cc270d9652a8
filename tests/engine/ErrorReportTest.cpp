// The error report layout, on synthetic errors with and without columns.
#include <gtest/gtest.h>

#include "engine/ErrorReport.h"

namespace {

// One row of the layout table: a note that SCOPED_TRACE shows when the row fails, the report to
// format, and the exact text expected, with every line ending in CR LF.
struct FormatCase {
    const char* note;
    engine::ErrorReport report;
    const char* expected;
};

TEST(ErrorReportFormat, LaysOutLocationSourceCaretsAndStack) {
    // Rows fill ErrorReport in field order: message, whether there is a location, file, line,
    // source line, start and end column, stack, then note. In the second row the source line gets
    // two blanks and then three carets, end 5 minus start 2. A negative start draws no blanks but
    // still counts carets from it, so -1 to 1 gives two carets.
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
         {"E", true, "f", 1, std::string("x"), 0, 0, "    at g (f:1)\n    at h (f:2)"},
         "f:1: E\r\nx\r\n\r\n    at g (f:1)\r\n    at h (f:2)\r\n"},
        {"note before the stack",
         {"E", true, "f", 1, std::string("x"), 0, 0, "    at g (f:1)", "note: n"},
         "f:1: E\r\nx\r\n\r\nnote: n\r\n    at g (f:1)\r\n"},
    };
    for (const FormatCase& row : cases) {
        SCOPED_TRACE(row.note);
        // FormatErrorReport returns one string, so comparing it whole checks the order of the
        // lines as well as their content.
        EXPECT_EQ(engine::FormatErrorReport(row.report), row.expected);
    }
}

TEST(ErrorReportFormat, SourceLinesEndAtEveryLineTerminator) {
    const std::string source = "\xEF\xBB\xBF" "one\r\ntwo\rthree\nfour\xE2\x80\xA8" "five\xE2\x80\xA9" "six\r\n";
    const char* const lines[] = {"one", "two", "three", "four", "five", "six", ""};
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(engine::SourceLineAt(source, number), std::optional<std::string>(lines[number - 1]));
    }
    // Line numbers are 1-based: past the last line, or at zero, there is no line at all, not an
    // empty one.
    EXPECT_EQ(engine::SourceLineAt(source, 8), std::nullopt);
    EXPECT_EQ(engine::SourceLineAt(source, 0), std::nullopt);
    // A trailing sequence that is cut short is returned as it is rather than dropped.
    EXPECT_EQ(engine::SourceLineAt("\xE2\x80", 1), std::optional<std::string>("\xE2\x80")) << "cut-off character";
}

TEST(ErrorReportFormat, StackTextsKeepTheScriptsFramesOnly) {
    // Each row pairs a raw stack text with the frames that must remain. Message lines,
    // engine-internal frames and trailing flags are dropped, and a frame with empty parentheses
    // marked native becomes '(native)'.
    struct Case {
        const char* note;
        const char* stack;
        const char* frames;
    } const cases[] = {
        {"message, engine frame and flags dropped",
         "ReferenceError: identifier 'x' undefined\n    at [anon] (duk_js_var.c:1236) internal\n"
         "    at f (C:/a.js:2) strict tailcall\n    at global (C:/a.js:4) preventsyield",
         "    at f (C:/a.js:2)\n    at global (C:/a.js:4)"},
        {"natives and eval frames",
         "Error: m\n    at eval (eval code:1) directeval preventsyield\n    at eval () native strict directeval\n"
         "    at global (C:/a.js:1) construct",
         "    at eval (eval code:1)\n    at eval (native)\n    at global (C:/a.js:1)"},
        {"a message of several lines", "Error: a\nb\n    at g (x:1)", "    at g (x:1)"},
        {"CR LF input", "Error: a\r\n    at g (x:1)\r\n", "    at g (x:1)"},
        {"no frames", "Error: a", ""},
        {"empty", "", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        // Input may use LF or CR LF, but the result joins the kept frames with bare LF and has no
        // trailing line break.
        EXPECT_EQ(engine::ScriptFramesOf(row.stack), row.frames);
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
        // Only the first five fields are set, so the columns start from their defaults and are set
        // by MarkWholeLine alone.
        engine::ErrorReport report{"E", true, "f", 1, std::string(row.line)};
        engine::MarkWholeLine(report);
        // The start is the first non-blank character and the end is just past the last one. For a
        // tab, then 'x = 1;', then two blanks, that gives 1 and 7. An all-blank or empty line
        // gives 0 and 0.
        EXPECT_EQ(report.startColumn, row.start);
        EXPECT_EQ(report.endColumn, row.end);
    }
}

}  // namespace
