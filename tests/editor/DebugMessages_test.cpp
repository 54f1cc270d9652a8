// What the editor takes from the debugger's messages, and the console's text helpers.
#include <gtest/gtest.h>

#include <json/reader.h>

#include <memory>
#include <optional>
#include <string>

#include "editor/ConsoleText.h"
#include "editor/DebugMessages.h"

namespace {

using editor::BreakEvent;
using editor::DebugMessage;
using editor::EvaluateAnswer;
using editor::SetBreakPointAnswer;

// Parses with jsoncpp. A text that does not parse fails the test with that text, but the test goes
// on with whatever value the reader left.
Json::Value Parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) << text;
    return value;
}

// Each row pairs a raw debugger message with what ReadDebugMessage should make of it.
// std::monostate stands for anything the editor does not act on: refusals, answers or breaks
// without their line, other commands and events, members of other types, and non-objects. A failed
// evaluation still gives an EvaluateAnswer, carrying the message.
TEST(DebugMessages, TheEditorReadsAnswersAndBreaks) {
    const struct {
        const char* note;
        std::string message;
        // For a set breakpoint, the expected answer holds the line and the body written out with
        // sorted keys and three-space indents, so any change in how the body is written shows up
        // here.
        DebugMessage read;
    } rows[] = {
        {"a breakpoint set",
         R"({"type":"response","command":"setbreakpoint","success":true,"request_seq":2,)"
         R"("body":{"type":"scriptName","breakpoint":3,"script_name":"C:/s/a.js","line":4}})",
         SetBreakPointAnswer{4, "{\n   \"breakpoint\" : 3,\n   \"line\" : 4,\n   \"script_name\" : \"C:/s/a.js\",\n"
                                "   \"type\" : \"scriptName\"\n}\n"}},
        {"a breakpoint refused", R"({"type":"response","command":"setbreakpoint","success":false,"message":"x"})",
         std::monostate()},
        {"an answer without its line", R"({"type":"response","command":"setbreakpoint","success":true,"body":{}})",
         std::monostate()},
        {"an evaluation", R"({"type":"response","command":"evaluate","success":true,"body":{"text":"a \"b\""}})",
         EvaluateAnswer{"a \"b\""}},
        {"an evaluation that failed",
         R"({"type":"response","command":"evaluate","success":false,"message":"ReferenceError: x"})",
         EvaluateAnswer{"ReferenceError: x"}},
        {"a break", R"({"type":"event","event":"break","body":{"script":{"name":"C:/s/a.js"},"sourceLine":7}})",
         BreakEvent{"C:/s/a.js", 7}},
        {"a break without its line", R"({"type":"event","event":"break","body":{"script":{"name":"a"}}})",
         std::monostate()},
        {"another answer", R"({"type":"response","command":"continue","success":true,"body":{}})", std::monostate()},
        {"another event", R"({"type":"event","event":"detached"})", std::monostate()},
        {"members of other types", R"({"type":"event","event":"break","body":[1]})", std::monostate()},
        {"not an object", "[1, 2]", std::monostate()},
        {"a number", "5", std::monostate()},
    };
    // SCOPED_TRACE names the row in any failure, since all rows share one loop.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::ReadDebugMessage(Parse(row.message)), row.read);
    }
}

