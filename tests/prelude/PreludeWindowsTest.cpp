// WDWindow, $$, getTopWDWindow, WDProcess and desktop against the fixture program's
// real windows, and one smoke test with real synthetic input.
#include <gtest/gtest.h>

#include "tests/prelude/PreludeSession.h"

namespace tests {
namespace {

// Defines `exe`: the fixture program beside the test executable.
constexpr char kFixtureExe[] =
    "var out = new OutString(); GetModuleFileName(null, out, null);"
    "var exe = out.Value.substring(0, out.Value.lastIndexOf('\\\\')) + '\\\\fixture-app.exe';";

// The fixture's windows as globals, in an engine that has run the prelude and keeps
// the real natives. The fixture's edits and second window may still be on their way
// when the shared fixture looks for them, so they are looked up again, with patience.
class PreludeWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prelude_.Loaded()) << "the prelude did not load";
        const FixtureWindows& shared = SharedFixture();
        ASSERT_TRUE(shared.process->IsRunning()) << "fixture-app.exe did not show its main window";
        FixtureWindows windows = shared;
        for (int tries = 0; !(windows.shortEdit && windows.longEdit && windows.second) && tries < 200; ++tries) {
            Sleep(50);
            windows.shortEdit = GetDlgItem(windows.main, fixture::kShortEditId);
            windows.longEdit = GetDlgItem(windows.main, fixture::kLongEditId);
            windows.second = FindWindowExW(nullptr, nullptr, fixture::kSecondClass, fixture::kSecondTitle);
        }
        ASSERT_TRUE(windows.shortEdit && windows.longEdit && windows.second);
        DefineFixtureGlobals(script_, windows);
    }
    PreludeSession prelude_;
    ScriptSession& script_ = prelude_.Session();
};

TEST_F(PreludeWindowsTest, WindowsAreFoundBySelectors) {
    const ExpressionCase rows[] = {
        {"new WDWindow().hwnd", "0", "no argument"},
        {"new WDWindow(MAIN).hwnd == MAIN", "true", "from a handle"},
        {"new WDWindow('TvFixtureSecond', '').text()", "第二个窗口", "class name, any title"},
        {"var w = new WDWindow(MAIN); w.find('.Edit').length", "2", "class selector, several"},
        {"[].concat(new WDWindow(0).find('#第二个窗口'))[0].text()", "第二个窗口", "title selector; handle 0: top level"},
        {"w.find('*').length + ' ' + w.find('').length", "2 2", "other signs: every child"},
        {"w.find('.NoSuchClass')", "null", "none: null"},
        {"w.find('.Edit')[0].hwnd == SHORT_EDIT && w.find('.Edit')[1].hwnd == LONG_EDIT", "true", "search order"},
        {"var c = w.getChildren(); c.length + ' ' + (c[0].hwnd == SHORT_EDIT)", "2 true", "children in z-order"},
        {"(w.getChild(1).hwnd == LONG_EDIT) + ' ' + w.getChild(2)", "true undefined", "child by index"},
        {"w.enumChildren().length", "2", "descendants"},
        {"new WDWindow(SECOND).getChildren().length + ' ' + new WDWindow(SECOND).find('')", "0 null", "no children"},
        {"new WDWindow(SHORT_EDIT).getParent().hwnd == MAIN", "true", "parent"},
        {"new WDWindow(MAIN).getParent()", "null", "top-level: no parent"},
        {"new WDWindow(MAIN).getMenu() instanceof WDMenu", "true", "menu bar"},
        {"new WDWindow(SECOND).getMenu()", "null", "no menu"},
    };
    ExpectExpressions(script_, rows);
}

TEST_F(PreludeWindowsTest, SelectorPathsAndTopWindows) {
    const ExpressionCase rows[] = {
        {"$$('.TvFixtureMain  .Edit')", "null", "a blank step takes the first child, which has no edit"},
        {"$$('.TvFixtureMain .Edit').text()", "你好世界ABCDEFGHIJKLMNOP", "several: the first"},
        {"$$('#第二个窗口').text()", "第二个窗口", "title alone"},
        {"$$('.TvFixtureMain .NoSuchClass .Edit')", "null", "a step finds nothing"},
        {"$$('TvFixtureMain')", "null", "first part without sign"},
        {"getTopWDWindow('TvFixtureSecond', '').text()", "第二个窗口", "top window"},
        {"getTopWDWindow('NoSuchClass', '')", "null", "none"},
    };
    ExpectExpressions(script_, rows);
}

