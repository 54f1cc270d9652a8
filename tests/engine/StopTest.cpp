// Stop requests: sticky, immune to try/catch/finally, safe from another thread.
#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/ScriptHarness.h"

namespace {

using engine::RunResult;

TEST(Stop, EndsLoopsThatTryToKeepRunning) {
    struct Case {
        const char* note;
        const char* source;
    } const cases[] = {
        {"busy loop", "while (true) {}"},
        {"loop around a sleeping native", "while (true) { _sleep(1); }"},
        {"long sleep", "_sleep(600000);"},
        {"catch swallowing errors", "while (true) { try { while (true) {} } catch (e) {} }"},
        {"catch around a sleeping native", "while (true) { try { _sleep(50); } catch (e) {} }"},
        {"finally restarting the loop", "function f() { try { while (true) {} } finally { f(); } } f();"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const tests::ScriptRun run = tests::RunScriptStoppedAfter(row.source, std::chrono::milliseconds(100));
        EXPECT_EQ(run.result, RunResult::Stopped);
        EXPECT_EQ(run.log, "") << "a stop is not an error report";
    }
}

TEST(Stop, NoStatementRunsInCatchOrFinallyAfterANativeSawTheStop) {
    const char* source =
        "try { _sleep(600000); } catch (e) { log('catch ran'); } finally { log('finally ran'); }";
    const tests::ScriptRun run = tests::RunScriptStoppedAfter(source, std::chrono::milliseconds(50));
    EXPECT_EQ(run.result, RunResult::Stopped);
    EXPECT_EQ(run.log, "");
}

TEST(Stop, IsStickyForTheEngine) {
    tests::CapturingReceiver receiver;
    engine::ScriptEngine engine(natives::StandardRegistrars());
    engine.SetLogReceiver(&receiver);
    engine.Stop();  // before the prelude: neither prelude nor script runs
    EXPECT_EQ(engine.Run("a.jscommon", "log('prelude');"), RunResult::Stopped);
    EXPECT_EQ(engine.Run("a.js", "log('script');"), RunResult::Stopped);
    EXPECT_EQ(receiver.All(), "");

    engine::ScriptEngine second(natives::StandardRegistrars());
    second.SetLogReceiver(&receiver);
    EXPECT_EQ(second.Run("b.jscommon", "log('prelude '); exit(); log('never');"), RunResult::Stopped);
    EXPECT_EQ(second.Run("b.js", "log('script');"), RunResult::Stopped);
    EXPECT_EQ(receiver.All(), "prelude ");
}

TEST(Stop, PublishedEngineIsNeverReachedAfterItsWithdrawal) {
    engine::PublishedEngine published;
    std::atomic<bool> done{false};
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
    EXPECT_FALSE(published.Stop());
}

}  // namespace
