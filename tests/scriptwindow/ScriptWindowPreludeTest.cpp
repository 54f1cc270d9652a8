// The prelude's VQWindow, VQControl and $ over script windows, with the layout in the
// folder "_" + script name beside the script.
#include <gtest/gtest.h>

#include "tests/scriptwindow/WindowScriptSession.h"

namespace tests {
namespace {

// The control named "length" checks that the wrapper cache by name does not confuse it with an
// array's length. new VQWindow("undefined") makes a wrapper whose window is never made and
// re-points $ to it, and win.findControl("row0") points $ back to win.
constexpr char kWrappedWindow[] = R"JS(
note("$ before any window", typeof $);
var win = new VQWindow("demo.xml");
var hwnd = scriptWindowHandle();
var calls = [];
note("same wrapper twice", win.findControl("length") === $("length"));
note("wrapper of a name like an array member", $("length").getAttribute("text"));
$("length").click(function () { calls.push("length"); });
$("btnA").click(function () { calls.push("btnA"); });
$("btnA").setAttribute("text", "按钮");
note("attribute set", $("btnA").getAttribute("text"));
var other = new VQWindow("undefined");
note("$ follows the newest window", $("btnA").win === other);
note("control of a window never made", "[" + other.findControl("x").getAttribute("text") + "]");
win.findControl("row0");
note("$ follows the newest control", $("btnA").win === win);
win.init = function () { calls.push("init"); };
win.oriWin.OnNotify(function (control, type) {
    if (type != "windowinit") return;
    clickAt(hwnd, $("length").getAttribute("pos"));
    clickAt(hwnd, $("btnA").getAttribute("pos"));
    clickAt(hwnd, $("row0").getAttribute("pos"));
    clickAt(hwnd, $("closebtn").getAttribute("pos"));
});
win.centerWindow();
win.showModal();
note("calls", calls.join(" "));
logResults();
)JS";

// PrepareWrappedScript writes the layout into "_demo" and runs the prelude under demo.js. Run uses
// the same script name, so VQWindow("demo.xml") resolves inside "_demo".
TEST(ScriptWindowPrelude, WrappersOpenTheScriptsLayoutAndDispatchClicks) {
    WindowScriptSession session;
    ASSERT_TRUE(session.PrepareWrappedScript(L"demo", L"demo.xml", kMainLayout));
    const ScriptRun run = session.Run(kWrappedWindow, L"demo.js");
    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    // In calls, row0 and closebtn are clicked but have no click bound, so they add nothing; init
    // is recorded before any click.
    const ResultCase rows[] = {
        {"$ before any window", "undefined", "no window yet"},
        {"same wrapper twice", "true", "cached by name"},
        {"wrapper of a name like an array member", "长度", "\"length\" is a control name"},
        {"attribute set", "按钮", "through the wrapper"},
        {"$ follows the newest window", "true", "a new VQWindow re-points $"},
        {"$ follows the newest control", "true", "a new VQControl re-points $"},
        {"control of a window never made", "[]", "reads as a control that is not there"},
        {"calls", "init length btnA", "init first; clicks by name; unnamed or unbound controls do nothing"},
    };
    ExpectResults(ResultsOf(run.log), rows);
}

}  // namespace
}  // namespace tests
