// EnumWindows and EnumChildWindows with script callbacks: how results steer the
// enumeration, what the callback receives, and errors and stops inside it.
#include <gtest/gtest.h>

#include "tests/natives_window/FixtureWindows.h"

namespace tests {
namespace {

using WindowEnumeration = FixtureTest;

TEST_F(WindowEnumeration, CallbackResultsSteerTheEnumeration) {
    const ExpressionCase rows[] = {
        {"(function () { var n = 0; EnumWindows(function () { n++; return false; }, 0); return n; })()", "1",
         "false stops after the first window"},
        {"(function () { var n = 0; EnumWindows(function () { n++; }, 0); return n; })()", "1",
         "no return value stops too"},
        {"(function () { var seen = {}; EnumWindows(function (h) { seen[h] = true; return 1; }, 0);"
         " return seen[MAIN] && seen[SECOND]; })()",
         "true", "a true result sees every top-level window"},
        {"(function () { var kids = []; EnumChildWindows(MAIN, function (h) { kids.push(h); return true; }, 0);"
         " return kids.join() == [SHORT_EDIT, LONG_EDIT].join(); })()",
         "true", "the children of a window"},
        {"(function () { var n = 0; EnumChildWindows(MAIN, function () { n++; return true; }); return n; })()", "0",
         "EnumChildWindows with two arguments does nothing"},
        {"(function () { var n = 0; EnumWindows(function () { n++; return true; }); return n; })()", "0",
         "EnumWindows with one argument does nothing"},
        {"EnumWindows(5, 0)", "undefined", "a callback that is no function: nothing happens"},
        {"(function () { var n = 0; EnumWindows(function (h) {"
         " if (h == MAIN) EnumChildWindows(MAIN, function () { n++; return true; }, 0); return true; }, 0);"
         " return n; })()",
         "2", "an enumeration nested in a callback"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(WindowEnumeration, CallbackReceivesHandleArgumentAndGlobalReceiver) {
    session_.Run("var G = this;");
    const ExpressionCase rows[] = {
        {"(function () { var got; EnumWindows(function (h, a) { got = a; return false; }, null); return got; })()",
         "null", "null stays null"},
        {"(function () { var o = {}, got; EnumWindows(function (h, a) { got = a; return false; }, o);"
         " return got === o; })()",
         "true", "the argument is passed unchanged"},
        {"(function () { var self; EnumWindows(function () { 'use strict'; self = this; return false; }, 0);"
         " return self === G; })()",
         "true", "the receiver is the global object"},
        {"(function () { var ok = true; EnumWindows(function (h) { ok = ok && typeof h == 'number' && h >= 0;"
         " return true; }, 0); return ok; })()",
         "true", "handles are unsigned numbers"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(WindowEnumeration, ErrorsAndStopsEndTheEnumeration) {
    EXPECT_EQ(session_.Eval("(function () { var n = 0; try { EnumWindows(function () { n++; throw new RangeError('x'); },"
                            " 0); } catch (e) { return e.name + n; } })()"),
              "RangeError1")
        << "a callback's error stops the enumeration and reaches the script after it";

    ScriptSession stopped;
    const ScriptRun run =
        stopped.Run("EnumWindows(function () { log('called;'); exit(); return true; }, 0); log('after');");
    EXPECT_EQ(run.result, engine::RunResult::Stopped);
    EXPECT_EQ(run.log, "called;") << "a stop inside the callback ends the enumeration and the run";
}

}  // namespace
}  // namespace tests
