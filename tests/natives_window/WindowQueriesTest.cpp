// Finding windows, their relations, menus, threads and processes, and POINT records,
// checked against the fixture program's known windows.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/fixtures/fixture_app/FixtureMenu.h"
#include "tests/natives_window/FixtureWindows.h"

namespace tests {
namespace {

using WindowQueries = FixtureTest;

TEST_F(WindowQueries, FindAndRelateWindows) {
    const ExpressionCase rows[] = {
        {"FindWindowEx(0, 0, 'TvFixtureMain', 'Tessavond 夹具主窗口') == MAIN", "true", "class and Chinese title"},
        {"FindWindowEx(0, 0, '', '第二个窗口') == SECOND", "true", "empty class matches any"},
        {"IsWindow(FindWindowEx(0, 0, '', ''))", "true", "no names: the first top-level window"},
        {"FindWindowEx(0, 0, null, '')", "0", "null is the class named null"},
        {"FindWindowEx(0, 0, undefined, '第二个窗口')", "0", "undefined is the class named undefined"},
        {"FindWindowEx(MAIN, 0, 'Edit', '') == SHORT_EDIT", "true", "first child"},
        {"FindWindowEx(MAIN, SHORT_EDIT, 'Edit', '') == LONG_EDIT", "true", "child after"},
        {"IsWindow(MAIN) + ',' + IsWindow(0)", "true,false", "IsWindow gives booleans"},
        {"GetWindow(MAIN)", "0", "one argument: no call"},
        {"GetWindow(MAIN, 5) == SHORT_EDIT", "true", "GW_CHILD"},
        {"GetWindow(SHORT_EDIT, 2) == LONG_EDIT", "true", "GW_HWNDNEXT"},
        {"GetParent(SHORT_EDIT) == MAIN", "true", "parent of a child"},
        {"GetParent() + ',' + GetParent(MAIN)", "0,0", "no argument and top-level window"},
        {"GetDesktopWindow() > 0", "true", "the desktop window"},
    };
    ExpectExpressions(session_, rows);
}

// Under Wine menus belong to their process, so the fixture's menu cannot be read
// from here; the menu of a window of this thread stands in for it.
class WindowWithMenu {
public:
    WindowWithMenu() {
        HMENU bar = fixture::MakeFixtureMenu();
        window_ = CreateWindowExW(0, L"STATIC", L"menu", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, bar,
                                  GetModuleHandleW(nullptr), nullptr);
    }
    ~WindowWithMenu() { DestroyWindow(window_); }  // destroys its menu too
    HWND Get() const { return window_; }

private:
    HWND window_;
};

TEST_F(WindowQueries, MenusAndTheirEntries) {
    const WindowWithMenu window;
    ASSERT_NE(window.Get(), nullptr);
    session_.Define("MENU_WINDOW", HandleNumber(window.Get()));
    session_.Run("var MENU = GetMenu(MENU_WINDOW); var FILE = GetSubMenu(MENU, 0);");
    const ExpressionCase rows[] = {
        {"MENU > 0 && FILE > 0", "true", "the menu bar and its submenu"},
        {"GetMenuItemCount(MENU)", "2", "two entries"},
        {"GetMenuItemID(MENU, 0)", "4294967295", "an entry that opens a submenu"},
        {"GetMenuItemID(MENU, 1)", "1003", "a command of the menu bar"},
        {"GetMenuItemID(FILE, 1)", "1002", "a command of the submenu"},
        {"GetSubMenu(MENU, 1)", "0", "a command has no submenu"},
        {"GetMenuItemCount(0)", "4294967295", "failure reads unsigned"},
        {"GetMenuItemID(MENU, 7)", "4294967295", "no such entry"},
        {"GetMenu(0)", "0", "no window"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(WindowQueries, ThreadAndProcessOfWindows) {
    const DWORD thread = GetWindowThreadProcessId(fixture_.main, nullptr);
    session_.Define("THREAD", thread);
    session_.Run("var out = new OutString(); var obj = new OutObject();");
    const ExpressionCase rows[] = {
        {"GetWindowThreadProcessId(MAIN, out) == THREAD && out.Value == String(PROCESS_ID)", "true",
         "thread id and process id text"},
        {"GetWindowThreadProcessId(SECOND, obj) == THREAD && obj.Value == String(PROCESS_ID)", "true",
         "an OutObject serves too"},
        {"GetWindowThreadProcessId(0, out) + ',' + out.Value", "0,0", "no window: 0 and the text 0"},
        {"GetWindowThreadProcessId(MAIN, {})", "error: TypeError", "a plain object is refused"},
        {"GetWindowThreadProcessId(MAIN, new POINT())", "error: TypeError", "a record of another kind is refused"},
        {"GetWindowThreadProcessId(MAIN)", "error: TypeError", "no record"},
        {"WaitForInputIdle(PROCESS, 10000)", "0", "an idle program"},
        {"WaitForInputIdle(0, 0)", "4294967295", "no process: failure reads unsigned"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(WindowQueries, PointRecordsKeepTheir32Bits) {
    RECT edit{};
    ASSERT_TRUE(GetWindowRect(fixture_.shortEdit, &edit));
    session_.Define("EDIT_X", (edit.left + edit.right) / 2);
    session_.Define("EDIT_Y", (edit.top + edit.bottom) / 2);
    const ExpressionCase rows[] = {
        {"var p = new POINT(); p.x + ',' + p.y", "0,0", "a new point"},
        {"var p = new POINT(); p.x = -10; p.x", "4294967286", "negative coordinates read unsigned"},
        {"var p = new POINT(); p.y = 4294967286; p.y", "4294967286", "written back they keep their bits"},
        {"var p = new POINT(); p.x = 3.9; p.x", "3", "the int32 conversion"},
        {"POINT()", "error: TypeError", "a class needs new"},
        {"POINT.prototype.x", "undefined", "the prototype holds no record"},
        {"var p = new POINT(); p.x = EDIT_X; p.y = EDIT_Y; WindowFromPoint(p) == SHORT_EDIT", "true",
         "the window under a point"},
        {"var p = new POINT(); p.x = -10; p.y = -10; typeof WindowFromPoint(p)", "number", "a point left of the screen"},
        {"WindowFromPoint({x: 1, y: 2})", "error: TypeError", "a plain object is refused"},
        {"WindowFromPoint(new OutString())", "error: TypeError", "a record of another kind is refused"},
        {"GetCursorPos() instanceof POINT", "false", "the cursor point is not a POINT"},
        {"typeof WindowFromPoint(GetCursorPos())", "number", "but natives take it as one"},
    };
    ExpectExpressions(session_, rows);
}

}  // namespace
}  // namespace tests
