// The debug session headless: an engine on a worker thread with a recording receiver, and
// requests from the test's thread through the runner's PublishedEngine, as the editor
// sends them. Every wait is bounded and checks the state it waited for.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <json/value.h>

#include "engine/DebugSession.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

using engine::RunResult;

constexpr auto kWait = std::chrono::seconds(20);
const std::string kScript = "C:/t/debug.js";
const std::string kPrelude = kScript + "common";

// What one engine hands to its receivers, in order. Called on the engine thread, read by
// the test thread.
class Recorder : public engine::IDebugCommandReceiver, public engine::ILogInfoReceiver {
public:
    void OnDebugCommand(Json::Value message, const char* text) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            messages_.push_back(message);
            texts_.emplace_back(text);
            changed_.notify_all();
        }
        if (react) react(message);
    }
    void OnLogInfo(const char* utf8) override {
        std::lock_guard<std::mutex> lock(mutex_);
        log_ += utf8;
        changed_.notify_all();
    }

    // The next message not yet taken; null when none comes in time.
    Json::Value Next() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, kWait, [this] { return taken_ < messages_.size(); })) return Json::Value();
        return messages_[taken_++];
    }
    // The next message not yet taken; null when the run has ended without one (or none
    // comes in time).
    Json::Value NextBeforeEnd() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!changed_.wait_for(lock, kWait, [this] { return taken_ < messages_.size() || ended_; })) return Json::Value();
        return taken_ < messages_.size() ? messages_[taken_++] : Json::Value();
    }
    // Engine thread: the run is over, no message follows.
    void MarkEnded() {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }
    bool WaitForLog(const std::string& text) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, kWait, [&] { return log_.find(text) != std::string::npos; });
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_.size();
    }
    // Messages not taken by Next.
    size_t Untaken() {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_.size() - taken_;
    }
    std::string Log() {
        std::lock_guard<std::mutex> lock(mutex_);
        return log_;
    }
    std::string TextOf(size_t index) {
        std::lock_guard<std::mutex> lock(mutex_);
        return index < texts_.size() ? texts_[index] : std::string();
    }

    // Called on the engine thread after each message is recorded, as the editor reacts;
    // set on the engine thread.
    std::function<void(const Json::Value&)> react;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Json::Value> messages_;  // guarded by mutex_
    std::vector<std::string> texts_;     // guarded by mutex_
    size_t taken_ = 0;                   // guarded by mutex_
    std::string log_;                    // guarded by mutex_
    bool ended_ = false;                 // guarded by mutex_
};

// One debug run as the editor's worker makes it: engine, receivers, session, published,
// `beforeRun` on the engine thread, then the prelude and the script. Ends stopped when a
// test leaves it paused.
class DebugRun {
public:
    using EngineStep = std::function<void(engine::ScriptEngine&)>;

    DebugRun(std::string script, EngineStep beforeRun = {}, std::string prelude = "", bool attach = true)
        : worker_([this, script = std::move(script), beforeRun = std::move(beforeRun),
                   prelude = std::move(prelude), attach] {
              engine::ScriptEngine engine(natives::StandardRegistrars());
              engine.SetLogReceiver(&recorder);
              engine.SetDebugCommandReceiver(&recorder);
              if (attach) attached_ = engine::AttachDebugger(engine);
              published_.Publish(&engine);
              if (beforeRun) beforeRun(engine);
              engine.Run(kPrelude.c_str(), prelude.c_str());
              const RunResult result = engine.Run(kScript.c_str(), script.c_str());
              published_.Withdraw();
              recorder.MarkEnded();
              Finish(result);
          }) {}

    // A run that a stop cannot end would keep this object in use: the test program ends.
    ~DebugRun() {
        if (!WaitForEnd()) published_.Stop();
        if (!WaitForEnd()) {
            std::fprintf(stderr, "a debug run did not end after a stop\n");
            std::abort();
        }
        worker_.join();
    }

    // Calls into the running engine from this thread, as the editor's UI thread does.
    void With(const EngineStep& step) { published_.With(step); }
    void Continue(const std::string& action = "") {
        With([&](engine::ScriptEngine& engine) { engine::DebugContinue(engine, action); });
    }
    void Stop() { published_.Stop(); }

    bool WaitForEnd() {
        std::unique_lock<std::mutex> lock(mutex_);
        return ended_.wait_for(lock, kWait, [this] { return done_; });
    }
    RunResult Result() {
        std::lock_guard<std::mutex> lock(mutex_);
        return result_;
    }
    bool Attached() const { return attached_; }

    Recorder recorder;

private:
    void Finish(RunResult result) {
        std::lock_guard<std::mutex> lock(mutex_);
        result_ = result;
        done_ = true;
        ended_.notify_all();
    }