// Enter evaluates what was typed after the last output, without the line end Enter put
// there, wherever in the input the caret stood and however the console wraps it.
TEST(DebugMessages, TheEnteredInputIsWhatWasTypedAfterTheOutput) {
    // "1" plus 149 times "+1" gives 1 + 298 = 299 characters, so the Enter after it sits at
    // position 299.
    const std::wstring longLine = L"1" + [] {
        std::wstring ones;
        for (int i = 0; i < 149; ++i) ones += L"+1";
        return ones;
    }();
    const struct {
        const char* note;
        std::wstring input;  // from the input's start to the end of the text
        // Position of the line end that Enter put into input. Only the character there is removed,
        // so the \r at 1 in "a\rb\r" stays. When that position holds no \r, as with 'b' in "ab",
        // the input comes back whole.
        long lineEnd;
        std::wstring entered;
    } rows[] = {
        {"Enter at the end", L"a + 41\r", 6, L"a + 41"},
        {"Enter inside the input", L"a + \r41", 4, L"a + 41"},
        {"Enter at its start", L"\ra + 41", 0, L"a + 41"},
        {"nothing typed", L"\r", 0, L""},
        {"a soft break stays inside", L"a\vb\r", 3, L"a\vb"},
        {"a pasted line end stays", L"a\rb\r", 3, L"a\rb"},
        {"299 characters, wrapped by the console", longLine + L"\r", 299, longLine},
        {"no line end where Enter was said to be", L"ab", 1, L"ab"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::EnteredInput(row.input, row.lineEnd), row.entered);
    }
    // Only '\n' is counted: "a\r\nb\nc" holds two.
    EXPECT_EQ(editor::LineFeedCount("a\r\nb\nc"), 2);
    EXPECT_EQ(editor::LineFeedCount(""), 0);
    // The wide text has ten characters and the length is 9, so the \r\n pair counts once while the
    // lone \r and \n count one each.
    EXPECT_EQ(editor::ConsoleLength(L"b = \r\nx\ry\n"), 9);
}

// Keys change the input alone: the output is "b = " (positions 0 to 4), the input "99"
// (4 to 6).
TEST(DebugMessages, KeysChangeTheInputAlone) {
    using editor::ConsoleEdit;
    using editor::ConsoleRange;
    constexpr long kInputStart = 4;
    constexpr long kEnd = 6;
    const struct {
        const char* note;
        ConsoleEdit edit;
        ConsoleRange selection;
        // nullopt means the edit is refused. A range is the selection the edit is then applied to.
        // For example, typing over {2, 5} is clipped to {4, 5}, and typing at 1 in the output
        // moves to the end {6, 6}. Backspace at {4, 4} is refused because it would delete position
        // 3 in the output, while Delete at {4, 4} is kept. An empty cut at {1, 1} comes back
        // unchanged.
        std::optional<ConsoleRange> kept;
    } rows[] = {
        {"typing in the input", ConsoleEdit::Insert, {5, 5}, ConsoleRange{5, 5}},
        {"typing at the input's start", ConsoleEdit::Insert, {4, 4}, ConsoleRange{4, 4}},
        {"typing in the output goes to the end", ConsoleEdit::Insert, {1, 1}, ConsoleRange{6, 6}},
        {"typing over output", ConsoleEdit::Insert, {0, 3}, ConsoleRange{6, 6}},
        {"typing over output and input", ConsoleEdit::Insert, {2, 5}, ConsoleRange{4, 5}},
        {"Backspace in the input", ConsoleEdit::DeleteBefore, {5, 5}, ConsoleRange{5, 5}},
        {"Backspace at the input's start", ConsoleEdit::DeleteBefore, {4, 4}, std::nullopt},
        {"Backspace in the output", ConsoleEdit::DeleteBefore, {2, 2}, std::nullopt},
        {"Backspace over output and input", ConsoleEdit::DeleteBefore, {2, 6}, ConsoleRange{4, 6}},
        {"Backspace over output", ConsoleEdit::DeleteBefore, {0, 4}, std::nullopt},
        {"Delete at the input's start", ConsoleEdit::DeleteAfter, {4, 4}, ConsoleRange{4, 4}},
        {"Delete before the input's start", ConsoleEdit::DeleteAfter, {3, 3}, std::nullopt},
        {"Delete over output", ConsoleEdit::DeleteAfter, {1, 3}, std::nullopt},
        {"a cut of output and input", ConsoleEdit::Remove, {3, 5}, ConsoleRange{4, 5}},
        {"a cut of output", ConsoleEdit::Remove, {0, 2}, std::nullopt},
        {"a cut of nothing", ConsoleEdit::Remove, {1, 1}, ConsoleRange{1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Every row uses the same output/input split, so only the edit kind and selection vary.
        EXPECT_EQ(editor::KeepEditInInput(row.edit, row.selection, kInputStart, kEnd), row.kept);
    }
}

}  // namespace
