// run-script.exe as a user runs it: a script with its layout folder beside it opens its
// window, changes and reads a control, is clicked, and ends when the window closes.
#include <gtest/gtest.h>

#include "tests/scriptwindow/WindowScriptSession.h"
#include "tests/support/ChildProcess.h"

namespace tests {
namespace {

constexpr char kScript[] = R"JS(
var win = new VQWindow("main.xml");
var hwnd = scriptWindowHandle();
$("btnA").click(function () { log("clicked " + $("btnA").getAttribute("text") + "\r\n"); });
win.oriWin.OnNotify(function (control, type) {
    if (type != "windowinit") return;
    $("btnA").setAttribute("text", "改过");
    clickAt(hwnd, $("btnA").getAttribute("pos"));
    clickAt(hwnd, $("closebtn").getAttribute("pos"));
});
win.showModal();
log("closed\r\n");
)JS";

TEST(RunScriptWindow, AScriptOpensItsWindowFromTheFolderBesideIt) {
    TempFolder folder;
    MakeFolder(folder / L"_窗口脚本");
    WriteBytes(folder / L"_窗口脚本\\main.xml", kMainLayout);
    WriteBytes(folder / L"窗口脚本.js", std::string("\xEF\xBB\xBF") + kScriptHelpers + kScript);
    const ChildResult run = RunChild(L"\"" + BinFolder() + L"run-script.exe\" \"" + (folder / L"窗口脚本.js") + L"\"");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "clicked 改过\r\nclosed\r\n");
}

}  // namespace
}  // namespace tests