    engine::PublishedEngine published_;
    bool attached_ = false;  // written before publishing
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;                          // guarded by mutex_
    RunResult result_ = RunResult::NotRun;       // guarded by mutex_
    std::thread worker_;  // last: starts once everything above exists
};

void SetBreakpoints(engine::ScriptEngine& engine, std::initializer_list<int> lines) {
    for (int line : lines) engine::DebugSetBreakpoint(engine, kScript, line);
}

// A "break" event at origin:line, or a description of what came instead.
::testing::AssertionResult IsBreakAt(const Json::Value& message, const std::string& origin, int line) {
    if (message["type"] == "event" && message["event"] == "break" && message["body"]["script"]["name"] == origin &&
        message["body"]["sourceLine"] == line)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected a break at " << origin << ":" << line << ", got "
                                         << message.toStyledString();
}

::testing::AssertionResult IsAnswer(const Json::Value& message, const char* command, bool success) {
    if (message["type"] == "response" && message["command"] == command && message["success"] == success)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << (success ? "a successful " : "a failed ") << command
                                         << " answer, got " << message.toStyledString();
}

// The listing's and the detach's answers, with consecutive sequence numbers from
// `firstSeq`; gives the listing's breakpoints.
Json::Value ExpectDetachAnswers(Recorder& recorder, int firstSeq) {
    const Json::Value listing = recorder.Next();
    const Json::Value detach = recorder.Next();
    EXPECT_TRUE(IsAnswer(listing, "listbreakpoints", true));
    EXPECT_TRUE(IsAnswer(detach, "disconnect", true));
    EXPECT_EQ(listing["request_seq"], firstSeq);
    EXPECT_EQ(detach["request_seq"], firstSeq + 1);
    return listing["body"]["breakpoints"];
}

// Continues from each expected break in turn; the run must then end as completed.
void ExpectBreaksThenEnd(DebugRun& run, const std::vector<int>& lines) {
    for (int line : lines) {
        ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, line));
        run.Continue();
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    }
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Result(), RunResult::Completed);
}

TEST(DebugSession, RequestsBeforeTheRunAreAnsweredBeforeTheCallReturns) {
    std::vector<size_t> countsAfterCalls;
    DebugRun run("log('a');\nlog('b');\n", [&](engine::ScriptEngine& engine) {
        engine::DebugSetBreakpoint(engine, kScript, 1);
        countsAfterCalls.push_back(run.recorder.Count());
        engine::DebugEvaluate(engine, "1 + 1");
        countsAfterCalls.push_back(run.recorder.Count());
    });
    const Json::Value set = run.recorder.Next();
    const Json::Value evaluated = run.recorder.Next();
    ExpectBreaksThenEnd(run, {1});
    ASSERT_TRUE(run.Attached());
    EXPECT_EQ(countsAfterCalls, (std::vector<size_t>{1, 2}));
    ASSERT_TRUE(IsAnswer(set, "setbreakpoint", true));
    EXPECT_EQ(set["request_seq"], 1) << "the first request of an engine";
    EXPECT_EQ(set["body"]["type"], "scriptName");
    EXPECT_EQ(set["body"]["breakpoint"], 1);
    EXPECT_EQ(set["body"]["script_name"], kScript);
    EXPECT_EQ(set["body"]["line"], 1);
    ASSERT_TRUE(IsAnswer(evaluated, "evaluate", true));
    EXPECT_EQ(evaluated["request_seq"], 2);
    EXPECT_EQ(evaluated["body"]["text"], "2");
    EXPECT_EQ(run.recorder.TextOf(1), R"({"body":{"text":"2"},"command":"evaluate","request_seq":2,"success":true,"type":"response"})");
}

TEST(DebugSession, StopsAtABreakpointUntilContinued) {
    DebugRun run("log('a');\nlog('b');\nlog('c');\n", [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {1}); });
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 1));
    EXPECT_EQ(run.recorder.Log(), "a") << "paused before line 1 ran";
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Result(), RunResult::Completed);
    EXPECT_EQ(run.recorder.Log(), "abc");
    EXPECT_EQ(run.recorder.Untaken(), 0u) << "one break event per pause";
}

