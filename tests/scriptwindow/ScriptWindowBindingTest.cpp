// The script side of script windows: the constructor, the six window methods, control
// objects and the callbacks, driven from inside the window's own modal loop.
#include <gtest/gtest.h>

#include "tests/scriptwindow/WindowScriptSession.h"

namespace tests {
namespace {

// Opens the main layout, drives it from the "windowinit" notification (sent from the
// modal loop once the layout is placed) and ends with a click on "closebtn".
constexpr char kDrivenWindow[] = R"JS(
var w = new CVQWindow("main.xml", FOLDER);
var hwnd = scriptWindowHandle();
var events = [];
var a = null;
w.OnNotify(function (control, type, lParam, wParam) {
    if (type == "click" || type == "itemselect")
        events.push("notify " + control.GetName() + " " + type + " " + lParam + " " + wParam);
    if (type == "windowinit") drive();
});
note("OnClick with a function", w.OnClick(function (control) { events.push("click " + control.GetName()); }));
note("OnClick with a number", w.OnClick(5));
note("OnClick without argument", w.OnClick());

function drive() {
    a = w.FindControl("btnA");
    note("pos", a.GetAttribute("pos"));
    note("unreported attribute", "[" + a.GetAttribute("nosuchattribute") + "]");
    var missing = w.FindControl("nosuchcontrol");
    note("unknown control", [typeof missing, missing.GetName(), missing.GetAttribute("text"),
                             missing.SetAttribute("text", "x")].join("|"));
    note("FindControl without argument", w.FindControl());
    var again = w.FindControl("btnA");
    note("two lookups", (a === again) + " " + again.GetName());
    a.SetAttribute("text", "改了");
    note("attribute set", again.GetAttribute("text"));
    clickAt(hwnd, a.GetAttribute("pos"));
    w.FindControl("row1").SetAttribute("selected", "true");
    note("shown", showsAtScreenCentre(hwnd));
    w.ShowWindow(false);
    note("ShowWindow(false)", showsAtScreenCentre(hwnd));
    w.ShowWindow();
    note("ShowWindow()", showsAtScreenCentre(hwnd));
    clickAt(hwnd, w.FindControl("closebtn").GetAttribute("pos"));
    events.push("close clicked");
}

w.CenterWindow();
note("ShowModal", w.ShowModal());
events.push("ShowModal returned");
note("events", events.join(" | "));
note("after close", [IsWindow(hwnd), w.ShowModal(), w.FindControl("btnA"), a.GetName(), a.GetAttribute("pos"),
                     a.SetAttribute("text", "x")].join("|"));
logResults();
)JS";

// The whole script runs inside one Run, and its results come back only through note and
// logResults; if the run does not complete, the ASSERT stops here with the log as the message,
// since no row could be found anyway.
TEST(ScriptWindowBinding, WindowMethodsControlsAndCallbacks) {
    WindowScriptSession session;
    session.WriteLayout(L"main.xml", kMainLayout);
    // Run first runs the helpers with FOLDER set to the scratch folder, then this script under the
    // origin test.js there, so CVQWindow("main.xml", FOLDER) opens the layout written just above.
    const ScriptRun run = session.Run(kDrivenWindow);
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    // A cell left empty in a joined value is null or undefined, because join prints both as
    // nothing, while note's String(value) prints them as "null" or "undefined". clickAt's messages
    // are sent, so each click's notify and click entries are in events before drive goes on. For
    // btnA, pos "10,10,90,40" gives the press point (50,25), which clickAt packs as 25 << 16 | 50
    // = 1638450.
    const ResultCase rows[] = {
        {"OnClick with a function", "undefined", "stored"},
        {"OnClick with a number", "null", "refused"},
        {"OnClick without argument", "null", "refused"},
        {"pos", "10,10,90,40", "laid-out rectangle"},
        {"unreported attribute", "[]", "empty text"},
        {"unknown control", "object|||", "an object that holds no control"},
        {"FindControl without argument", "null", "no name"},
        {"two lookups", "false btnA", "a new object each time, one control"},
        {"attribute set", "改了", "seen through the other object"},
        {"shown", "true", "visible from creation"},
        {"ShowWindow(false)", "false", "hidden"},
        {"ShowWindow()", "true", "shown again"},
        {"events",
         "notify btnA click 0 0 | click btnA | notify lst itemselect 4294967295 1 | notify closebtn click 0 0 | "
         "click closebtn | close clicked | ShowModal returned",
         "notify before click, lParam (old row -1) before wParam, the number kept, closebtn ends the loop"},
        {"ShowModal", "undefined", "the loop's result is not passed on"},
        {"after close", "false||[object Object]|btnA|10,10,90,40|",
         "window gone, ShowModal returns at once; its controls stay readable while the script holds the window"},
    };
    // Each row needs its key in the log. A key that is missing, because the script stopped before
    // noting it, fails with that row's note in the trace.
    ExpectResults(ResultsOf(run.log), rows);
}

// An ES2015 script's window: the promise jobs a callback queues run as soon as the
// callback has returned to the window, before the script goes on.
constexpr char kEs2015Window[] = R"JS(
const w = new CVQWindow("main.xml", FOLDER);
const hwnd = scriptWindowHandle();
const events = [];
w.OnClick(control => {
    const name = control.GetName();
    events.push(`click ${name}`);
    Promise.resolve(name).then(n => events.push(`job ${n}`));
});
w.OnNotify((control, type) => {
    if (type !== "windowinit") return;
    clickAt(hwnd, w.FindControl("btnA").GetAttribute("pos"));
    events.push("after the first click");
    clickAt(hwnd, w.FindControl("closebtn").GetAttribute("pos"));
});
w.ShowModal();
note("events", events.join(" | "));
logResults();
)JS";

// This is the same window driven by ES2015 syntax, with only the order of events checked.
TEST(ScriptWindowBinding, PromiseJobsRunAfterEachCallback) {
    WindowScriptSession session;
    session.WriteLayout(L"main.xml", kMainLayout);
    const ScriptRun run = session.Run(kEs2015Window);
    // A run that fails to parse or throws ends here, before the order is compared.
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    const ResultCase rows[] = {
        {"events", "click btnA | job btnA | after the first click | click closebtn | job closebtn",
         "each click's job right after its callback"},
    };
    // "job btnA" comes before "after the first click", so the job queued in the callback has run
    // before the first clickAt returned to the notify handler.
    ExpectResults(ResultsOf(run.log), rows);
}

}  // namespace
}  // namespace tests
