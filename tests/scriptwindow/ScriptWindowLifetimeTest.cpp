// When script windows are made, refused, closed and released: objects without a window,
// layouts that cannot be loaded, a stop while a window's loop runs, and an error in a
// callback.
#include <gtest/gtest.h>

#include <thread>

#include "tests/scriptwindow/WindowScriptSession.h"

namespace tests {
namespace {

// Every method of a window-less object is expected to give null or undefined, which join leaves
// empty. scriptWindowHandle gives 0 because no window of class "VelquarinWnd" titled "Tessavond"
// exists.
TEST(ScriptWindowLifetime, ObjectsWithoutAWindowDoNothing) {
    WindowScriptSession session;
    const ScriptRun run = session.Run(R"JS(
function tryAll(w) {
    return [w.ShowModal(), w.CenterWindow(), w.ShowWindow(true), w.FindControl("x"), w.OnClick(function () {}),
            typeof scriptWindowHandle() == "number" && scriptWindowHandle() == 0].join("|");
}
note("no argument", tryAll(new CVQWindow()));
note("undefined", tryAll(new CVQWindow(undefined, FOLDER)));
note("the name undefined", tryAll(new CVQWindow("undefined", FOLDER)));
note("without new", (function () { try { CVQWindow("main.xml", FOLDER); } catch (e) { return e.name; } })());
logResults();
)JS");
    // The script itself must complete; each failure it exercises is expected to end quietly, not
    // as an error.
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    const ResultCase rows[] = {
        {"no argument", "|||||true", "no window made"},
        {"undefined", "|||||true", "no window made"},
        {"the name undefined", "|||||true", "no window made"},
        {"without new", "TypeError", "a constructor only"},
    };
    ExpectResults(ResultsOf(run.log), rows);
}

// Each row is its own Run on one session, so a failed load must leave the engine fit for the next
// Run and for the final check.
TEST(ScriptWindowLifetime, ALayoutThatCannotBeLoadedIsAScriptError) {
    WindowScriptSession session;
    session.WriteLayout(L"broken.xml", "<Window><VerticalLayout>");
    const struct {
        const char* layout;
        const char* note;
    } rows[] = {
        {"missing.xml", "no such file"},
        {"broken.xml", "not well-formed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // The layout name is put in single quotes in the script; both row names hold no quote.
        const ScriptRun run = session.Run(std::string("new CVQWindow('") + row.layout + "', FOLDER);");
        EXPECT_EQ(run.result, engine::RunResult::Failed);
        EXPECT_NE(run.log.find("加载资源文件失败"), std::string::npos) << run.log;
        EXPECT_NE(run.log.find(row.layout), std::string::npos) << run.log;
    }
    // The process lives on and the engine still runs scripts.
    EXPECT_EQ(session.Run("log('alive');").log, "alive");
}

// The callback marks the window's title once its loop runs; a thread of the test then
// asks the engine to stop, as a stop button would.
TEST(ScriptWindowLifetime, AStopClosesTheWindowAndEndsTheRun) {
    WindowScriptSession session;
    session.WriteLayout(L"main.xml", kMainLayout);
    // The engine is published before Run starts, so that Stop from the other thread has an engine
    // to reach.
    engine::PublishedEngine published;
    published.Publish(&session.Engine());
    HWND window = nullptr;
    // The thread polls every 20 ms for up to 1500 tries, about 30 seconds. It calls Stop either
    // way, so a loop that never started still ends the run, and the ASSERT on window reports it.
    std::thread stopper([&] {
        for (int tries = 0; window == nullptr && tries < 1500; ++tries) {
            Sleep(20);
            // The title "loop running" is set by the windowinit callback, so a match proves that
            // ShowModal's loop is under way.
            window = FindWindowW(L"VelquarinWnd", L"loop running");
        }
        published.Stop();
    });
    const ScriptRun run = session.Run(R"JS(
var w = new CVQWindow("main.xml", FOLDER);
var hwnd = scriptWindowHandle();
w.OnNotify(function (control, type) { if (type == "windowinit") SetWindowText(hwnd, "loop running"); });
w.ShowModal();
log("after ShowModal");
)JS");
    stopper.join();
    published.Withdraw();
    // window is read only after join, so the stopper's last write is seen.
    ASSERT_NE(window, nullptr) << "the window's loop never ran";
    EXPECT_EQ(run.result, engine::RunResult::Stopped);
    EXPECT_EQ(run.log.find("after ShowModal"), std::string::npos) << run.log;
    // The stop is expected to have destroyed the window, not merely to have ended the loop.
    EXPECT_FALSE(IsWindow(window));
}

// The btnA click throws, yet the notify callback goes on; the later click on "length" reaches no
// OnClick, and ShowModal then throws the kept error.
TEST(ScriptWindowLifetime, AnErrorInACallbackClosesTheWindowAndIsThrownByShowModal) {
    WindowScriptSession session;
    session.WriteLayout(L"main.xml", kMainLayout);
    const ScriptRun run = session.Run(R"JS(
var w = new CVQWindow("main.xml", FOLDER);
var hwnd = scriptWindowHandle();
var later = [];
w.OnNotify(function (control, type) {
    if (type != "windowinit") return;
    clickAt(hwnd, w.FindControl("btnA").GetAttribute("pos"));
    later.push("after the failed click");
    clickAt(hwnd, w.FindControl("length").GetAttribute("pos"));
});
w.OnClick(function (control) {
    later.push("click " + control.GetName());
    if (control.GetName() == "btnA") throw new Error("回调出错");
});
try {
    w.ShowModal();
    note("thrown", "nothing");
} catch (e) {
    note("thrown", e.message + " at line " + e.lineNumber);
}
note("window", IsWindow(hwnd));
note("calls", later.join(" | "));
logResults();
)JS");
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    const ResultCase rows[] = {
        {"thrown", "回调出错 at line 13", "the callback's error, from its own line"},
        {"window", "false", "closed by the error"},
        {"calls", "click btnA | after the failed click", "no callback runs once an error is kept"},
    };
    ExpectResults(ResultsOf(run.log), rows);
}

}  // namespace
}  // namespace tests