TEST(DebugSession, StepsInOverAndOutOfThePrelude) {
    const char* prelude =
        "function helper() {\n"  // 0
        "  log('h');\n"          // 1
        "  return 1;\n"          // 2
        "}\n";
    const char* script =
        "function inner() {\n"  // 0
        "  log('i');\n"         // 1
        "}\n"                   // 2
        "inner();\n"            // 3
        "helper();\n"           // 4
        "log('end');\n";        // 5
    struct Step {
        const char* action;
        const std::string& origin;
        int line;
        const char* log;  // logged when the step has stopped
    } const steps[] = {
        {"in", kScript, 1, ""},     {"out", kScript, 3, "i"},  {"next", kScript, 4, "i"},
        {"in", kPrelude, 1, "i"},   {"next", kPrelude, 2, "ih"}, {"out", kScript, 4, "ih"},
        {"next", kScript, 5, "ih"},
    };
    DebugRun run(script, [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {3}); }, prelude);
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 3));
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " to " + step.origin + ":" + std::to_string(step.line));
        run.Continue(step.action);
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
        ASSERT_TRUE(IsBreakAt(run.recorder.Next(), step.origin, step.line));
        EXPECT_EQ(run.recorder.Log(), step.log);
    }
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.recorder.Log(), "ihend");
}

// A step pauses only on lines with code: the engine's line also changes on a function's
// closing brace and at the end of the source, and the step goes on from there unseen.
TEST(DebugSession, AStepPausesOnlyOnLinesWithCode) {
    const char* script =
        "function f() {\n"  // 0
        "  log('x');\n"     // 1
        "}\n"               // 2: no code
        "f();\n"            // 3
        "var o = {\n"       // 4
        "  a: 1\n"          // 5
        "};\n"              // 6: no code
        "log('y');\n"       // 7
        "\n";               // 8 and the empty line after it: no code
    const struct {
        const char* note;
        int breakpoint;
        const char* action;
        std::vector<int> pauses;  // after the breakpoint's, until the run ends
    } rows[] = {
        {"over, from inside a function to the end", 1, "next", {3, 4, 5, 7}},
        {"into, through the function", 3, "in", {1, 3, 4, 5, 7}},
        {"out of the function, then on at the next line with code", 1, "out", {3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        DebugRun run(script, [&](engine::ScriptEngine& engine) { SetBreakpoints(engine, {row.breakpoint}); });
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
        ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, row.breakpoint));
        for (int line : row.pauses) {
            run.Continue(row.action);
            ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
            ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, line));
        }
        run.Continue(row.action);
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
        ASSERT_TRUE(run.WaitForEnd());
        EXPECT_EQ(run.Result(), RunResult::Completed);
        EXPECT_EQ(run.recorder.Untaken(), 0u) << "no pause after the last line with code";
        EXPECT_EQ(run.recorder.Log(), "xy");
    }
}

// The editor steps out of a break in another origin from inside its receiver, on the
// engine thread, while the engine is paused inside its debugger.
TEST(DebugSession, TheReceiverMayRequestWhileItIsHandedAMessage) {
    DebugRun run(
        "helper();\nlog('end');\n",
        [&run](engine::ScriptEngine& engine) {
            // Set on the engine thread, the only one that calls it.
            run.recorder.react = [&engine](const Json::Value& message) {
                if (message["event"] == "break" && message["body"]["script"]["name"] == kPrelude)
                    engine::DebugContinue(engine, "out");
            };
            SetBreakpoints(engine, {0});
        },
        "function helper() {\n  log('h');\n}\n");
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 0));
    run.Continue("in");
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kPrelude, 1));
    const Json::Value out = run.recorder.Next();
    ASSERT_TRUE(IsAnswer(out, "continue", true));
    EXPECT_EQ(out["request_seq"], 3);
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 0));
    EXPECT_EQ(run.recorder.Log(), "h");
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ExpectBreaksThenEnd(run, {});
    EXPECT_EQ(run.recorder.Log(), "hend");
}

TEST(DebugSession, EvaluatesTheTypedTextInTheGlobalScope) {
    struct Case {
        const char* expression;
        bool success;
        const char* text;  // the answer's text, or the start of its message
    } const cases[] = {
        {"'say \"hi\"'", true, "say \"hi\""},
        {"'back\\\\slash' + \"\\\\\"", true, "back\\slash\\"},
        {"'中文' + '\\u4e2d'", true, "中文中"},
        {"counter + 1", true, "3"},
        {"0.1 + 0.2", true, "0.30000000000000004"},
        {"-1e21", true, "-1e+21"},
        {"true", true, "true"},
        {"null", true, "null"},
        {"undefined", true, "undefined"},
        {"({a: 1})", true, "#<Object>"},
        {"[1, 2]", true, "#<Array>"},
        {"helperOfScript", true, "#<Function>"},
        {"nosuch.x", false, "ReferenceError"},
        {"throw new Error('坏了')", false, "Error: 坏了"},
        {"1 +", false, "SyntaxError"},
    };
    DebugRun run("var counter = 2;\nfunction helperOfScript() {}\nlog('paused');\n",
                 [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {2}); });
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 2));
    int seq = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.expression);
        run.With([&](engine::ScriptEngine& engine) { engine::DebugEvaluate(engine, row.expression); });
        const Json::Value answer = run.recorder.Next();
        ASSERT_TRUE(IsAnswer(answer, "evaluate", row.success));
        EXPECT_EQ(answer["request_seq"], ++seq);
        if (row.success) {
            EXPECT_EQ(answer["body"]["text"], row.text);
        } else {
            EXPECT_EQ(answer["message"].asString().rfind(row.text, 0), 0u) << answer["message"].asString();
            EXPECT_FALSE(answer.isMember("body"));
        }
    }
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ExpectBreaksThenEnd(run, {});
}

