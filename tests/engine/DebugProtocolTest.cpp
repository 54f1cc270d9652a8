// The debug session's portable parts: the debugger's wire format, value texts, lines
// that hold code, breakpoint numbers over the engine's shifting indexes, and answers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <json/reader.h>

#include "engine/BreakpointTable.h"
#include "engine/CodeLines.h"
#include "engine/DebugAnswers.h"
#include "engine/DebugValueText.h"
#include "engine/DvalueCodec.h"

namespace {

using engine::DebugCommandCode;
using engine::DebugMessage;
using engine::DebugMessageKind;
using engine::Dvalue;
using engine::DvalueType;

// Builds a byte string from values 0..255; a value over 127 lands in a char as the same bit
// pattern.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (int byte : bytes) text += static_cast<char>(byte);
    return text;
}

// The version line the reader expects before any message; a different version line is refused
// below.
constexpr char kHandshake[] = "2 20700 v2.7.0 unknown\n";

// Each row compares the complete encoded request, so the width chosen for each value is checked
// along with everything around it.
TEST(DvalueCodec, WritesRequestsInTheShortestForm) {
    struct Case {
        const char* note;
        std::string request;
        std::string bytes;
    } const cases[] = {
        {"no arguments", engine::RequestBytes(DebugCommandCode::Resume).Finish(), Bytes({0x01, 0x93, 0x00})},
        {"one-byte integers up to 63", engine::RequestBytes(DebugCommandCode::DelBreak).Int(63).Finish(),
         Bytes({0x01, 0x99, 0xbf, 0x00})},
        {"two-byte integers up to 16383",
         engine::RequestBytes(DebugCommandCode::DelBreak).Int(64).Int(16383).Finish(),
         Bytes({0x01, 0x99, 0xc0, 0x40, 0xff, 0xff, 0x00})},
        {"four bytes beyond, and for negatives",
         engine::RequestBytes(DebugCommandCode::DelBreak).Int(16384).Int(-1).Finish(),
         Bytes({0x01, 0x99, 0x10, 0x00, 0x00, 0x40, 0x00, 0x10, 0xff, 0xff, 0xff, 0xff, 0x00})},
        {"short string and null", engine::RequestBytes(DebugCommandCode::Eval).Null().String("1+2").Finish(),
         Bytes({0x01, 0x9e, 0x17, 0x63, '1', '+', '2', 0x00})},
        {"empty string", engine::RequestBytes(DebugCommandCode::Eval).String("").Finish(),
         Bytes({0x01, 0x9e, 0x60, 0x00})},
        {"32-byte string takes a 16-bit length",
         engine::RequestBytes(DebugCommandCode::Eval).String(std::string(32, 'x')).Finish(),
         Bytes({0x01, 0x9e, 0x12, 0x00, 0x20}) + std::string(32, 'x') + Bytes({0x00})},
        {"string of 64 KiB takes a 32-bit length",
         engine::RequestBytes(DebugCommandCode::Eval).String(std::string(65536, 'y')).Finish(),
         Bytes({0x01, 0x9e, 0x11, 0x00, 0x01, 0x00, 0x00}) + std::string(65536, 'y') + Bytes({0x00})},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(row.request, row.bytes);
    }
}

