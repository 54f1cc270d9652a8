// The messages that WDWindow and WDMenu send, recorded by a fake SendMessage.
#include <gtest/gtest.h>

#include "tests/prelude/PreludeSession.h"

namespace tests {
namespace {

using PreludeWindowMessagesTest = PreludeTest;

TEST_F(PreludeWindowMessagesTest, MouseMethodsPackClientPointsIntoLParam) {
    session_.Run("var w = new WDWindow(42);");
    const ExpressionCase rows[] = {
        {"w.click(10, 20); takeCalls()", "SendMessage(42,513,0,1310730) SendMessage(42,514,0,1310730)",
         "down and up, 20 << 16 | 10"},
        {"w.click(); takeCalls()", "SendMessage(42,513,0,0) SendMessage(42,514,0,0)", "no point: lParam 0"},
        {"w.dbClick(1, 1); calls.length", "4", "two clicks"},
        {"takeCalls(); w.rClick(); takeCalls()", "SendMessage(42,516,0,0) SendMessage(42,517,0,0)", "right"},
        {"w.ncClick(); takeCalls()", "SendMessage(42,161,0,0) SendMessage(42,162,0,0)", "non-client left"},
        {"w.ncrClick(); takeCalls()", "SendMessage(42,164,0,0) SendMessage(42,165,0,0)", "non-client right"},
        {"w.ncDbClick(); takeCalls().split(' ').length", "4", "non-client double"},
        {"w.mouseMove(-1, 5); w.lButtonDBClick(); w.rButtonDBClick(); w.nclButtonDBClick(); w.ncrButtonDBClick(); "
         "takeCalls()",
         "SendMessage(42,512,0,393215) SendMessage(42,515,0,0) SendMessage(42,518,0,0) SendMessage(42,163,0,0) "
         "SendMessage(42,166,0,0)",
         "the remaining messages; -1 keeps its low word"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeWindowMessagesTest, CommandFocusKeyAndCloseMessages) {
    session_.Run("var w = new WDWindow(42);");
    const ExpressionCase rows[] = {
        {"w.sendCmdMsg(5, 0); w.sendCommandMessage(6, 7); takeCalls()", "SendMessage(42,273,5,0) SendMessage(42,273,6,7)",
         "WM_COMMAND"},
        {"w.setFocus(true); w.setFocus(false); takeCalls()", "SendMessage(42,7,0,0) SendMessage(42,8,0,0)",
         "focus messages only"},
        {"w.keyDown(65); w.keyUp(65); w.keyChar(97); takeCalls()",
         "SendMessage(42,256,65) SendMessage(42,257,65) SendMessage(42,258,97)", "key messages"},
        {"w.close(); w.rePaint(); takeCalls()", "SendMessage(42,274,61536,0) SendMessage(42,15,0,0)", "close, paint"},
        {"new WDMenu(w, 9).clickMenuItem(0); takeCalls()", "SendMessage(42,273,0,0)",
         "menu item id from GetMenuItemID (0 here)"},
    };
    session_.Run("GetMenuItemID = function () { return 0; };");
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeWindowMessagesTest, TypeSendsEveryCharacterAndOneEnterPerLineEnd) {
    session_.Run("var w = new WDWindow(42); w.keyChar = function (c) { calls.push(c); };");
    const ExpressionCase rows[] = {
        {"w.type('an'); takeCalls()", "97 110", "an is text, not Enter"},
        {"w.type('a\\r\\nb\\nc\\rd'); takeCalls()", "97 13 98 13 99 13 100", "CR LF, LF, CR: one Enter each"},
        {"w.type('\\n\\r'); takeCalls()", "13 13", "LF then CR: two line ends"},
        {"w.type('中\\t'); takeCalls()", "20013 9", "UTF-16 codes"},
        {"w.type(''); takeCalls()", "", "empty"},
    };
    ExpectExpressions(session_, rows);
}

}  // namespace
}  // namespace tests