TEST(DebugSession, ClearsByStableNumbersAfterAnEarlierOneIsDeleted) {
    std::vector<Json::Value> answers;
    DebugRun run("log('0');\nlog('1');\nlog('2');\nlog('3');\nlog('4');\n", [&](engine::ScriptEngine& engine) {
        SetBreakpoints(engine, {1, 2, 3});
        engine::DebugClearBreakpoint(engine, 1);
        engine::DebugClearBreakpoint(engine, 3);  // its index in the engine moved from 2 to 1
        engine::DebugClearBreakpoint(engine, 3);
        SetBreakpoints(engine, {4});
    });
    for (int i = 0; i < 7; ++i) answers.push_back(run.recorder.Next());
    ExpectBreaksThenEnd(run, {2, 4});
    const struct {
        const char* command;
        bool success;
        int number;  // the breakpoint number of a set answer
    } expected[] = {
        {"setbreakpoint", true, 1},    {"setbreakpoint", true, 2}, {"setbreakpoint", true, 3},
        {"clearbreakpoint", true, 0},  {"clearbreakpoint", true, 0}, {"clearbreakpoint", false, 0},
        {"setbreakpoint", true, 4},
    };
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(IsAnswer(answers[i], expected[i].command, expected[i].success));
        EXPECT_EQ(answers[i]["request_seq"], static_cast<int>(i + 1));
        if (expected[i].number) {
            EXPECT_EQ(answers[i]["body"]["breakpoint"], expected[i].number);
        }
    }
    EXPECT_EQ(answers[5]["message"], "no breakpoint 3");
}

TEST(DebugSession, HoldsMoreThanSixteenBreakpoints) {
    constexpr int kCount = 40;
    std::string script;
    std::vector<int> lines;
    for (int line = 0; line < kCount; ++line) {
        script += "log('" + std::to_string(line) + " ');\n";
        lines.push_back(line);
    }
    DebugRun run(script, [&](engine::ScriptEngine& engine) {
        for (int line : lines) engine::DebugSetBreakpoint(engine, kScript, line);
    });
    for (int number = 1; number <= kCount; ++number) {
        const Json::Value answer = run.recorder.Next();
        ASSERT_TRUE(IsAnswer(answer, "setbreakpoint", true));
        EXPECT_EQ(answer["body"]["breakpoint"], number);
    }
    ExpectBreaksThenEnd(run, lines);
}

// Breakpoints on lines where the engine has no code are armed on the next line with code;
// the answers keep the line as set, the break names the line where the script stopped.
TEST(DebugSession, ABreakpointOnALineWithoutCodeStopsAtTheNextCode) {
    const char* script =
        "var a = 1;\n"                    // 0
        "\n"                              // 1
        "// comment\n"                    // 2
        "/* block\n"                      // 3
        "   comment */\n"                 // 4
        "if (a) {\n"                      // 5
        "  a = 2;\n"                      // 6
        "}\n"                             // 7
        "function f() {\n"                // 8
        "  a = 3;\n"                      // 9
        "}\n"                             // 10
        "f();\n"                          // 11
        "[1].forEach(function (x) {\n"    // 12
        "  a = x;\n"                      // 13
        "});\n"                           // 14
        "var b;\n"                        // 15
        "log('done');\n";                 // 16
    struct Case {
        int line;
        int stop;  // the line the script stops at
    } const cases[] = {{0, 0}, {1, 5}, {2, 5}, {4, 5}, {6, 6}, {7, 9},  {8, 9},
                       {10, 11}, {11, 11}, {12, 12}, {14, 14}, {15, 16}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.line);
        DebugRun run(script, [&](engine::ScriptEngine& engine) { SetBreakpoints(engine, {row.line}); });
        const Json::Value answer = run.recorder.Next();
        ASSERT_TRUE(IsAnswer(answer, "setbreakpoint", true));
        EXPECT_EQ(answer["body"]["line"], row.line);
        ExpectBreaksThenEnd(run, {row.stop});
    }
}