// Every value type the engine writes, each fed in one piece and byte by byte.
TEST(DvalueCodec, ReadsMessagesArrivingInPiecesOfAnySize) {
    // The handshake followed by three messages: the first carries one value of each type checked
    // below, the second six values, and the third one integer.
    const std::string stream =
        kHandshake +
        Bytes({0x02, 0x80, 0xbf, 0xc1, 0x00, 0x10, 0xff, 0xff, 0xff, 0xfe, 0x63, 'a', 'b', 'c', 0x12, 0x00, 0x01, 0x00,
               0x11, 0x00, 0x00, 0x00, 0x02, 'h', 'i', 0x14, 0x00, 0x01, 0x07, 0x13, 0x00, 0x00, 0x00, 0x00, 0x15,
               0x16, 0x17, 0x18, 0x19, 0x1a, 0x40, 0x09, 0x21, 0xfb, 0x54, 0x44, 0x2d, 0x18, 0x1b, 0x02, 0x02, 0xab,
               0xcd, 0x1c, 0x01, 0x00, 0x1d, 0x00, 0x05, 0x01, 0x7f, 0x1e, 0x01, 0x09, 0x00}) +
        Bytes({0x04, 0x81, 0x81, 0x60, 0x60, 0x80, 0x80, 0x00, 0x03, 0x83, 0x60, 0x00});
    // Whole and byte by byte must read alike, so the reader has to keep a partly received
    // handshake, message or value across Feed calls.
    for (bool bytewise : {false, true}) {
        SCOPED_TRACE(bytewise ? "byte by byte" : "whole");
        engine::MessageReader reader;
        std::vector<DebugMessage> messages;
        if (bytewise) {
            // Feed answers false as soon as it cannot read the stream, and ASSERT stops at the
            // first such byte.
            for (char byte : stream) ASSERT_TRUE(reader.Feed(std::string_view(&byte, 1), messages));
        } else {
            ASSERT_TRUE(reader.Feed(stream, messages));
        }
        // Only complete messages are appended, and the stream ends exactly after the third.
        ASSERT_EQ(messages.size(), 3u);
        const std::vector<Dvalue>& values = messages[0].values;
        EXPECT_EQ(messages[0].kind, DebugMessageKind::Reply);
        const DvalueType types[] = {DvalueType::Int,    DvalueType::Int,       DvalueType::Int,  DvalueType::Int,
                                    DvalueType::String, DvalueType::String,    DvalueType::String,
                                    DvalueType::Buffer, DvalueType::Buffer,    DvalueType::Unused,
                                    DvalueType::Undefined, DvalueType::Null,   DvalueType::True, DvalueType::False,
                                    DvalueType::Number, DvalueType::Object,    DvalueType::Pointer,
                                    DvalueType::LightFunc, DvalueType::HeapPtr};
        // 19 values, one for each entry of types, in the order they were written.
        ASSERT_EQ(values.size(), std::size(types));
        for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].type, types[i]) << i;
        // Integers of each width come back with their sign, so the four-byte form reads -2.
        EXPECT_EQ(values[0].integer, 0);
        EXPECT_EQ(values[1].integer, 63);
        EXPECT_EQ(values[2].integer, 256);
        EXPECT_EQ(values[3].integer, -2);
        EXPECT_EQ(values[4].bytes, "abc");
        // A string may hold a zero byte, since bytes is a std::string with an explicit length.
        EXPECT_EQ(values[5].bytes, std::string(1, '\0'));
        EXPECT_EQ(values[6].bytes, "hi");
        EXPECT_EQ(values[7].bytes, "\x07");
        // Compared exactly with == rather than within a tolerance.
        EXPECT_EQ(values[14].number, 3.141592653589793);
        EXPECT_EQ(values[15].objectClass, 2);
        EXPECT_EQ(values[16].bytes, std::string(1, '\0'));
        EXPECT_EQ(values[18].bytes, "\x09");
        // The second message is a notification and the third an error, whose first value is 3.
        EXPECT_EQ(messages[1].kind, DebugMessageKind::Notify);
        EXPECT_EQ(messages[1].values.size(), 6u);
        EXPECT_EQ(messages[2].kind, DebugMessageKind::Error);
        EXPECT_EQ(messages[2].values[0].integer, 3);
    }
}

// Each row gets a fresh reader, so a refusal comes from that stream alone.
TEST(DvalueCodec, RefusesStreamsItCannotRead) {
    const struct {
        const char* note;
        std::string stream;
    } cases[] = {
        {"another protocol version", "1 10500 v1.5.0 unknown\n"},
        {"a value outside any message", kHandshake + Bytes({0x80})},
        {"a marker inside a message", kHandshake + Bytes({0x02, 0x02})},
        {"an end outside any message", kHandshake + Bytes({0x00})},
        {"a reserved initial byte", kHandshake + Bytes({0x02, 0x20})},
        {"no version line at all", std::string(2000, 'x')},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.note);
        engine::MessageReader reader;
        std::vector<DebugMessage> messages;
        // Feed returns false; whatever it appended to messages is not checked.
        EXPECT_FALSE(reader.Feed(row.stream, messages));
    }
}

