// What the editor takes from the debugger's messages, and the console's text helpers.
#include <gtest/gtest.h>

#include <json/reader.h>

#include <memory>
#include <string>

#include "editor/ConsoleText.h"
#include "editor/DebugMessages.h"

namespace {

using editor::BreakEvent;
using editor::DebugMessage;
using editor::EvaluateAnswer;
using editor::SetBreakPointAnswer;

Json::Value Parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) << text;
    return value;
}

TEST(DebugMessages, TheEditorReadsAnswersAndBreaks) {
    const struct {
        const char* note;
        std::string message;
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
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::ReadDebugMessage(Parse(row.message)), row.read);
    }
}

// The line Enter has just ended is the whole logical line before the caret, however
// the console wraps it, without the line end Enter put there.
TEST(DebugMessages, TheEnteredLineIsTheWholeLineBeforeTheCaret) {
    const std::wstring longLine = L"1" + [] {
        std::wstring ones;
        for (int i = 0; i < 149; ++i) ones += L"+1";
        return ones;
    }();
    const struct {
        const char* note;
        std::wstring beforeCaret;
        std::wstring entered;
    } rows[] = {
        {"CR", L"log\ra + b\r", L"a + b"},
        {"CR LF", L"log\r\na + b\r\n", L"a + b"},
        {"LF", L"log\na + b\n", L"a + b"},
        {"the first line", L"a + b\r", L"a + b"},
        {"an empty line", L"a + b\r\r", L""},
        {"nothing", L"", L""},
        {"a soft break stays inside its line", L"x\ra\vb\r", L"a\vb"},
        {"299 characters, wrapped by the console", L"sum 3\r" + longLine + L"\r", longLine},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::EnteredLineOf(row.beforeCaret), row.entered);
    }
    EXPECT_EQ(editor::LineFeedCount("a\r\nb\nc"), 2);
    EXPECT_EQ(editor::LineFeedCount(""), 0);
}

}  // namespace