// An ES2015 script runs lowered, line for line: breakpoints stop on its own lines, also
// in class methods, generator bodies (which run as coroutines) and arrow functions, and a
// step goes to the next line of the script.
TEST(DebugSession, StopsAndStepsOnTheLinesOfAnEs2015Script) {
    const char* script =
        "class Counter {\n"               // 0
        "  constructor() { this.n = 0; }\n"  // 1
        "  add(k) {\n"                    // 2
        "    this.n += k;\n"              // 3
        "    return this;\n"              // 4
        "  }\n"                           // 5
        "}\n"                             // 6
        "function* steps() {\n"           // 7
        "  yield 1;\n"                    // 8
        "  yield 2;\n"                    // 9
        "}\n"                             // 10
        "const c = new Counter();\n"      // 11
        "for (const s of steps()) {\n"    // 12
        "  c.add(s);\n"                   // 13
        "}\n"                             // 14
        "const f = x =>\n"                // 15
        "  x * 2;\n"                      // 16
        "log(`${f(c.n)}`);\n";            // 17
    {
        DebugRun run(script, [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {3, 9, 16}); });
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
        ExpectBreaksThenEnd(run, {3, 9, 3, 16});
        EXPECT_EQ(run.recorder.Log(), "6");
    }
    DebugRun run(script, [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {11}); });
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 11));
    for (int line : {12, 13}) {
        SCOPED_TRACE(line);
        run.Continue("next");
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
        ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, line));
    }
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Result(), RunResult::Completed);
}

// Every line of an ES2015 script where the script has code stops when the run gets there.
TEST(DebugSession, ABreakpointOnEachLineOfAnEs2015ScriptStops) {
    const char* script =
        "class Point {\n"                        // 0
        "  constructor(x) {\n"                   // 1
        "    this.x = x;\n"                      // 2
        "  }\n"                                  // 3
        "}\n"                                    // 4
        "const points = [1, 2].map(x =>\n"       // 5
        "  new Point(x));\n"                     // 6
        "for (const { x } of points) {\n"        // 7
        "  log(`${x}`);\n"                       // 8
        "}\n"                                    // 9
        "function* g() {\n"                      // 10
        "  yield 1;\n"                           // 11
        "}\n"                                    // 12
        "let [first] = g();\n";                  // 13
    struct Case {
        int line;
        std::vector<int> stops;
    } const cases[] = {{0, {0}},  {1, {2, 2}},       {2, {2, 2}}, {5, {5}}, {6, {6, 6}},
                       {7, {7, 7, 7}}, {8, {8, 8}}, {10, {11}}, {11, {11}}, {13, {13}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.line);
        DebugRun run(script, [&](engine::ScriptEngine& engine) { SetBreakpoints(engine, {row.line}); });
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
        ExpectBreaksThenEnd(run, row.stops);
    }
}

// Where a run pauses with one breakpoint, when every pause is answered with `action`
// ("" continues) until the run ends: the script's lines (-1 for a pause elsewhere), and
// what `atFirstPause` evaluates to at the first pause.
struct PauseTrace {
    std::vector<int> lines;
    std::string firstValue;
};

PauseTrace TracePauses(const std::string& script, int breakpoint, const std::string& action,
                       const std::string& atFirstPause = "") {
    constexpr size_t kMaxPauses = 100;
    PauseTrace trace;
    DebugRun run(script, [&](engine::ScriptEngine& engine) { SetBreakpoints(engine, {breakpoint}); });
    EXPECT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    for (Json::Value message = run.recorder.NextBeforeEnd(); !message.isNull() && trace.lines.size() < kMaxPauses;
         message = run.recorder.NextBeforeEnd()) {
        if (message["type"] == "response") continue;  // a continue's answer
        const Json::Value& body = message["body"];
        const bool inScript = body["script"]["name"] == kScript;
        EXPECT_TRUE(inScript) << "a pause outside the script: " << body.toStyledString();
        trace.lines.push_back(inScript ? body["sourceLine"].asInt() : -1);
        if (trace.lines.size() == 1 && !atFirstPause.empty()) {
            run.With([&](engine::ScriptEngine& engine) { engine::DebugEvaluate(engine, atFirstPause); });
            trace.firstValue = run.recorder.Next()["body"]["text"].asString();
        }
        run.Continue(action);
    }
    EXPECT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Result(), RunResult::Completed);
    return trace;
}

