// Sent messages and window texts of another program's windows: sizes, limits and
// the buffers behind them.
#include <gtest/gtest.h>

#include "tests/natives_window/FixtureWindows.h"

namespace tests {
namespace {

using MessageFunctions = FixtureTest;

TEST_F(MessageFunctions, WmGetTextReadsOtherProgramsControls) {
    const ExpressionCase rows[] = {
        {"WM_GetText(SHORT_EDIT)", "你好世界ABCDEFGHIJKLMNOP", "Chinese text of a control"},
        {"WM_GetText(SHORT_EDIT, 10)", "你好世界ABCDE", "size 10 gives 9 characters"},
        {"WM_GetText(LONG_EDIT).length", "1023", "without a size: up to 1023 characters"},
        {"WM_GetText(LONG_EDIT, 5000).length", "1500", "a larger size reads the whole text"},
        {"typeof WM_GetText(0)", "undefined", "window 0 gives nothing"},
        {"typeof WM_GetText()", "undefined", "no arguments: window 0"},
        {"'[' + WM_GetText(SHORT_EDIT, 0) + ']'", "[]", "size 0 reads nothing"},
        {"'[' + WM_GetText(SHORT_EDIT, -5) + ']'", "[]", "a negative size reads nothing"},
        {"'[' + WM_GetText(SHORT_EDIT, undefined) + ']'", "[]", "an explicit undefined size is 0"},
        {"WM_GetText(SHORT_EDIT, 2147483647)", "你好世界ABCDEFGHIJKLMNOP", "an absurd size is cut before allocating"},
        {"WM_GetText(MAIN)", "Tessavond 夹具主窗口", "a top-level window's title"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(MessageFunctions, GetWindowTextLimits) {
    session_.Run("var LONG_TITLE = new Array(301).join('题'); SetWindowText(SECOND, LONG_TITLE);");
    const ExpressionCase rows[] = {
        {"WM_GetText(SECOND) == LONG_TITLE", "true", "SetWindowText sets a 300-character title"},
        {"GetWindowText(MAIN)", "Tessavond 夹具主窗口", "a title"},
        {"GetWindowText(MAIN, 5)", "Tess", "two arguments: the maximum counts"},
        {"GetWindowText(MAIN, 5, 0)", "Tessavond 夹具主窗口", "three arguments: the maximum is ignored"},
        {"GetWindowText(SECOND).length", "254", "one argument: at most 254 characters"},
        {"GetWindowText(SECOND, 1, 2).length", "254", "three arguments: at most 254 characters"},
        {"GetWindowText(SECOND, 1000).length", "255", "a maximum above the buffer is cut to 256"},
        {"'[' + GetWindowText(MAIN, 0) + ']'", "[]", "maximum 0 reads nothing"},
        {"'[' + GetWindowText(MAIN, -3) + ']'", "[]", "a negative maximum reads nothing"},
        {"'[' + GetWindowText(0) + ']'", "[]", "no window"},
    };
    ExpectExpressions(session_, rows);
    session_.Run("SetWindowText(SECOND, '第二个窗口');");
    EXPECT_EQ(session_.Eval("GetWindowText(SECOND)"), "第二个窗口");
}

TEST_F(MessageFunctions, SendMessagePassesNumbersAndReadsUnsigned) {
    session_.Define("HANG_MESSAGE", fixture::kHangMessage);  // with wParam 0 it just answers lParam
    const ExpressionCase rows[] = {
        {"SendMessage(SHORT_EDIT, 0x000E)", "20", "WM_GETTEXTLENGTH without wParam and lParam"},
        {"SendMessage(MAIN, HANG_MESSAGE, 0, -1)", "4294967295", "an answer of -1 reads unsigned"},
        {"SendMessage(MAIN, HANG_MESSAGE, 0, 2147483647)", "2147483647", "the largest lParam"},
        {"SendMessage(MAIN, HANG_MESSAGE, 0, 4294967296 + 7)", "7", "lParam keeps its low 32 bits"},
        {"SendMessage(SHORT_EDIT, 0x00B1, 2, 5); SendMessage(SHORT_EDIT, 0x00B0, 0, 0)", "327682",
         "EM_SETSEL then EM_GETSEL: end 5 in the high word, start 2 in the low one"},
        {"SendMessage(0, 0x000E)", "0", "no window"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(MessageFunctions, SendMessageCarriesTextsOnlyForMessagesThatReadThem) {
    const ExpressionCase rows[] = {
        {"SendMessage(SECOND, 0x000C, 0, '另一个进程的标题'); WM_GetText(SECOND)", "另一个进程的标题",
         "WM_SETTEXT with a text changes another program's window"},
        {"SendMessage(SECOND, 0x000D, 100, 'xy'); WM_GetText(SECOND)", "error: TypeError",
         "WM_GETTEXT never writes into a script text: refused, as any number there"},
        {"SendMessage(SECOND, 0x000C, 0, '第二个窗口'); GetWindowText(SECOND)", "第二个窗口", "restored"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(MessageFunctions, SendMessageRefusesNumbersWherePointersGo) {
    const ExpressionCase rows[] = {
        {"SendMessage(MAIN, 0x0024, 0, 8)", "error: TypeError", "WM_GETMINMAXINFO: a structure in lParam"},
        {"SendMessage(MAIN, 0x0081, 0, 0)", "error: TypeError", "WM_NCCREATE: 0 is no structure either"},
        {"SendMessage(SHORT_EDIT, 0x00C2, 0, 8)", "error: TypeError", "EM_REPLACESEL with a number"},
        {"SendMessage(SHORT_EDIT, 0x00B0, 8, 0)", "error: TypeError", "EM_GETSEL: a pointer in wParam"},
        {"SendMessage(SHORT_EDIT, 0x00C4, 0, 16)", "error: TypeError", "EM_GETLINE: a buffer"},
        {"SendMessage(SHORT_EDIT, 0x00B0, 0, 0) > 0", "true", "EM_GETSEL with none: 0 means no pointer"},
        {"SendMessage(SHORT_EDIT, 0x000E)", "20", "the control is as it was"},
    };
    ExpectExpressions(session_, rows);
}

// A list box's "string" is item data in owner-drawn lists, so a number goes out; for a
// list of texts Wine reads the text at that address to copy it to the other program,
// fails, and answers with the exception code.
TEST(MessageFaults, AFailedCopyToAnotherProgramIsAFailureNotAResult) {
    const fixture::FixtureProcess program(L"列表夹具", fixture::kListBoxOption);
    ASSERT_TRUE(program.IsRunning());
    ScriptSession session;
    session.Define("LIST", HandleNumber(GetDlgItem(program.MainWindow(), fixture::kListBoxId)));
    const ExpressionCase rows[] = {
        {"SendMessage(LIST, 0x0180, 0, 'text')", "0", "LB_ADDSTRING with a text: index 0"},
        {"SendMessage(LIST, 0x0180, 0, 8)", "error: Error", "with a number that is no text"},
        {"SendMessage(LIST, 0x018B)", "1", "LB_GETCOUNT: the list holds the text only"},
    };
    ExpectExpressions(session, rows);
}

}  // namespace
}  // namespace tests
