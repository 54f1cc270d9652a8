// The engine: running sources, error reports, receivers, and one context per engine.
#include <gtest/gtest.h>

#include "base/MessageBox.h"
#include "duktape.h"
#include "engine/Binding.h"
#include "tests/engine/ScriptHarness.h"

namespace {

using engine::RunResult;
using tests::RunScript;

// Each row runs its source through RunScript and checks the result. For a completed run the whole
// log must match; for a failure only the report's opening lines are given, since the stack frames
// appended after the caret line are checked by the next test.
TEST(ScriptEngine, RunsSourcesAndReportsErrorsWithLineAndSource) {
    struct Case {
        const char* note;
        const char* source;
        RunResult result;
        const char* log;  // all of a completed run's log, the first lines of a failure's
    } const cases[] = {
        {"empty source", "", RunResult::Completed, ""},
        {"log passes text unchanged", "log('a'); log('b');", RunResult::Completed, "ab"},
        {"Chinese text", "log('中文日志');", RunResult::Completed, "中文日志"},
        {"characters outside the BMP", "log('\\ud83d\\ude00' + '😀');", RunResult::Completed, "😀😀"},
        {"runtime error", "var a = 1;\r\n  undefinedFunction();\r\n", RunResult::Failed,
         "C:/t/test.js:2: ReferenceError: identifier 'undefinedFunction' undefined\r\n"
         "  undefinedFunction();\r\n  ^^^^^^^^^^^^^^^^^^^^\r\n"},
        {"syntax error", "var a = 1;\nvar = ;\n", RunResult::Failed, "C:/t/test.js:2: SyntaxError"},
        {"thrown error object", "\nthrow new Error('出错了');", RunResult::Failed,
         "C:/t/test.js:2: Error: 出错了\r\nthrow new Error('出错了');\r\n^^^^^^^^^^^^^^^^^^^^^^^\r\n"},
        {"thrown number: where it was thrown", "throw 42;", RunResult::Failed, "C:/t/test.js:1: 42\r\nthrow 42;\r\n^^^^^^^^^\r\n"},
        {"thrown text inside a function: the throwing line", "function f() {\n  throw 'plain';\n}\nf();",
         RunResult::Failed, "C:/t/test.js:2: plain\r\n  throw 'plain';\r\n  ^^^^^^^^^^^^^^\r\n"},
        {"rethrown text: the rethrowing line", "try { throw 'a'; } catch (e) {\n throw e; }", RunResult::Failed,
         "C:/t/test.js:2: a\r\n throw e; }\r\n"},
        {"value whose conversion throws", "throw {toString: function () { throw 1; }};", RunResult::Failed,
         "C:/t/test.js:1: <string conversion failed>\r\n"},
        {"error in a native blames the script line", "\nfread({}, 1, 1, 1);", RunResult::Failed,
         "C:/t/test.js:2: TypeError: argument 1 is not an OutString record\r\nfread({}, 1, 1, 1);\r\n"},
        {"lines ended by CR alone", "var a;\rvar b;\r  nothing();", RunResult::Failed,
         "C:/t/test.js:3: ReferenceError: identifier 'nothing' undefined\r\n  nothing();\r\n"},
        {"lines ended by U+2028 and U+2029", "var a;\u2028var b;\u2029  nothing();\nvar c;", RunResult::Failed,
         "C:/t/test.js:3: ReferenceError: identifier 'nothing' undefined\r\n  nothing();\r\n"},
        {"eval code is named as such, with no line of the file quoted", "var a;\neval('1;\\nnothing();');",
         RunResult::Failed, "eval code:2: ReferenceError: identifier 'nothing' undefined\r\n\r\n\r\n"},
        {"Function code too", "new Function('nothing();')();", RunResult::Failed,
         "Function code:1: ReferenceError: identifier 'nothing' undefined\r\n\r\n\r\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        // RunScript gives back both the run's result and everything it logged, so a single call
        // serves both expectations below.
        const tests::ScriptRun run = RunScript(row.source);
        EXPECT_EQ(run.result, row.result);
        const std::string expected = row.log;
        // A failure's log is cut to the expected length before comparing. For "syntax error" only
        // the file, line and error name are compared, and the rest of the message is left free.
        // Streaming run.log shows the whole report when a row fails.
        EXPECT_EQ(row.result == RunResult::Completed ? run.log : run.log.substr(0, expected.size()), expected)
            << run.log;
    }
}

// Only the tail of each failure log is compared: one "at" line per frame after the caret line,
// natives shown as "(native)" and script frames as "(origin:line)".
TEST(ScriptEngine, ReportsTheScriptsFramesOnceEachAfterTheCaretLine) {
    struct Case {
        const char* note;
        const char* source;
        const char* logEnd;
    } const cases[] = {
        {"thrown error", "function inner() { throw new Error('x'); }\ninner();",
         "^\r\n    at inner (C:/t/test.js:1)\r\n    at global (C:/t/test.js:2)\r\n"},
        {"error raised inside the engine", "function f() {\n  nothing();\n}\nf();",
         "^\r\n    at f (C:/t/test.js:2)\r\n    at global (C:/t/test.js:4)\r\n"},
        {"error raised by a native", "[1].forEach(function g() { fread({}, 1, 1, 1); });",
         "^\r\n    at fread (native)\r\n    at g (C:/t/test.js:1)\r\n    at forEach (native)\r\n"
         "    at global (C:/t/test.js:1)\r\n"},
        {"eval code", "eval('nothing();');",
         "\r\n    at eval (eval code:1)\r\n    at eval (native)\r\n    at global (C:/t/test.js:1)\r\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const std::string log = RunScript(row.source).log;
        const std::string end = row.logEnd;
        // std::min keeps the substring start at zero or above when the log is shorter than the
        // expected tail. Such a log is then compared whole and fails with the log printed.
        EXPECT_EQ(log.substr(log.size() - std::min(log.size(), end.size())), end) << log;
    }
}

// A single engine runs a prelude, then a failing script, then a script that reads the prelude's
// global. The context is therefore kept across runs, and a failed run does not reset it.
TEST(ScriptEngine, SharesOneContextBetweenRunsAndSurvivesErrors) {
    tests::CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    EXPECT_EQ(engine.Run("C:/t/a.jscommon", "var shared = 'from prelude';"), RunResult::Completed);
    EXPECT_EQ(engine.Run("C:/t/a.js", "syntax error here"), RunResult::Failed);
    EXPECT_EQ(engine.Run("C:/t/a.js", "log(shared);"), RunResult::Completed);
    // find is used rather than equality because the receiver also holds the syntax error report
    // from the second run.
    EXPECT_NE(receiver.All().find("from prelude"), std::string::npos);
}

TEST(ScriptEngine, ErrorInPreludeNamesThePreludeOrigin) {
    // The source starts with the UTF-8 byte-order mark. The quoted line "nope();" with its 7
    // carets shows that the mark is neither counted nor quoted, and the origin keeps its .jscommon
    // name.
    const tests::ScriptRun run = RunScript("\xEF\xBB\xBFnope();", "C:/t/a.jscommon");
    EXPECT_EQ(run.log.substr(0, 48), "C:/t/a.jscommon:1: ReferenceError: identifier 'n");
    EXPECT_NE(run.log.find("\r\nnope();\r\n^^^^^^^\r\n"), std::string::npos) << run.log;
}

// No receiver is set, so the log and the error report have nowhere to go; Run must still return
// both results. The second run completing shows the engine is still usable after the dropped
// failure.
TEST(ScriptEngine, WithoutReceiverReportsAreDropped) {
    engine::ScriptEngine engine(natives::StandardRegistrars());
    EXPECT_EQ(engine.Run("a.js", "log('x'); throw new Error('y');"), RunResult::Failed);
    EXPECT_EQ(engine.Run("a.js", "1 + 1;"), RunResult::Completed);
}

TEST(ScriptEngine, ReceiversBelongToTheirEngine) {
    tests::CapturingReceiver first, second;
    auto a = std::make_unique<engine::ScriptEngine>(natives::StandardRegistrars());
    engine::ScriptEngine b(natives::StandardRegistrars());
    a->SetLogReceiver(&first);
    b.SetLogReceiver(&second);
    a.reset();  // one engine ending must not silence the other's receiver
    b.Run("b.js", "log('still here');");
    // Engine b still delivers to its own receiver after a is destroyed, while a, which never ran,
    // logged nothing into first.
    EXPECT_EQ(second.All(), "still here");
    EXPECT_TRUE(first.texts.empty());
}

TEST(ScriptEngine, RegistrarsRunInOrderOnTheGlobalObject) {
    // The vector is static so the captureless lambdas below can reach it. clear() resets it in
    // case the test body runs more than once in one process.
    static std::vector<int> order;
    order.clear();
    const std::vector<engine::Registrar> ordered = {
        [](engine::ScriptEngine&, duk_context* ctx) {
            order.push_back(1);
            duk_eval_string_noresult(ctx, "var trail = 'a';");
        },
        [](engine::ScriptEngine&, duk_context* ctx) {
            order.push_back(2);
            duk_eval_string_noresult(ctx, "trail += 'b';");
        },
    };
    tests::CapturingReceiver receiver;
    // The registrars run during construction, in vector order: order is checked before any Run,
    // and trail is 'ab' only if the second registrar ran after the first.
    engine::ScriptEngine engine(ordered);
    engine.SetLogReceiver(&receiver);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // The script throws trail itself when it is wrong, so the receiver's text printed on failure
    // shows the value the registrars left.
    EXPECT_EQ(engine.Run("a.js", "if (trail !== 'ab') throw new Error(trail);"), RunResult::Completed) << receiver.All();
}

}  // namespace