// A breakpoint on a line where a function literal starts stops before the line's own
// statement runs, as on any other line, and again whenever the function runs; in an
// ES2015 script as in its ES5 twin (the same lines).
TEST(DebugSession, ABreakpointOnAFunctionLiteralsLineStopsBeforeItsStatement) {
    const char* const scripts[] = {
        "var fs = [], n = 0;\n"                                // 0
        "for (let i = 0; i < 2; i++) {\n"                      // 1
        "  fs.push(() => i);\n"                                // 2: an arrow in a loop
        "}\n"                                                  // 3
        "var ys = [1, 2].map(function (v) { return v; });\n"  // 4: a callback argument
        "var p = new Promise(function (resolve) {\n"           // 5: a promise's executor
        "  resolve(fs.length);\n"                              // 6
        "});\n"                                                // 7
        "[3].forEach(x => { n = x; });\n"                      // 8
        "n = fs[1]();\n"                                       // 9: runs the arrow of line 2
        "if (n) n = () => {\n"                                 // 10: after a condition
        "  return 7;\n"                                        // 11
        "};\n",                                                // 12
        "var fs = [], n = 0;\n"
        "for (var i = 0; i < 2; i++) {\n"
        "  fs.push(function () { return i; });\n"
        "}\n"
        "var ys = [1, 2].map(function (v) { return v; });\n"
        "var p = new Promise(function (resolve) {\n"
        "  resolve(fs.length);\n"
        "});\n"
        "[3].forEach(function (x) { n = x; });\n"
        "n = fs[1]();\n"
        "if (n) n = function () {\n"
        "  return 7;\n"
        "};\n",
    };
    const struct {
        int line;
        std::vector<int> pauses;
        const char* expression;  // evaluated at the first pause: the statement has not run
        const char* value;
    } rows[] = {
        {2, {2, 2, 2}, "fs.length", "0"},
        {4, {4, 4, 4}, "typeof ys", "undefined"},
        {5, {5}, "typeof p", "undefined"},  // the executor has no code on the line
        {8, {8, 8}, "n", "0"},
        {10, {10}, "typeof n", "number"},
    };
    for (const char* script : scripts) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.line) + " of\n" + script);
            const PauseTrace trace = TracePauses(script, row.line, "", row.expression);
            EXPECT_EQ(trace.lines, row.pauses);
            EXPECT_EQ(trace.firstValue, row.value);
        }
    }
}

