// Script windows under real synthetic input (the cursor moved, buttons and keys pressed
// through the system's input queue), and what a script reads back once its dialog closed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "natives/HandleValues.h"
#include "tests/scriptwindow/WindowScriptSession.h"

namespace tests {
namespace {

constexpr char kInputLayout[] =
    u8"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    u8"<Window size=\"300,220\"><VerticalLayout bkcolor=\"#FFFFFFFF\">"
    u8"<Button name=\"btnA\" float=\"true\" pos=\"10,10,90,40\" text=\"甲\" />"
    u8"<CheckBox name=\"chk\" float=\"true\" pos=\"100,10,190,40\" text=\"勾选\" />"
    u8"<Control name=\"pnl\" float=\"true\" pos=\"200,10,290,40\" menu=\"true\" bkcolor=\"#FFDDE6F0\" />"
    u8"<Edit name=\"edt\" float=\"true\" pos=\"10,60,290,90\" />"
    u8"<RichEdit name=\"re\" float=\"true\" pos=\"10,100,290,160\" rich=\"false\" />"
    u8"<Button name=\"closebtn\" float=\"true\" pos=\"200,180,290,210\" text=\"关闭\" />"
    u8"</VerticalLayout></Window>";

// clientToScreen (hwnd, x, y): the screen point of a client point, as "x,y".
duk_ret_t ClientToScreenNative(duk_context* ctx) {
    POINT point{duk_to_int(ctx, 1), duk_to_int(ctx, 2)};
    ::ClientToScreen(natives::ToHandle<HWND>(ctx, 0), &point);
    duk_push_sprintf(ctx, "%ld,%ld", point.x, point.y);
    return 1;
}

// Script helpers over the prelude's wrappers: clicks at a control's centre and key
// presses, all through the input queue, so they take effect once the callback returns.
constexpr char kInputHelpers[] = R"JS(
function centre(name) {
    var p = $(name).getAttribute("pos").split(",");
    return clientToScreen(hwnd, (+p[0] + +p[2]) >> 1, (+p[1] + +p[3]) >> 1).split(",");
}
function press(name, down, up) {
    var at = centre(name);
    SetCursorPos(+at[0], +at[1]);
    mouse_event(down, 0, 0, 0);
    mouse_event(up, 0, 0, 0);
}
function leftClick(name) { press(name, 2, 4); }
function rightClick(name) { press(name, 8, 16); }
function key(vk) { keybd_event(vk, 0, 0, 0); keybd_event(vk, 0, 2, 0); }
)JS";

// Each step acts, then waits for the notification that proves its input landed; the
// next step runs from inside that notification. Every notification of interest is
// logged at once, so a run that stalls shows how far it came.
constexpr char kInputScript[] = R"JS(
var win = new VQWindow("input.xml");
var hwnd = scriptWindowHandle();
var steps = [
    [function () { rightClick("pnl"); }, "menu:pnl"],
    [function () { leftClick("btnA"); }, "click:btnA"],
    [function () { leftClick("chk"); }, "selectchanged:chk"],
    [function () { key(0x20); }, "selectchanged:chk"],
    [function () { leftClick("re"); }, "setfocus:re"],
    [function () { key(0x51); }, "wmchar:re"],
    [function () { leftClick("edt"); }, "setfocus:edt"],
    [function () { key(0x5A); }, "textchanged:edt"],
    [function () { leftClick("closebtn"); }, "click:closebtn"]
];
var next = 0;
var seen = [];
function runStep() { steps[next][0](); }
win.oriWin.OnNotify(function (control, type) {
    if (type == "windowinit") { runStep(); return; }
    if (!/^(menu|click|selectchanged|setfocus|killfocus|wmchar|textchanged)$/.test(type)) return;
    var event = type + ":" + control.GetName();
    seen.push(event);
    log("event " + event + "\n");
    if (next < steps.length && event == steps[next][1] && ++next < steps.length) runStep();
});
$("btnA").click(function () {});
win.showModal();
note("steps done", next + " of " + steps.length);
note("events", seen.join(" "));
note("edit text after close", $("edt").getAttribute("text"));
note("rich edit text after close", $("re").getAttribute("text"));
note("lookup after close", win.oriWin.FindControl("chk").GetName());
var kept = win.oriWin.FindControl("btnA");
win = null;
$ = null;
collectGarbage();
note("control of a dropped window", (function () {
    try { return "read " + kept.GetAttribute("text"); } catch (e) { return e.name + ": " + e.message; }
})());
logResults();
)JS";

TEST(ScriptWindowInput, RealInputReachesTheControlsAndValuesReadBackAfterClose) {
    WindowScriptSession session;
    ASSERT_TRUE(session.PrepareWrappedScript(L"input", L"input.xml", kInputLayout));
    duk_context* ctx = session.Engine().Context();
    duk_push_c_function(ctx, ClientToScreenNative, 3);
    duk_put_global_string(ctx, "clientToScreen");

    // A step whose input is lost would wait forever: the watchdog stops the run.
    engine::PublishedEngine published;
    published.Publish(&session.Engine());
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        for (int waited = 0; !finished && waited < 30000; waited += 50) Sleep(50);
        if (!finished) published.Stop();
    });
    const ScriptRun run = session.Run(std::string(kInputHelpers) + kInputScript, L"input.js");
    finished = true;
    watchdog.join();
    published.Withdraw();

    ASSERT_EQ(run.result, engine::RunResult::Completed) << run.log;
    const ResultCase rows[] = {
        {"steps done", "9 of 9", "every input landed where it was aimed"},
        {"events",
         "setfocus:pnl menu:pnl killfocus:pnl setfocus:btnA click:btnA killfocus:btnA setfocus:chk click:chk "
         "selectchanged:chk click:chk selectchanged:chk killfocus:chk setfocus:re wmchar:re killfocus:re "
         "setfocus:edt textchanged:edt killfocus:edt setfocus:closebtn click:closebtn",
         "a right click sends menu; a click focuses, so Space acts on the box clicked last; a click into the "
         "rich edit focuses it, and it later hears killfocus"},
        {"edit text after close", "z", "typed into the edit box"},
        {"rich edit text after close", "q", "typed into the rich edit"},
        {"lookup after close", "chk", "a closed window still finds its controls"},
        {"control of a dropped window",
         "Error: control \"btnA\" is gone: its window was released or it was removed",
         "a script error naming the control"},
    };
    ExpectResults(ResultsOf(run.log), rows);
}

}  // namespace
}  // namespace tests