TEST_F(PreludeWindowsTest, WindowTextsAreReadAndSet) {
    const ExpressionCase rows[] = {
        {"var e = new WDWindow(SHORT_EDIT); e.text()", "你好世界ABCDEFGHIJKLMNOP", "text of another program"},
        {"e.getText(5)", "你好世界", "size includes the terminator"},
        {"new WDWindow(LONG_EDIT).getText().length", "1023", "default size"},
        {"String(e.text('改了')) + ' ' + e.getText()", "undefined 改了", "set, then read"},
        {"e.text('你好世界ABCDEFGHIJKLMNOP'); e.text()", "你好世界ABCDEFGHIJKLMNOP", "restored"},
    };
    ExpectExpressions(script_, rows);
}

TEST_F(PreludeWindowsTest, ProcessesStartAndFindTheirWindow) {
    script_.Run(kFixtureExe);
    const ExpressionCase rows[] = {
        {"var missing = new WDProcess('C:\\\\windows\\\\no_such.exe'); missing.start()", "null", "missing program"},
        {"missing.errCode + ' ' + (missing.error.length > 0) + ' ' + missing.info", "2 true null", "error fields"},
        {"missing.getMainThreadWindow()", "null", "no window"},
        {"var p = new WDProcess(exe, '\"' + exe + '\" --title 前奏测试'); p.start() === p.info && p.info.processID > 0",
         "true", "started"},
        {"var m = p.getMainThreadWindow(); var o = new OutString(); GetWindowThreadProcessId(m.hwnd, o);"
         "(o.Value == p.info.processID) + ' ' + (p.getMainThreadWindow() === m)",
         "true true", "a window of that process, cached"},
        {"var main = getTopWDWindow('TvFixtureMain', '前奏测试'); main.close(); "
         "waitUntil(function () { return !IsWindow(main.hwnd); }, 10); IsWindow(main.hwnd)",
         "false", "closed by a system command"},
        {"openProcessForGetWindowTextReturnUntilProcessExit('C:\\\\windows\\\\no_such.exe', '#x')", "null",
         "no main window"},
    };
    ExpectExpressions(script_, rows);
}

TEST_F(PreludeWindowsTest, TheMainWindowOfAProcessIsNoHiddenToolWindow) {
    script_.Run(kFixtureExe);
    const ExpressionCase rows[] = {
        {"var p = new WDProcess(exe, '\"' + exe + '\" --title 工具窗口测试 --tool-window'); p.start() != null", "true",
         "started"},
        {"WaitForInputIdle(p.info.process, 10000); var first = 0; EnumWindows(function (h) {"
         " var o = new OutString(); GetWindowThreadProcessId(h, o); if (o.Value != p.info.processID) return true;"
         " first = h; return false; }, 0); GetWindowText(first)",
         "提示窗口", "the tool window comes first in z-order"},
        {"var t = GetWindowText(p.getMainThreadWindow().hwnd); t == '工具窗口测试' || t == '第二个窗口'", "true",
         "a visible window without owner is taken instead"},
        {"var main = getTopWDWindow('TvFixtureMain', '工具窗口测试'); main.close(); "
         "waitUntil(function () { return !IsWindow(main.hwnd); }, 10); IsWindow(main.hwnd)",
         "false", "closed"},
    };
    ExpectExpressions(script_, rows);
}

// The top-level windows of the program a window belongs to, for the tests of a started
// program's text.
constexpr char kWindowsOfProcess[] = R"JS(
function windowsOfProcessOf(window) {
    var owner = new OutString(), windows = [];
    GetWindowThreadProcessId(window.hwnd, owner);
    EnumWindows(function (h) {
        var o = new OutString();
        GetWindowThreadProcessId(h, o);
        if (o.Value == owner.Value) windows.push(new WDWindow(h));
        return true;
    }, null);
    return windows;
}
)JS";

