// The prelude's own functions: dates, words, logging, waiting, recorded actions,
// extensions and ini helpers, with natives replaced by recording fakes where they
// would touch the desktop.
#include <gtest/gtest.h>

#include <string>

#include "tests/prelude/PreludeSession.h"
#include "tests/support/TempFolder.h"

namespace tests {
namespace {

using PreludeCoreTest = PreludeTest;

TEST_F(PreludeCoreTest, DateFormatFillsFirstRunOfEachLetter) {
    const ExpressionCase rows[] = {
        {"new FixedDate().format('yyyy-MM-dd hh:mm:ss.S')", "2015-09-05 08:09:04.423", "padded runs"},
        {"new FixedDate().format('yy-M-d h:m:s')", "15-9-5 8:9:4", "single letters unpadded"},
        {"new FixedDate().format('q')", "3", "quarter"},
        {"new FixedDate().format('y')", "5", "one y: last digit"},
        {"new FixedDate().format('yyy')", "015", "three y: last three"},
        {"new FixedDate().format('MM/MM')", "09/MM", "only the first run"},
        {"new FixedDate().format('SS')", "423S", "S is matched singly"},
        {"new RealDate(2015, 11, 25, 23, 59, 0, 7).format('yyyy-MM-dd hh:mm:ss q S')", "2015-12-25 23:59:00 4 7",
         "two-digit values, quarter 4"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, WordHelpersAreSigned32Bit) {
    const ExpressionCase rows[] = {
        {"MAKELONG(0, 0x8000)", "-2147483648", "high bit set"},
        {"MAKELPARAM(10, 20)", "1310730", "20 << 16 | 10"},
        {"MAKEWPARAM(0x12345, 1)", "74565", "low word of l only"},
        {"HIWORD(-1)", "65535", "arithmetic shift then mask"},
        {"LOWORD(0x12345678)", "22136", "low word"},
        {"LOBYTE(0x1234)", "52", "low byte"},
        {"HIBYTE(0x1234)", "18", "second byte"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, LogFunctionsWriteLinesAtOrAboveTheThreshold) {
    struct Row {
        const char* script;
        const char* log;
        const char* note;
    } rows[] = {
        {"log(simpleLogLayout(WARN, 'x'))", "15-09-5 08:09 WARN - x\r\n", "layout"},
        {"log(simpleLogLayout(ALL, 'x'))", "15-09-5 08:09  - x\r\n", "unknown level: empty name"},
        {"log(simpleLogLayout(7, 'x'))", "15-09-5 08:09  - x\r\n", "level above FATAL: empty name"},
        {"setDebugLevel(WARN); info('a'); warn('b'); error('c')",
         "15-09-5 08:09 WARN - b\r\n15-09-5 08:09 ERROR - c\r\n", "below the threshold dropped"},
        {"SetDebugLevel(ALL); debug('d')", "15-09-5 08:09 DEBUG - d\r\n", "ALL lets DEBUG through"},
        {"setDebugLevel(5); fatal('f')", "", "above 4 nothing"},
        {"setDebugLevel(DEBUG); var o = new OutString(); debug(o)", "15-09-5 08:09 DEBUG - \r\n",
         "OutString logged as its Value"},
        {"info(dump({a: 1, f: function () {}}, true))",
         "15-09-5 08:09 INFO - {\r\n  a:1\r\n  function:f\r\n}\r\n", "dump text"},
        {"setDebugLevel(DEBUG); dump([1])", "15-09-5 08:09 DEBUG - {\r\n  0:1\r\n  function:each\r\n}\r\n",
         "each is enumerable on arrays"},
        {"setDebugLevel(DEBUG); dump('plain')", "15-09-5 08:09 DEBUG - plain\r\n", "non-object unchanged"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const ScriptRun run = session_.Run(std::string("Date = FixedDate; try { ") + row.script +
                                           "; } finally { Date = RealDate; setDebugLevel(INFO); }");
        EXPECT_EQ(run.result, engine::RunResult::Completed) << run.log;
        EXPECT_EQ(run.log, row.log);
    }
}

TEST_F(PreludeCoreTest, SleepWaitsForTheElapsedTimeInSlices) {
    const ExpressionCase rows[] = {
        {"sleep(120); takeCalls()", "_sleep(50) _sleep(50) _sleep(20)", "exact waits"},
        {"fakeTick = 15.625; sleep(40); fakeTick = 0; takeCalls()", "_sleep(40)", "a long tick counts in full"},
        {"fakeTick = 62.5; sleep(120); fakeTick = 0; takeCalls()", "_sleep(50) _sleep(50)",
         "overlong waits are not repeated"},
        {"sleep(0); sleep(-5); sleep(NaN); takeCalls()", "", "nothing to wait"},
        {"sleep(2.5); takeCalls()", "_sleep(3)", "fractions round up"},
        {"var real = _sleep; _sleep = function (ms) { real(ms); fakeNow -= 500; }; sleep(100); _sleep = real; "
         "takeCalls()",
         "_sleep(50) _sleep(50)", "a clock that goes back counts the requested wait"},
        {"slept = 0; SetDelaySpeedTimes(2); Delay(1001); SetDelaySpeedTimes(1); slept", "500", "Delay divides"},
        {"slept = 0; SetDelaySpeedTimes(0); Delay(1000); SetDelaySpeedTimes(1); slept", "0",
         "times 0: no wait"},
        {"takeCalls(); var n = 0; waitUntil(function () { n++; return false; }, 0); n + ' ' + takeCalls()", "1 ",
         "maxSecond 0: one call"},
        {"slept = 0; var n = 0; waitUntil(function () { return ++n == 3; }, 5); n + ' ' + slept", "3 200",
         "stops when true"},
        {"slept = 0; var n = 0; waitUntil(function () { n++; return false; }, 0.3); n + ' ' + slept", "4 300",
         "gives up after maxSecond * 10 waits"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, RecordedKeyCommandsPressAndReleaseInOrder) {
    const ExpressionCase rows[] = {
        {"KeyPress('a'); takeCalls()", "keybd_event(65,0,0) keybd_event(65,0,2)", "one key"},
        {"KeyPress('NControl', 'NShift', 'c'); takeCalls()",
         "keybd_event(17,0,0) keybd_event(16,0,0) keybd_event(67,0,0) keybd_event(67,0,2) keybd_event(16,0,2) "
         "keybd_event(17,0,2)",
         "released in reverse order"},
        {"KeyPress('NControl', undefined, 'c'); takeCalls()",
         "keybd_event(17,0,0) keybd_event(67,0,0) keybd_event(67,0,2) keybd_event(17,0,2)",
         "undefined keys skipped"},
        {"KeyDown('Enter'); KeyUp('ENTER'); takeCalls()", "keybd_event(13,0,0) keybd_event(13,0,2)", "names"},
        {"try { KeyPress('NControl', 'nosuchkey'); } catch (e) { e.message + '|' + takeCalls(); }",
         "未知的按键名称: nosuchkey|", "unknown name: error before any key goes down"},
        {"try { desktop.keyDown(65); } catch (e) { e.message + '|' + takeCalls(); }", "未知的按键名称: 65|",
         "a number is not a key name"},
    };
    ExpectExpressions(session_, rows);
}

// The system maps an absolute coordinate d back to the pixel floor(d * size / 65536):
// every pixel of a screen, the last included, comes back as itself.
TEST_F(PreludeCoreTest, AbsoluteMovesMapBackToTheirOwnPixel) {
    session_.Run("var moves = []; mouse_event = function (f, dx, dy) { moves.push([dx, dy]); };"
                 "function landsOn(w, h) {"
                 "  var d = new WDDesktop(); d.screenX = w; d.screenY = h;"
                 "  for (var p = 0; p < Math.max(w, h); ++p) {"
                 "    moves = []; d.moveCursor(Math.min(p, w - 1), Math.min(p, h - 1));"
                 "    if (Math.floor(moves[0][0] * w / 65536) != Math.min(p, w - 1) ||"
                 "        Math.floor(moves[0][1] * h / 65536) != Math.min(p, h - 1)) return p;"
                 "  }"
                 "  return 'all';"
                 "}");
    const ExpressionCase rows[] = {
        {"landsOn(1280, 1024)", "all", "the test display"},
        {"landsOn(1920, 1080)", "all", "a common screen"},
        {"landsOn(1366, 768)", "all", "a width that does not divide 65536"},
        {"landsOn(800, 600)", "all", "a small screen"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, RecordedMouseCommandsUseScaledAbsoluteEvents) {
    session_.Run("GetCursorPos = function () { return {x: 960, y: 540}; };");
    const ExpressionCase rows[] = {
        {"MoveTo(960, 540); takeCalls()", "mouse_event(32769,32768,32768,0)", "move to the middle"},
        {"LeftClick(); takeCalls()", "mouse_event(32770,32768,32768,0) mouse_event(32772,32768,32768,0)",
         "down and up at the pointer"},
        {"RightDBClick(); calls.length", "4", "double click: four events"},
        {"takeCalls(); MiddleDown(); MiddleUp(); takeCalls()",
         "mouse_event(32800,32768,32768,0) mouse_event(32832,32768,32768,0)", "middle button"},
        {"MouseWheel('backward', 2); takeCalls()", "mouse_event(2048,0,0,120) mouse_event(2048,0,0,120)",
         "backward: +120"},
        {"MouseWheel('forward', 1); MouseWheel('forward', 0); takeCalls()", "mouse_event(2048,0,0,-120)",
         "forward: -120, count 0 none"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, ExtensionsAreKeptByTheirOwnNames) {
    session_.Run("LoadLibrary = record('LoadLibrary', 0); GetModuleFileName = function (m, out) { };"
                 "var __quenmori__appdatapath__ = 'D:\\\\data';");
    const ExpressionCase rows[] = {
        {"ex('join').modulePath + ' ' + takeCalls()", "D:\\data\\Package\\Extensions\\join.dll "
                                                      "LoadLibrary(D:\\data\\Package\\Extensions\\join.dll)",
         "a name that arrays have as a method"},
        {"ex('length') === ex('length')", "true", "length is a name like any other"},
        {"takeCalls(); ex('each'); ex('each'); ex('toString'); takeCalls().split(' ').length", "2", "failed loads are kept"},
        {"ex('__proto__').module + ' ' + (VQExtensionSet.__proto__ instanceof VQExtension)", "0 true",
         "even __proto__"},
        {"ex('join').call('f', 'x')", "null", "module 0: no call"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, ExtensionCallBuildsTheArgumentText) {
    session_.Run("CallProcAddress = function (m, name, arg) {"
                 "  calls.push(name + ':' + arg); return name == 'missing' ? undefined : name == 'empty' ? '' : '[1]'; };"
                 "var x = new VQExtension(); x.module = 7;");
    const ExpressionCase rows[] = {
        {"x.call('f', 'text'); takeCalls()", "f:text", "a single text unchanged"},
        {"x.call('f', {a: 1}); takeCalls()", "f:{\"a\":1}", "a single object as JSON"},
        {"x.call('f', 1, 2); takeCalls()", "f:[\"\",1,2]", "two numbers: array with a leading empty text"},
        {"x.call('f', 'a', undefined, 3); takeCalls()", "f:a", "p2 missing: param alone"},
        {"x.call('f', 'a', 'b', null, 4); takeCalls()", "f:[\"\",\"a\",\"b\",4]", "skipped extras leave no gap"},
        {"x.call('f'); takeCalls()", "f:", "no param: empty text"},
        {"JSON.stringify(x.call('f', 'a'))", "[1]", "JSON result parsed"},
        {"x.call('empty') === ''", "true", "empty result"},
        {"x.call('missing')", "null", "missing export"},
        {"takeCalls(); JSON.stringify(x.f('g').call(1, 2)) + ' ' + takeCalls()", "[1] g:[\"\",1,2]",
         "f binds the name"},
    };
    ExpectExpressions(session_, rows);
}

TEST_F(PreludeCoreTest, IniHelpersReadAndWriteFiles) {
    TempFolder folder;
    session_.Run("var ini = '" + JsPath(folder / L"t.ini") + "';");
    const ExpressionCase rows[] = {
        {"readIni('s', 'k', ini)", "", "missing key: empty"},
        {"writeIni('s', 'k', '中文值0123456789', ini); readIni('s', 'k', ini)", "中文值0123456789", "round trip"},
        {"readIni('s', 'k', ini, 5)", "中文值0", "cut to size - 1"},
        {"String(writeIni('s', 'k', null, ini)) + readIni('s', 'k', ini)", "undefined", "null text deletes"},
    };
    ExpectExpressions(session_, rows);
}

}  // namespace
}  // namespace tests