TEST(DebugValueText, NumbersAsTheScriptWritesThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-42, "-42"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {0.0000001, "1e-7"},
        {-1.25e-10, "-1.25e-10"},
        {1.0 / 3, "0.3333333333333333"},
        {5e-324, "5e-324"},
        {1.0 / 0.0, "Infinity"},
        {-1.0 / 0.0, "-Infinity"},
        {0.0 / 0.0, "NaN"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::NumberText(row.value), row.text);
    }
}

TEST(DebugValueText, PrimitivesAsStringsObjectsByClass) {
    // Builds a Dvalue of the given type with optional bytes and object class; every other field
    // keeps the value Dvalue gives it by default.
    auto value = [](DvalueType type, std::string bytes = "", int objectClass = 0) {
        Dvalue v;
        v.type = type;
        v.bytes = std::move(bytes);
        v.objectClass = objectClass;
        return v;
    };
    Dvalue integer = value(DvalueType::Int);
    integer.integer = -7;
    const struct {
        Dvalue value;
        const char* text;
    } cases[] = {
        {integer, "-7"},
        {value(DvalueType::String, "a\"b\\c"), "a\"b\\c"},
        {value(DvalueType::String, "\xED\xA0\xBD\xED\xB8\x80"), "\xF0\x9F\x98\x80"},  // CESU-8 pair to UTF-8
        {value(DvalueType::Undefined), "undefined"},
        {value(DvalueType::Unused), "undefined"},
        {value(DvalueType::Null), "null"},
        {value(DvalueType::True), "true"},
        {value(DvalueType::False), "false"},
        {value(DvalueType::Object, "", 1), "#<Object>"},
        {value(DvalueType::Object, "", 2), "#<Array>"},
        {value(DvalueType::Object, "", 7), "#<Error>"},
        {value(DvalueType::Object, "", 29), "#<Float64Array>"},
        {value(DvalueType::Object, "", 200), "#<Object>"},
        {value(DvalueType::LightFunc), "#<Function>"},
        {value(DvalueType::Pointer, std::string(8, '\0')), "null"},
        {value(DvalueType::Pointer, Bytes({0x00, 0x12, 0xab})), "0012AB"},
    };
    // Strings come out raw, without quotes or escapes; undefined and Unused both print as
    // undefined; objects show their class name, and an unknown class such as 200 falls back to
    // Object; pointers print their bytes as upper-case hex.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::DvalueText(row.value), row.text);
    }
}

// Turns each LF of source into lineEnd, so a case written with \n also runs with CR LF.
std::string WithLineEnds(const char* source, const char* lineEnd) {
    std::string text;
    for (const char* p = source; *p; ++p) {
        if (*p == '\n') {
            text += lineEnd;
        } else {
            text += *p;
        }
    }
    return text;
}