// Steps through an ES2015 script show the lines that run, in the order they run, as they
// do for its ES5 twin: never a line of the language runtime, never the head of a loop
// whose body runs as a function again before its body, never a line twice because code
// the lowering added ran there.
TEST(DebugSession, StepsThroughAnEs2015ScriptAsThroughItsEs5Twin) {
    const struct {
        const char* note;
        const char* es2015;
        const char* es5;  // none: ES5 has no twin of it
        std::vector<int> pauses;
        std::vector<const char*> actions;
    } rows[] = {
        {"a let loop whose body a closure sees",
         "var fs = [];\n"                     // 0
         "for (let j = 0; j < 3; j++) {\n"    // 1
         "  fs.push(() => j);\n"              // 2
         "}\n"                                // 3
         "log('' + fs[2]());\n",              // 4
         "var fs = [];\n"
         "for (var j = 0; j < 3; j++) {\n"
         "  fs.push(function () { return j; });\n"
         "}\n"
         "log('' + fs[2]());\n",
         {0, 1, 2, 1, 2, 1, 2, 1, 4},
         {"next"}},
        {"a let loop, stepped into", 
         "var fs = [];\nfor (let j = 0; j < 3; j++) {\n  fs.push(() => j);\n}\nlog('' + fs[2]());\n",
         "var fs = [];\nfor (var j = 0; j < 3; j++) {\n  fs.push(function () { return j; });\n}\nlog('' + fs[2]());\n",
         {0, 1, 2, 1, 2, 1, 2, 1, 4, 2, 4},
         {"in"}},
        {"for...of over an array",
         "var s = 0;\n"                                                       // 0
         "for (const v of [7, 8]) {\n"                                        // 1
         "  s += v;\n"                                                        // 2
         "}\n"                                                                // 3
         "log('' + s);\n",                                                    // 4
         "var s = 0;\n"
         "for (var a = [7, 8], i = 0; i < a.length; i++) { var v = a[i];\n"
         "  s += v;\n"
         "}\n"
         "log('' + s);\n",
         {0, 1, 2, 1, 2, 1, 4},
         {"in", "next"}},
        {"for...of whose binding a closure sees",
         "var fs = [];\nfor (const v of [7, 8]) {\n  fs.push(() => v);\n}\nlog('' + fs[1]());\n",
         "var fs = [];\n"
         "for (var a = [7, 8], i = 0; i < a.length; i++) { var v = a[i];\n"
         "  fs.push(function () { return v; });\n"
         "}\n"
         "log('' + fs[1]());\n",
         {0, 1, 2, 1, 2, 1, 4},
         {"next"}},
        {"callbacks of the engine's functions and of the runtime's Promise",
         "var ys = [1, 2].map(v => v * 2);\n"           // 0
         "var p = new Promise(resolve => {\n"           // 1
         "  resolve(ys.length);\n"                      // 2
         "});\n"                                        // 3
         "p.then(n => log('' + n));\n",                 // 4
         "var ys = [1, 2].map(function (v) { return v * 2; });\n"
         "var p = new Promise(function (resolve) {\n"
         "  resolve(ys.length);\n"
         "});\n"
         "p.then(function (n) { log('' + n); });\n",
         {0, 0, 0, 0, 1, 3, 2, 3, 3, 4, 4},
         {"in"}},
        {"a promise and a generator, stepped into",
         "var n = 0;\n"                                  // 0
         "function* g() {\n"                             // 1
         "  yield 1;\n"                                  // 2
         "}\n"                                           // 3
         "var p = new Promise(function (resolve) {\n"    // 4
         "  resolve(2);\n"                               // 5
         "});\n"                                         // 6
         "var it = g();\n"                               // 7: creating a generator runs none of it
         "n = it.next().value;\n"                        // 8
         "log('' + n);\n",                               // 9
         nullptr,
         {0, 4, 6, 5, 6, 6, 7, 8, 2, 8, 9},
         {"in"}},
        {"a generator whose parameters and arrows the lowering adds code for, stepped into",
         "var n = 0;\n"                 // 0
         "function* g(a = 1) {\n"       // 1: that code stands on this line
         "  var f = () => this;\n"      // 2
         "  yield a;\n"                 // 3
         "}\n"                          // 4
         "var it = g();\n"              // 5
         "n = it.next().value;\n"       // 6
         "log('' + n);\n",              // 7
         nullptr,
         {0, 5, 6, 2, 3, 6, 7},
         {"in"}},
        {"a derived class without a constructor of its own, stepped into",
         "class A {\n"                     // 0
         "  constructor() {\n"             // 1
         "    this.k = 1;\n"               // 2
         "  }\n"                           // 3
         "}\n"                             // 4
         "class B extends A {\n"           // 5
         "  get twice() { return 2; }\n"   // 6: where B's own constructor would be written
         "}\n"                             // 7
         "var b = new B();\n"              // 8
         "log('' + b.k);\n",               // 9
         nullptr,
         {0, 5, 6, 8, 2, 8, 9},
         {"in"}},
        {"a promise and a generator, stepped over",
         "var n = 0;\nfunction* g() {\n  yield 1;\n}\nvar p = new Promise(function (resolve) {\n  resolve(2);\n});\n"
         "var it = g();\nn = it.next().value;\nlog('' + n);\n",
         nullptr,
         {0, 4, 6, 7, 8, 9},
         {"next"}},
    };
    for (const auto& row : rows) {
        for (const char* action : row.actions) {
            for (const char* script : {row.es2015, row.es5}) {
                if (!script) continue;
                SCOPED_TRACE(std::string(row.note) + ", " + action + (script == row.es5 ? ", ES5" : ", ES2015"));
                EXPECT_EQ(TracePauses(script, 0, action).lines, row.pauses);
            }
        }
    }
}

// Set while the script is paused, when its source is known: armed on the next code at once.
TEST(DebugSession, ABreakpointSetDuringTheRunOnABlankLineStops) {
    DebugRun run("log('a');\n\n\nlog('b');\n", [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {0}); });
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 0));
    run.With([](engine::ScriptEngine& engine) { engine::DebugSetBreakpoint(engine, kScript, 2); });
    const Json::Value answer = run.recorder.Next();
    ASSERT_TRUE(IsAnswer(answer, "setbreakpoint", true));
    EXPECT_EQ(answer["body"]["line"], 2);
    EXPECT_EQ(answer["body"]["breakpoint"], 2);
    run.Continue();
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "continue", true));
    ExpectBreaksThenEnd(run, {3});
}

TEST(DebugSession, StopEndsTheRunPromptly) {
    auto pausedAtLine1 = [](DebugRun& run) {
        ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
        ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 1));
    };
    struct Case {
        const char* note;
        const char* script;
        std::vector<int> breakpoints;
        std::function<void(DebugRun&)> reach;  // waits for the state the stop must end
        const char* log;                       // all the run logged: nothing after the stop
    } const cases[] = {
        {"paused at a breakpoint", "log('a');\nlog('b');\nwhile (true) {}\n", {1}, pausedAtLine1, "a"},
        {"running", "log('looping');\nwhile (true) {}\n", {},
         [](DebugRun& run) { ASSERT_TRUE(run.recorder.WaitForLog("looping")); }, "looping"},
        {"evaluating an endless loop while paused", "log('a');\nlog('b');\n", {1},
         [&](DebugRun& run) {
             pausedAtLine1(run);
             run.With([](engine::ScriptEngine& engine) {
                 engine::DebugEvaluate(engine, "log('evaluating'); while (true) {}");
             });
             ASSERT_TRUE(run.recorder.WaitForLog("evaluating"));
         },
         "aevaluating"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        DebugRun run(row.script, [&](engine::ScriptEngine& engine) {
            for (int line : row.breakpoints) engine::DebugSetBreakpoint(engine, kScript, line);
        });
        row.reach(run);
        if (HasFatalFailure()) return;
        const auto stopped = std::chrono::steady_clock::now();
        run.Stop();
        ASSERT_TRUE(run.WaitForEnd());
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(5));
        EXPECT_EQ(run.Result(), RunResult::Stopped);
        EXPECT_EQ(run.recorder.Log(), row.log);
    }
}

