// Stop requests: sticky, immune to try/catch/finally, safe from another thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "tests/engine/ScriptHarness.h"

namespace {

using engine::RunResult;

// Each source logs "looping" once it is inside the loop the stop must end.
TEST(Stop, EndsLoopsThatTryToKeepRunning) {
    struct Case {
        const char* note;
        const char* source;
    } const cases[] = {
        {"busy loop", "log('looping'); while (true) {}"},
        {"loop around a sleeping native", "while (true) { log('looping'); _sleep(1); }"},
        {"long sleep", "log('looping'); _sleep(600000);"},
        {"catch swallowing errors", "while (true) { try { log('looping'); while (true) {} } catch (e) {} }"},
        {"catch around a sleeping native", "while (true) { try { log('looping'); _sleep(50); } catch (e) {} }"},
        {"finally restarting the loop",
         "function f() { try { log('looping'); while (true) {} } finally { f(); } } f();"},
        {"loop in a generator", "function* g() { log('looping'); while (true) {} } g().next();"},
        {"catch in a generator swallowing errors",
         "function* g() { for (;;) { try { log('looping'); while (true) {} } catch (e) { yield e; } } }\n"
         "for (const e of g()) {}"},
        {"endless for...of over a generator",
         "function* g() { for (;;) yield 1; }\nlog('looping');\nfor (const v of g()) {}"},
        {"loop in a promise reaction", "Promise.resolve().then(() => { log('looping'); while (true) {} });"},
        {"reactions queueing reactions without end",
         "function again() { Promise.resolve().then(again); }\nlog('looping');\nagain();"},
    };
    // Each row gets its own engine from RunScriptStoppedInside, so one row's stop never carries
    // into the next row.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const tests::StoppedRun run = tests::RunScriptStoppedInside(row.source, "looping");
        ASSERT_TRUE(run.reached) << run.log;
        EXPECT_EQ(run.result, RunResult::Stopped);
        // find_first_not_of treats "looping" as a set of characters, so the log passes only when
        // it is made of those letters alone, such as "loopinglooping" from a loop that logged
        // twice; any error text brings in other characters and fails.
        EXPECT_EQ(run.log.find_first_not_of("looping"), std::string::npos) << "a stop is not an error report";
    }
}

// The stop interrupts the native sleep, yet unlike an ordinary exception it must not be catchable:
// a log of exactly "sleeping" proves neither the catch body nor the finally body ran.
TEST(Stop, NoStatementRunsInCatchOrFinallyAfterANativeSawTheStop) {
    const char* source =
        "try { log('sleeping'); _sleep(600000); } catch (e) { log(' catch ran'); } finally { log(' finally ran'); }";
    const tests::StoppedRun run = tests::RunScriptStoppedInside(source, "sleeping");
    ASSERT_TRUE(run.reached);
    EXPECT_EQ(run.result, RunResult::Stopped);
    EXPECT_EQ(run.log, "sleeping");
}

// The stop lands while the box is open: found by its caption on the script's thread.
TEST(Stop, ClosesTheMessageBoxOfTheScriptThread) {
    tests::CapturingReceiver receiver;
    engine::PublishedEngine published;
    // Written on the script thread and read on the test thread, hence atomic.
    std::atomic<DWORD> scriptThread{0};
    RunResult result = RunResult::NotRun;
    std::thread script([&] {
        engine::ScriptEngine engine(natives::StandardRegistrars());
        engine.SetLogReceiver(&receiver);
        published.Publish(&engine);
        scriptThread = GetCurrentThreadId();
        result = engine.Run("C:/t/test.js", "alert('停止时关闭'); log('after');");
        published.Withdraw();
    });
    HWND box = nullptr;
    // Polls every 50 ms for up to 600 tries, about 30 seconds, for a standard dialog (class
    // #32770) carrying the alert's caption.
    for (int tries = 0; !box && tries < 600; ++tries) {
        Sleep(50);
        box = FindWindowW(L"#32770", L"警告");
    }
    // Matching the box's thread with the script thread rules out an unrelated dialog that happens
    // to have the same caption.
    const bool boxOfTheScript = box && GetWindowThreadProcessId(box, nullptr) == scriptThread;
    // Sent even when no box turned up, so the script thread ends and the join below cannot hang.
    published.Stop();
    script.join();
    ASSERT_TRUE(boxOfTheScript) << "the alert box did not appear";
    EXPECT_EQ(result, RunResult::Stopped);
    // An empty log shows log('after') never ran: the alert returned through the stop, not through
    // its OK button.
    EXPECT_EQ(receiver.All(), "");
    EXPECT_FALSE(IsWindow(box));
}

TEST(Stop, IsStickyForTheEngine) {
    tests::CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    engine.Stop();  // before the prelude: neither prelude nor script runs
    // Both runs on the stopped engine return Stopped without logging anything.
    EXPECT_EQ(engine.Run("a.jscommon", "log('prelude');"), RunResult::Stopped);
    EXPECT_EQ(engine.Run("a.js", "log('script');"), RunResult::Stopped);
    EXPECT_EQ(receiver.All(), "");

    engine::ScriptEngine second(natives::StandardRegistrars());
    second.SetLogReceiver(&receiver);
    // exit() in the prelude ends it as a stop: the text before it is logged, 'never' is not, and
    // the script run that follows on the same engine is refused too, leaving exactly "prelude ".
    EXPECT_EQ(second.Run("b.jscommon", "log('prelude '); exit(); log('never');"), RunResult::Stopped);
    EXPECT_EQ(second.Run("b.js", "log('script');"), RunResult::Stopped);
    EXPECT_EQ(receiver.All(), "prelude ");
}

TEST(Stop, PublishedEngineIsNeverReachedAfterItsWithdrawal) {
    engine::PublishedEngine published;
    std::atomic<bool> done{false};
    // Calls Stop without pause, so some calls land between Publish and Withdraw and others land
    // outside that window.
    std::thread hammer([&] {
        while (!done) published.Stop();
    });
    for (int i = 0; i < 50; ++i) {
        auto engine = std::make_unique<engine::ScriptEngine>(natives::StandardRegistrars());
        published.Publish(engine.get());
        engine->Run("a.js", "var x = 1;");
        published.Withdraw();
        engine.reset();  // the hammering thread must not touch it now
    }
    done = true;
    hammer.join();
    // With nothing published after the last Withdraw, Stop reaches no engine and returns false.
    EXPECT_FALSE(published.Stop());
}

}  // namespace