// Each source runs twice: with LF and with CR LF line ends.
TEST(CodeLines, MarksLinesThatHoldCode) {
    // One entry per line, true for a line that holds code by LinesWithCode's rules; an empty
    // source is one line with no code.
    const struct {
        const char* note;
        const char* source;
        std::vector<bool> code;
    } cases[] = {
        {"empty source", "", {false}},
        {"statements and blank lines", "a();\n\n  \t\nb();", {true, false, false, true}},
        {"line comment", "// x();\na(); // y\n", {false, true, false}},
        {"block comment over lines", "/* a();\n b();\n */ c();\n*/", {false, false, true, true}},
        {"braces and semicolons alone", "if (a) {\n}\n;\n{ }\n} else {", {true, false, false, false, true}},
        {"comment markers inside strings", "s = '//';\nt = \"/*\";\nu();", {true, true, true}},
        {"quote inside a comment", "// don't\nx();", {false, true}},
        {"escaped quote", "s = 'a\\'b /*';\nx();", {true, true}},
        {"string continued over a line end", "s = 'a\\\n// still the string';\n", {true, true, false}},
        {"escaped slash of a regular expression", "r = /\\/*/;\nx();", {true, true}},
        {"wide blanks and byte-order mark", "\xEF\xBB\xBF\n\xE3\x80\x80\xC2\xA0\nx();", {false, false, true}},
        {"Chinese text is code", "中文();", {true}},
        {"function heads", "function f(a, b) {\nvar g = function () { // c\nreturn function (x) {\nfunction h()\n{",
         {false, false, false, false, false}},
        {"function literals as arguments of a call opened on their line",
         "list.forEach(function (x) {\nvar p = new Promise(function (resolve) {\nf(a, function* () {\n(function () {\n"
         "setTimeout(() => {\nlist.map(x =>\nif (a) g((x, y) =>\nvar h = (a, b) => {",
         {true, true, true, false, true, true, true, false}},
        {"functions with code on their line", "function f() { return 1; }\nvar g = function () {};\nif (f(a)) {",
         {true, true, true}},
        {"function literals after a condition on their line",
         "if (x) y = function () {\nwhile (ok) f = () => {\nfor (;;) g = function* () {\nreturn (function () {",
         {true, true, true, false}},
        {"arrow function heads", "var f = (a, b) => {\nvar g = x =>\nvar h = () => { // c", {false, false, false}},
        {"method heads", "constructor(x) {\nstatic get size() {\n*[Symbol.iterator]() {\n  m(a, b) {\n}, n() {",
         {false, false, false, false, false}},
        {"generator heads", "function* g(a) {\nvar h = function* () {", {false, false}},
        {"control statements and calls are code", "if (a) {\nwhile (x) {\nf(a);\nswitch (k) {\nx = y(a) {",
         {true, true, true, true, true}},
        {"arrow functions with code on their line", "list.map(x => x * 2);\nvar f = () => {};", {true, true}},
        {"declarations without values", "var a;\nvar b, 名字\nvar c = 1;\nvariable;", {false, false, true, true}},
    };
    for (const auto& row : cases) {
        // CR LF must give the same answer as LF, so a CR before an LF never counts as a line end
        // of its own.
        for (const char* lineEnd : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(row.note) + (*lineEnd == '\r' ? " (CR LF)" : " (LF)"));
            EXPECT_EQ(engine::LinesWithCode(WithLineEnds(row.source, lineEnd)), row.code);
        }
    }
}

TEST(CodeLines, CountsLinesAsTheEngineDoes) {
    // CR alone, U+2028 and U+2029 each end a line, giving "a", "b", the empty line between the two
    // separators, and "c".
    EXPECT_EQ(engine::LinesWithCode("a\rb\xE2\x80\xA8\xE2\x80\xA9" "c"), (std::vector<bool>{true, true, false, true}));
}