TEST(DebugSession, DetachAnswersTheListingThenTheDetachAndDeliversNothingMore) {
    DebugRun run("log('a');\nlog('b');\n\nlog('c');\n",
                 [](engine::ScriptEngine& engine) { SetBreakpoints(engine, {1, 2}); });
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsAnswer(run.recorder.Next(), "setbreakpoint", true));
    ASSERT_TRUE(IsBreakAt(run.recorder.Next(), kScript, 1));
    bool attachedBefore = false;
    run.With([&](engine::ScriptEngine& engine) {
        attachedBefore = engine::IsDebuggerAttached(engine);
        engine.DetachDebugger();
    });
    const Json::Value listed = ExpectDetachAnswers(run.recorder, 3);
    Json::Value expected(Json::arrayValue);
    for (int number : {1, 2}) {
        Json::Value entry;
        entry["number"] = number;
        entry["line"] = number;  // the line as set, not the line armed (3 for the blank line 2)
        expected.append(entry);
    }
    EXPECT_EQ(listed, expected);
    // Detached: the script resumes and runs past the second breakpoint.
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Result(), RunResult::Completed);
    EXPECT_EQ(run.recorder.Log(), "abc");
    EXPECT_TRUE(attachedBefore);
    EXPECT_EQ(run.recorder.Untaken(), 0u);
}

TEST(DebugSession, RequestsAfterDetachingAreDropped) {
    std::vector<size_t> counts;
    bool attached = true;
    DebugRun run("log('a');\n", [&](engine::ScriptEngine& engine) {
        engine.DetachDebugger();
        counts.push_back(run.recorder.Count());
        engine::DebugEvaluate(engine, "1");
        engine::DebugSetBreakpoint(engine, kScript, 0);
        engine.DetachDebugger();
        counts.push_back(run.recorder.Count());
        attached = engine::IsDebuggerAttached(engine);
    });
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2}));
    EXPECT_FALSE(attached);
    ExpectDetachAnswers(run.recorder, 1);
    EXPECT_EQ(run.recorder.Untaken(), 0u);
    EXPECT_EQ(run.Result(), RunResult::Completed);
}

TEST(DebugSession, ExitDetachesTheSessionOfItsOwnEngine) {
    DebugRun run("log('a');\nexit();\nlog('b');\n");
    ASSERT_TRUE(run.WaitForEnd());
    ExpectDetachAnswers(run.recorder, 1);
    EXPECT_EQ(run.Result(), RunResult::Stopped);
    EXPECT_EQ(run.recorder.Log(), "a");
}

TEST(DebugSession, AnEngineWithoutASessionDropsRequests) {
    std::vector<bool> attached;
    DebugRun run(
        "log('a');\nexit();\n",
        [&](engine::ScriptEngine& engine) {
            attached.push_back(engine::IsDebuggerAttached(engine));
            SetBreakpoints(engine, {0});
            engine::DebugEvaluate(engine, "log('evaluated')");
            engine::DebugContinue(engine, "in");
            engine::DebugClearBreakpoint(engine, 1);
            engine.DetachDebugger();
        },
        "", false);
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(attached, std::vector<bool>{false});
    EXPECT_EQ(run.recorder.Count(), 0u);
    EXPECT_EQ(run.recorder.Log(), "a");
    EXPECT_EQ(run.Result(), RunResult::Stopped);
}

TEST(DebugSession, AttachesOncePerEngine) {
    std::vector<bool> attached;
    DebugRun run("log('a');\n", [&](engine::ScriptEngine& engine) {
        attached.push_back(engine::IsDebuggerAttached(engine));
        attached.push_back(engine::AttachDebugger(engine));
    });
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_TRUE(run.Attached());
    EXPECT_EQ(attached, (std::vector<bool>{true, false}));
    EXPECT_EQ(run.recorder.Count(), 0u) << "attaching reports nothing";
    EXPECT_EQ(run.Result(), RunResult::Completed);
}

}  // namespace