// The program has two top-level windows, and either may be the one found first. The
// finder takes the found window itself as the target; its first reading closes every
// window of the program, which ends it, so the reading loop stops after that text.
TEST_F(PreludeWindowsTest, TextOfAStartedProgramIsReadUntilItsWindowCloses) {
    script_.Run(std::string(kFixtureExe) + kWindowsOfProcess + R"JS(
var firstText = null;
function closingAfterFirstRead(found) {
    var windows = windowsOfProcessOf(found), read = found.text;
    found.text = function () {
        var text = read.call(found);
        if (firstText === null) firstText = text;
        for (var i = 0; i < windows.length; i++) windows[i].close();
        return text;
    };
    return found;
}
)JS");
    const ExpressionCase rows[] = {
        {"var text = openProcessForGetWindowTextReturnUntilProcessExit(exe, closingAfterFirstRead);"
         "text === firstText && text.length > 0",
         "true", "the last text read before the window went away"},
    };
    ExpectExpressions(script_, rows);
}

// The target is an edit of the program's main window, closed right after its text
// changed, while the program's windows stay for one more read: that read reaches a
// window that is gone, and the result is still the text the edit had. (Either of the
// program's two top-level windows may be the one taken for its main window.)
TEST_F(PreludeWindowsTest, TextOfAWindowClosedBeforeTheMainWindowIsKept) {
    script_.Run(std::string(kFixtureExe) + kWindowsOfProcess + R"JS(
var reads = [], mainGoneAtSecondRead = null;
function editOfProgramOf(window) {
    var owner = new OutString(), edit = null;
    GetWindowThreadProcessId(window.hwnd, owner);
    EnumWindows(function (h) {
        var o = new OutString();
        GetWindowThreadProcessId(h, o);
        if (o.Value == owner.Value && GetWindowText(h) == 'Tessavond 夹具主窗口') edit = new WDWindow(h).getChild(0);
        return edit == null;
    }, null);
    return edit;
}
function editClosedAfterChange(main) {
    var edit = editOfProgramOf(main), read = edit.text;
    edit.text = function () {
        if (reads.length == 0) {
            read.call(edit, '最后的文字');
            reads.push(read.call(edit));
            SendMessage(edit.hwnd, 0x0010, 0, 0);
        } else {
            mainGoneAtSecondRead = !IsWindow(main.hwnd);
            reads.push(read.call(edit));
            closeProgramOf(main);
        }
        return reads[reads.length - 1];
    };
    return edit;
}
function closeProgramOf(window) {
    var windows = windowsOfProcessOf(window);
    for (var i = 0; i < windows.length; i++) windows[i].close();
    waitUntil(function () { return !IsWindow(window.hwnd); }, 10);
}
)JS");
    const ExpressionCase rows[] = {
        {"var text = openProcessForGetWindowTextReturnUntilProcessExit(exe, editClosedAfterChange);"
         "JSON.stringify(reads) + ' ' + mainGoneAtSecondRead",
         "[\"最后的文字\",\"\"] false", "a read after the edit went, the main window still there"},
        {"text", "最后的文字", "the text the edit had"},
    };
    ExpectExpressions(script_, rows);
}

TEST_F(PreludeWindowsTest, DesktopMovesTheRealPointer) {
    const ExpressionCase rows[] = {
        // One move: under Wine the pointer events of earlier moves may still come in and
        // put the pointer back, so a series of moves would test Wine, not the prelude.
        {"MoveTo(123, 77); var p = desktop.getCursorPos(); p.x + ',' + p.y", "123,77",
         "an absolute move lands on the very pixel"},
        {"desktop.screenX == GetSystemMetrics(0) && desktop.screenY == GetSystemMetrics(1)", "true",
         "screen size read once"},
        {"desktop.setCursorPos(10, 20); desktop.getWindowFromCursor() instanceof WDWindow", "true",
         "window under the pointer"},
    };
    ExpectExpressions(script_, rows);
}

}  // namespace
}  // namespace tests