// LineToArm moves a line forward to the next line with code, so 1 and 2 go to 3; a line without
// code and with none after it, like 4, stays, as do lines outside the table such as 9 and -1.
TEST(CodeLines, ArmsTheNextLineWithCode) {
    const std::vector<bool> code = {true, false, false, true, false};
    const struct {
        int line;
        int armed;
    } cases[] = {{0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {9, 9}, {-1, -1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(engine::LineToArm(code, row.line), row.armed);
    }
}

// Breakpoint numbers in the order the engine lists them.
std::vector<int> Numbers(const engine::BreakpointTable& table) {
    std::vector<int> numbers;
    for (const engine::Breakpoint& breakpoint : table.InEngineOrder()) numbers.push_back(breakpoint.number);
    return numbers;
}

// Capacity 3: the fourth breakpoint still gets number 4 but is not entered into the engine, and
// added says so.
TEST(BreakpointTable, NumbersStayWhileTheEngineIndexesShift) {
    engine::BreakpointTable table(3);
    bool added = false;
    for (int line : {10, 20, 30}) EXPECT_EQ(table.Add("a.js", line, added).line, line);
    EXPECT_EQ(table.Add("a.js", 40, added).number, 4);
    EXPECT_FALSE(added) << "the engine's list is full";
    // Remove answers the engine index of the removed breakpoint: number 1 sat at index 0, and
    // number 3, at index 2 before, has shifted to 1.
    EXPECT_EQ(table.Remove(1), 0);
    EXPECT_EQ(table.Remove(3), 1) << "shifted down by the first removal";
    // Removing a number twice, or one the engine never held, answers nothing.
    EXPECT_EQ(table.Remove(3), std::nullopt);
    EXPECT_EQ(table.Remove(4), std::nullopt) << "never entered the engine";
    // With room again, the next breakpoint enters the engine and the numbers keep counting up: 5,
    // not 4.
    const engine::Breakpoint fifth = table.Add("a.js", 50, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(fifth.number, 5);
    EXPECT_EQ(Numbers(table), (std::vector<int>{2, 5}));
}

TEST(BreakpointTable, MovesBreakpointsOntoCodeWhenTheSourceIsKnown) {
    engine::BreakpointTable table(10);
    bool added = false;
    table.Add("a.js", 0, added);  // 1: code
    table.Add("a.js", 1, added);  // 2: blank
    table.Add("b.js", 1, added);  // 3: another origin
    table.Add("a.js", 2, added);  // 4: comment
    // Each step gives the breakpoint's engine index before it moves and the breakpoint with its
    // armed line; a moved breakpoint ends up last in the engine's order.
    const std::vector<engine::RearmStep> steps = table.KnowSource("a.js", {true, false, false, true});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].index, 1);
    EXPECT_EQ(steps[0].breakpoint.number, 2);
    EXPECT_EQ(steps[0].breakpoint.armedLine, 3);
    EXPECT_EQ(steps[1].index, 2) << "after the first move: 1, 3, 4, 2";
    EXPECT_EQ(steps[1].breakpoint.number, 4);
    // The breakpoint keeps the line it was set on, 2.
    EXPECT_EQ(steps[1].breakpoint.line, 2);
    EXPECT_EQ(Numbers(table), (std::vector<int>{1, 3, 2, 4}));
    // Knowing the same source again moves nothing, because every breakpoint is already armed on
    // code.
    EXPECT_TRUE(table.KnowSource("a.js", {true, false, false, true}).empty()) << "already armed there";
    EXPECT_EQ(table.Add("a.js", 1, added).armedLine, 3) << "armed on code at once";
}

// Wraps a kind and its values into a message, as the reader would deliver it.
DebugMessage Reply(DebugMessageKind kind, std::vector<Dvalue> values) { return DebugMessage{kind, std::move(values)}; }

Dvalue Int(int value) {
    Dvalue v;
    v.type = DvalueType::Int;
    v.integer = value;
    return v;
}

Dvalue String(std::string text) {
    Dvalue v;
    v.type = DvalueType::String;
    v.bytes = std::move(text);
    return v;
}

// A pending request as the session keeps it: the kind, the sequence number echoed as request_seq,
// and optionally the breakpoint and a refusal text.
engine::PendingRequest Request(engine::DebugRequestKind kind, int seq, const engine::Breakpoint& breakpoint = {},
                               const std::string& refusal = "") {
    engine::PendingRequest request;
    request.kind = kind;
    request.seq = seq;
    request.breakpoint = breakpoint;
    request.refusal = refusal;
    return request;
}

TEST(DebugAnswers, AnswersCarryTheRequestAndTheEnginesVerdict) {
    const engine::Breakpoint breakpoint{7, "C:/a.js", 3, 5};
    const engine::PendingRequest set = Request(engine::DebugRequestKind::SetBreakpoint, 4, breakpoint);
    // A request with a refusal text fails with that text even though the engine replied.
    const engine::PendingRequest refused = Request(engine::DebugRequestKind::ClearBreakpoint, 5, {}, "no breakpoint 9");
    const engine::PendingRequest evaluate = Request(engine::DebugRequestKind::Evaluate, 6);
    engine::PendingRequest listing = Request(engine::DebugRequestKind::ListBreakpoints, 7);
    listing.listing.push_back(engine::Breakpoint{2, "C:/a.js", 1, 2});
    const struct {
        const char* note;
        engine::PendingRequest request;
        DebugMessage reply;
        const char* json;
    } cases[] = {
        {"breakpoint set", set, Reply(DebugMessageKind::Reply, {Int(0)}),
         R"({"body":{"breakpoint":7,"line":3,"script_name":"C:/a.js","type":"scriptName"},"command":"setbreakpoint","request_seq":4,"success":true,"type":"response"})"},
        {"engine's error", set, Reply(DebugMessageKind::Error, {Int(2), String("no space for breakpoint")}),
         R"({"command":"setbreakpoint","message":"no space for breakpoint","request_seq":4,"success":false,"type":"response"})"},
        {"refused by the session", refused, Reply(DebugMessageKind::Reply, {Int(1)}),
         R"({"command":"clearbreakpoint","message":"no breakpoint 9","request_seq":5,"success":false,"type":"response"})"},
        {"evaluated", evaluate, Reply(DebugMessageKind::Reply, {Int(0), String("x")}),
         R"({"body":{"text":"x"},"command":"evaluate","request_seq":6,"success":true,"type":"response"})"},
        {"evaluation failed", evaluate, Reply(DebugMessageKind::Reply, {Int(1), String("Error: e")}),
         R"({"command":"evaluate","message":"Error: e","request_seq":6,"success":false,"type":"response"})"},
        {"listing: numbers and lines as set", listing, Reply(DebugMessageKind::Reply, {String("C:/a.js"), Int(3)}),
         R"({"body":{"breakpoints":[{"line":1,"number":2}]},"command":"listbreakpoints","request_seq":7,"success":true,"type":"response"})"},
    };
    // The expected JSON is parsed and compared as a value, so key order and spacing do not matter.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.note);
        // Evaluation success is read from the reply's first integer, 0 for success and 1 for
        // failure, with the text as body or message; a listing is answered from the request's own
        // list, not from the reply.
        const std::optional<Json::Value> answer = engine::AnswerTo(row.request, row.reply);
        ASSERT_TRUE(answer);
        Json::Value expected;
        std::string errors;
        std::unique_ptr<Json::CharReader>(Json::CharReaderBuilder().newCharReader())
            ->parse(row.json, row.json + std::strlen(row.json), &expected, &errors);
        EXPECT_EQ(*answer, expected) << answer->toStyledString();
    }
    // A default-constructed request gets no answer.
    EXPECT_FALSE(engine::AnswerTo(engine::PendingRequest{}, Reply(DebugMessageKind::Reply, {})));
}

TEST(DebugAnswers, StatusNotificationsGiveTheStateAndTheBreak) {
    // A default-constructed Dvalue fills the origin and function fields of the attaching status.
    Dvalue undefined;
    const DebugMessage paused =
        Reply(DebugMessageKind::Notify, {Int(1), Int(1), String("C:/a.js"), String("f"), Int(12), Int(3)});
    const DebugMessage attaching = Reply(DebugMessageKind::Notify, {Int(1), Int(1), undefined, undefined, Int(0), Int(0)});
    // A notification with another leading value, and only five values, is not a status.
    const DebugMessage thrown = Reply(DebugMessageKind::Notify, {Int(5), Int(1), String("e"), String("a"), Int(1)});
    const std::optional<engine::ExecutionStatus> status = engine::StatusOf(paused);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->paused);
    EXPECT_EQ(status->origin, "C:/a.js");
    EXPECT_EQ(status->line, 11);
    const Json::Value event = engine::BreakEvent(*status);
    EXPECT_EQ(event["type"], "event");
    EXPECT_EQ(event["event"], "break");
    EXPECT_EQ(event["body"]["script"]["name"], "C:/a.js");
    EXPECT_EQ(event["body"]["sourceLine"], 11);
    ASSERT_TRUE(engine::StatusOf(attaching));
    // An undefined origin gives an empty text.
    EXPECT_EQ(engine::StatusOf(attaching)->origin, "");
    EXPECT_FALSE(engine::StatusOf(thrown));
}

}  // namespace
