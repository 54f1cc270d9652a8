// Debugging in the editor window, with the real engine on the window's debug worker:
// a breakpoint from the cache stops the run, the step buttons, F7 and F8 step, the console
// evaluates, a breakpoint set during the run stops it, log text reaches the console,
// Stop ends a paused run, and the window cannot close while a run goes on.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>
#include <richedit.h>

#include <string>
#include <vector>

#include "Scintilla.h"
#include "base/Utf.h"
#include "editor/BreakPointCacheFile.h"
#include "editor/BreakPointMap.h"
#include "editor/ScriptPath.h"
#include "engine/DebugSession.h"
#include "tests/editor/BoxAnswers.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/TempFolder.h"
#include "toolkit/controls/UIActiveX.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

constexpr char kScript[] =
    "var a = 1;\r\n"                       // 0
    "var b = a + 1;\r\n"                   // 1: breakpoint from the cache
    "var c = MAKELONG(a, b);\r\n"          // 2: a function of the prelude
    "log('sum ' + (a + b) + '\\r\\n');\r\n"  // 3
    "var d = c;\r\n";                      // 4: breakpoint set while paused

const std::wstring kRunningBox = L": 有脚本在运行,不能关闭";

// A script with its breakpoint cache (beside it, as EditorTestWindow keeps caches),
// written by hand with a byte-order mark.
std::wstring WriteScript(const tests::TempFolder& folder, const std::vector<int>& breakPoints,
                         const char* script = kScript) {
    const std::wstring path = folder / L"debugged.js";
    tests::WriteBytes(path, script);
    editor::CachedScript cached{base::WStringToUtf8(editor::WithForwardSlashes(path)), {}};
    for (const int line : breakPoints) cached.breakPoints.push_back({line, ""});
    tests::WriteBytes(editor::WithForwardSlashes(path) + L".bpc", "\xEF\xBB\xBF" + editor::WriteBreakPointCache({cached}));
    return path;
}

DuiLib::CControlUI* Control(tests::EditorTestWindow& editor, const wchar_t* name) {
    return editor.Window().GetPaintManager().FindControl(name);
}

std::wstring ConsoleText(tests::EditorTestWindow& editor) { return Control(editor, L"reDebugCmdLine")->GetText(); }

bool WaitForPauses(tests::EditorTestWindow& editor, size_t count) {
    return tests::PumpUntil([&] { return editor.Pauses().size() >= count; });
}

// Back to the state before the first run: "调试", nothing to step or stop, no marker 1.
bool RunIsOver(tests::EditorTestWindow& editor) {
    DuiLib::CControlUI* debug = Control(editor, L"btnDebug");
    return debug->GetText() == L"调试" && debug->IsEnabled() && !Control(editor, L"btnStop")->IsEnabled() &&
           !Control(editor, L"btnStepInto")->IsEnabled() && !Control(editor, L"btnStepOver")->IsEnabled() &&
           editor.Sci(SCI_MARKERNEXT, 0, 1 << 1) == -1;
}

bool IsPausedAt(tests::EditorTestWindow& editor, int line) {
    return Control(editor, L"btnDebug")->GetText() == L"继续" && Control(editor, L"btnDebug")->IsEnabled() &&
           Control(editor, L"btnStepInto")->IsEnabled() && Control(editor, L"btnStepOver")->IsEnabled() &&
           Control(editor, L"btnStop")->IsEnabled() && (editor.Sci(SCI_MARKERGET, line) & (1 << 1)) != 0;
}

// The console's text with "\n" for every line end, whatever the rich edit gives.
std::wstring ConsoleLines(tests::EditorTestWindow& editor) {
    std::wstring text;
    wchar_t previous = 0;
    for (const wchar_t c : ConsoleText(editor)) {
        if (c != L'\n' || previous != L'\r') text.push_back(c == L'\r' ? L'\n' : c);
        previous = c;
    }
    return text;
}

// Types a line and Enter into the console, then waits for the answer's line: what the
// console shows after the typed line.
std::wstring Evaluate(tests::EditorTestWindow& editor, const std::string& expression) {
    auto* console = static_cast<DuiLib::CRichEditUI*>(Control(editor, L"reDebugCmdLine"));
    const std::wstring typed = ConsoleLines(editor) + base::Utf8ToWString(expression) + L"\n";
    ::SetFocus(console->GetNativeWindow());
    // Put in at once (typed character by character a long line takes seconds); Enter is typed.
    ::SendMessageW(console->GetNativeWindow(), EM_REPLACESEL, TRUE,
                   reinterpret_cast<LPARAM>(base::Utf8ToWString(expression).c_str()));
    editor.Type("\n", console->GetNativeWindow());
    const auto answered = [&] {
        const std::wstring text = ConsoleLines(editor);
        return text.size() > typed.size() && text.back() == L'\n';
    };
    EXPECT_TRUE(tests::PumpUntil(answered)) << expression;
    const std::wstring text = ConsoleLines(editor);
    EXPECT_EQ(text.substr(0, typed.size()), typed);
    return text.size() > typed.size() ? text.substr(typed.size(), text.size() - typed.size() - 1) : std::wstring();
}

bool HoldsF7() {
    if (!::RegisterHotKey(nullptr, 0x7FF0, 0, VK_F7)) return true;
    ::UnregisterHotKey(nullptr, 0x7FF0);
    return false;
}

void PressKey(BYTE key) {
    ::keybd_event(key, 0, 0, 0);
    ::keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

TEST(EditorDebugging, ARunStopsStepsEvaluatesAndEnds) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(WriteScript(folder, {1}));
    ASSERT_EQ(editor.Sci(SCI_MARKERGET, 1), 1) << "the cached breakpoint shows";
    EXPECT_TRUE(HoldsF7()) << "F7 and F8 are the editor's while it is open";

    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    EXPECT_EQ(editor.Pauses(), std::vector<int>{1});
    EXPECT_TRUE(IsPausedAt(editor, 1));

    {
        tests::BoxAnswers answers(IDOK);
        editor.Close();
        EXPECT_EQ(answers.boxes, std::vector<std::wstring>{kRunningBox});
        EXPECT_TRUE(::IsWindow(editor.Window().GetHWND()));
    }

    // Set while paused: in the map at once, its detail once the debugger has answered.
    editor.ClickBreakPointMargin(4);
    EXPECT_EQ(editor.Sci(SCI_MARKERGET, 4), 1);
    ASSERT_EQ(editor.Window().GetBreakPoints().count(4), 1u);
    EXPECT_TRUE(tests::PumpUntil([&] { return editor::BreakPointNumber(editor.Window().GetBreakPoints()[4]).has_value(); }));

    editor.Click(L"btnStepOver");
    ASSERT_TRUE(WaitForPauses(editor, 2));
    EXPECT_EQ(editor.Pauses().back(), 2);

    // Into the prelude's function, which is left again unseen: the next pause is in the script.
    PressKey(VK_F7);
    ASSERT_TRUE(WaitForPauses(editor, 3));
    EXPECT_GE(editor.Pauses().back(), 2);
    EXPECT_LE(editor.Pauses().back(), 3);

    EXPECT_EQ(Evaluate(editor, "a + b"), L"3");
    EXPECT_FALSE(Evaluate(editor, "nosuchname").empty()) << "the error is shown";

    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 4));
    EXPECT_EQ(editor.Pauses().back(), 4) << "the breakpoint set during the run";

    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    EXPECT_NE(ConsoleText(editor).find(L"sum 3"), std::wstring::npos);

    EXPECT_TRUE(editor.Window().SaveScript());
    const auto cached = editor::ReadBreakPointCache(tests::ReadBytes(editor.Window().GetScriptPath() + L".bpc"));
    ASSERT_TRUE(cached.has_value());
    ASSERT_EQ(cached->size(), 1u);
    ASSERT_EQ((*cached)[0].breakPoints.size(), 2u);
    EXPECT_EQ((*cached)[0].breakPoints[0].line, 1);
    EXPECT_EQ((*cached)[0].breakPoints[1].line, 4);
    EXPECT_TRUE(editor::BreakPointNumber((*cached)[0].breakPoints[1].detail).has_value());

    tests::BoxAnswers answers(IDOK);
    editor.Close();
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_FALSE(::IsWindow(editor.Window().GetHWND()));
    EXPECT_FALSE(HoldsF7());
}

// However many rows the console wraps a long line into, Enter evaluates all of it.
TEST(EditorDebugging, TheConsoleEvaluatesALongLineWhole) {
    std::string ones = "1";
    for (int i = 1; i < 150; ++i) ones += "+1";
    const struct {
        const char* note;
        std::string expression;
        std::wstring answer;
    } rows[] = {
        {"a sum of 150 ones, 299 characters", ones, L"150"},
        {"a string of 300 characters", "'" + std::string(300, 'x') + "'.length", L"300"},
    };
    tests::TempFolder folder;
    tests::EditorTestWindow editor(WriteScript(folder, {1}));
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Evaluate(editor, row.expression), row.answer);
    }
    editor.Click(L"btnStop");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
}

// Enter evaluates exactly what was typed after the last output: not the script's output
// before it on the same line ("b = " then 99 is 99, not an assignment), also when the
// output ends without a line end, and also when output came in while the typed text
// waited (typed at one pause, finished at the next). Backspace does not reach into the
// output.
TEST(EditorDebugging, TheConsoleEvaluatesOnlyWhatWasTyped) {
    constexpr char kAssigns[] = "var b = 2;\r\nlog('b = ');\r\nvar a = 1;\r\nvar c = b;\r\nlog('c=' + c + '\\n');\r\n";
    constexpr char kNoLineEnd[] =
        "var a = 1;\r\nlog('no newline here');\r\nvar p = 0;\r\nlog('late output');\r\nvar q = 0;\r\n";
    const struct {
        const char* note;
        const char* script;
        std::vector<int> breakPoints;
        const char* typedBefore;  // typed at the first of two pauses, left unfinished
        const char* typed;        // typed at the last pause ('\b' is Backspace), then Enter
        const wchar_t* answer;
        const wchar_t* console;   // the whole console once the run has ended
    } rows[] = {
        {"output before the input", kAssigns, {2}, "", "99", L"99", L"b = 99\n99\nc=2\n"},
        {"Backspace stops at the output", kAssigns, {2}, "", "\b\b7", L"7", L"b = 7\n7\nc=2\n"},
        {"output without a line end", kNoLineEnd, {2}, "", "a + 41", L"42", L"no newline herea + 41\n42\nlate output"},
        {"output while typing", kNoLineEnd, {2, 4}, "a + ", "41", L"42", L"no newline herelate outputa + 41\n42\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        tests::EditorTestWindow editor(WriteScript(folder, row.breakPoints, row.script));
        const HWND console = static_cast<DuiLib::CRichEditUI*>(Control(editor, L"reDebugCmdLine"))->GetNativeWindow();
        editor.Click(L"btnDebug");
        ASSERT_TRUE(WaitForPauses(editor, 1));
        ::SetFocus(console);
        if (row.breakPoints.size() > 1) {
            editor.Type(row.typedBefore, console);
            editor.Click(L"btnDebug");
            ASSERT_TRUE(WaitForPauses(editor, 2));
            ::SetFocus(console);
        }
        for (const char c : std::string(row.typed)) {
            if (c == '\b') {
                editor.PressKey(VK_BACK, console);
            } else {
                editor.Type(std::string(1, c), console);
            }
        }
        const size_t before = ConsoleLines(editor).size();
        editor.Type("\n", console);
        ASSERT_TRUE(tests::PumpUntil([&] {
            const std::wstring text = ConsoleLines(editor);
            return text.size() > before + 1 && text.back() == L'\n';
        }));
        const std::wstring text = ConsoleLines(editor);
        const size_t answerStart = text.rfind(L'\n', text.size() - 2) + 1;
        EXPECT_EQ(text.substr(answerStart, text.size() - answerStart - 1), row.answer);
        editor.Click(L"btnDebug");
        ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
        EXPECT_EQ(ConsoleLines(editor), row.console);
    }
}

// A script that logs does not wait for the console: its lines are kept while the
// editor's thread is busy and shown together, in order, nothing lost; a pause shows the
// lines logged before it.
TEST(EditorDebugging, LoggingDoesNotWaitForTheConsole) {
    tests::TempFolder folder;
    const std::wstring go = folder / L"go";
    const std::wstring done = folder / L"done";
    const std::string script =
        "log('start\\r\\n');\r\n"
        "while (readFile('" + base::WStringToUtf8(editor::WithForwardSlashes(go)) + "') === '') _sleep(5);\r\n"
        "for (var i = 0; i < 300; i++) log('line ' + i + '\\r\\n');\r\n"
        "writeFile('" + base::WStringToUtf8(editor::WithForwardSlashes(done)) + "', 'done');\r\n"
        "var paused = i;\r\n"  // 4: breakpoint
        "log('after\\r\\n');\r\n";
    tests::EditorTestWindow editor(WriteScript(folder, {4}, script.c_str()));
    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return ConsoleLines(editor) == L"start\n"; })) << "the run goes";
    // This thread now takes no messages at all, as if busy, while the script logs.
    tests::WriteBytes(go, "go");
    bool finished = false;
    for (int waited = 0; waited < 30000 && !finished; waited += 10) {
        ::Sleep(10);
        finished = tests::IsFile(done);
    }
    EXPECT_TRUE(finished) << "the script logged on while the console's thread was busy";
    ASSERT_TRUE(WaitForPauses(editor, 1));
    std::wstring lines = L"start\n";
    for (int i = 0; i < 300; ++i) lines += L"line " + std::to_wstring(i) + L"\n";
    EXPECT_EQ(ConsoleLines(editor), lines) << "all shown by the pause";
    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    EXPECT_EQ(ConsoleLines(editor), lines + L"after\n");
}

// Breakpoints beyond what the debugger holds are refused where the user sees it: left
// out of a cache that has more, with a notice, and a click beyond the limit sets none;
// every breakpoint that shows stops the run, the last one kept too.
TEST(EditorDebugging, BreakPointsBeyondTheLimitAreRefusedVisibly) {
    const int limit = static_cast<int>(engine::MaxDebugBreakpoints());
    const int extra = 40;
    // Lines 1 ... limit - 2 inside a function that never runs, then two that run.
    std::string script = "function never() {\r\n";
    for (int line = 1; line <= limit - 2; ++line) script += "var x" + std::to_string(line) + " = 1;\r\n";
    script += "}\r\n";
    const int last = limit;  // the last breakpoint kept
    script += "var a = 1;\r\nvar b = 2;\r\n";
    for (int line = 0; line < extra + 1; ++line) script += "var c" + std::to_string(line) + " = 3;\r\n";
    std::vector<int> lines;
    for (int line = 1; line <= limit - 2; ++line) lines.push_back(line);
    for (int line = last; line < last + 2 + extra; ++line) lines.push_back(line);  // 2 kept, `extra` left out
    tests::TempFolder folder;
    tests::EditorTestWindow editor(WriteScript(folder, lines, script.c_str()));
    const std::wstring leftOut = L"断点最多 " + std::to_wstring(limit) + L" 个,其余 " + std::to_wstring(extra) +
                                 L" 个断点未设置\n";
    EXPECT_EQ(ConsoleLines(editor), leftOut);
    EXPECT_EQ(editor.Window().GetBreakPoints().size(), static_cast<size_t>(limit));
    EXPECT_EQ(editor.Sci(SCI_MARKERGET, last + 1), 1) << "the last one kept shows";
    EXPECT_EQ(editor.Sci(SCI_MARKERGET, last + 2), 0) << "the first one left out does not";

    editor.ClickBreakPointMargin(last + 3);
    EXPECT_EQ(editor.Sci(SCI_MARKERGET, last + 3), 0);
    EXPECT_EQ(ConsoleLines(editor), leftOut + L"断点最多 " + std::to_wstring(limit) + L" 个,第 " +
                                        std::to_wstring(last + 4) + L" 行的断点未设置\n");
    editor.ClickBreakPointMargin(last);
    editor.ClickBreakPointMargin(last + 3);
    EXPECT_EQ(editor.Sci(SCI_MARKERGET, last + 3), 1) << "room again after one was removed";

    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    EXPECT_EQ(editor.Pauses().back(), last + 1);
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 2));
    EXPECT_EQ(editor.Pauses().back(), last + 3) << "the one set after the click";
    editor.Click(L"btnStop");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
}

// Were the stop lost, the loop after the pause would never end.
TEST(EditorDebugging, StopEndsAPausedRun) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(
        WriteScript(folder, {1}, "log('before\\r\\n');\r\nvar b = 2;\r\nwhile (true) {}\r\nlog('after\\r\\n');\r\n"));
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    ASSERT_TRUE(IsPausedAt(editor, 1));
    editor.Click(L"btnStop");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    EXPECT_EQ(ConsoleLines(editor), L"before\n");
    tests::BoxAnswers answers(IDOK);
    editor.Close();
    EXPECT_FALSE(::IsWindow(editor.Window().GetHWND()));
}

// The script's log text and its error report reach the console; an empty script is not run.
TEST(EditorDebugging, LogAndErrorsReachTheConsole) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "log('one\\r\\n');\r\nnosuchfunction();\r\n");
    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return ConsoleText(editor).find(L"nosuchfunction") != std::wstring::npos; }));
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    EXPECT_EQ(ConsoleText(editor).find(L"one"), 0u);

    editor.StartOver("", 0);
    editor.Click(L"btnDebug");
    EXPECT_TRUE(Control(editor, L"btnDebug")->IsEnabled()) << "nothing started";
    tests::BoxAnswers answers(IDNO);
    editor.Close();
    EXPECT_FALSE(::IsWindow(editor.Window().GetHWND())) << "no job keeps it open";
}

// The native window a hosted COM control shows itself in; null when it has none.
HWND InPlaceWindow(DuiLib::CActiveXUI& host) {
    IOleInPlaceObject* inPlace = nullptr;
    if (FAILED(host.GetControl(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inPlace))) || inPlace == nullptr) {
        return nullptr;
    }
    HWND window = nullptr;
    inPlace->GetWindow(&window);
    inPlace->Release();
    return window;
}

// A click of the mouse on the middle of the control `name`, delivered to whichever
// shown window of the editor lies there, as the mouse would.
void ClickWhereShown(tests::EditorTestWindow& editor, const wchar_t* name) {
    const RECT& pos = Control(editor, name)->GetPos();
    const HWND window = editor.Window().GetHWND();
    POINT at{(pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2};
    const HWND target = ::ChildWindowFromPointEx(window, at, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    ::MapWindowPoints(window, target, &at, 1);
    ::PostMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    ::PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    ::PostMessageW(target, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    tests::PumpUntilIdle();
}

// The help page's browser window goes with its page: once the help page has been shown,
// the script page's buttons take the clicks that land on them again. The pages are
// switched as the left menu does, without the navigation to the help page's address,
// which under the tests' Wine settings (no HTML engine) waits 10 s for nothing.
TEST(EditorDebugging, AfterTheHelpPageTheScriptPageTakesClicks) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "log('ran\\r\\n');");
    auto* help = dynamic_cast<DuiLib::CActiveXUI*>(Control(editor, L"ActiveXCourse"));
    auto* pages = dynamic_cast<DuiLib::CTabLayoutUI*>(Control(editor, L"switch"));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(pages, nullptr);
    const HWND browser = InPlaceWindow(*help);
    ASSERT_NE(browser, nullptr) << "the browser of the help page is in place";
    EXPECT_FALSE(::IsWindowVisible(browser)) << "the script page is shown first";
    const struct {
        int page;
        bool browserShown;
    } steps[] = {{1, true}, {0, false}};
    for (const auto& step : steps) {
        pages->SelectItem(step.page);
        tests::PumpUntilIdle();
        EXPECT_EQ(::IsWindowVisible(browser) != FALSE, step.browserShown) << "page " << step.page;
    }
    ClickWhereShown(editor, L"btnDebug");
    EXPECT_TRUE(tests::PumpUntil([&] { return ConsoleText(editor).find(L"ran") != std::wstring::npos; }));
    EXPECT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
}

// An ES2015 script runs lowered, line for line: breakpoints stop on its own lines (in a
// generator's body and in a class method) and its error names its own line.
TEST(EditorDebugging, AnEs2015ScriptStopsAndFailsOnItsOwnLines) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(WriteScript(folder, {2, 6},
                                               "class Counter {\r\n"                   // 0
                                               "  add(k) {\r\n"                        // 1
                                               "    return `${k * 2}`;\r\n"            // 2: breakpoint
                                               "  }\r\n"                               // 3
                                               "}\r\n"                                 // 4
                                               "function* steps() {\r\n"               // 5
                                               "  yield new Counter().add(1);\r\n"     // 6: breakpoint
                                               "}\r\n"                                 // 7
                                               "for (const s of steps()) log(s);\r\n"  // 8
                                               "nosuch();\r\n"));                      // 9
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    EXPECT_TRUE(IsPausedAt(editor, 6));
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 2));
    EXPECT_TRUE(IsPausedAt(editor, 2));
    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    const std::wstring console = ConsoleLines(editor);
    EXPECT_EQ(console.find(L"2"), 0u) << base::WStringToUtf8(console);
    EXPECT_NE(console.find(L"debugged.js:10: ReferenceError: identifier 'nosuch' undefined\nnosuch();\n"),
              std::wstring::npos)
        << base::WStringToUtf8(console);
    tests::BoxAnswers answers(IDOK);
    editor.Close();
    EXPECT_FALSE(::IsWindow(editor.Window().GetHWND()));
}

// F8 in an ES2015 script shows the lines as they run: the body of a loop whose body runs
// as a function per iteration, the head of a for...of without the runtime's iterator, and
// a breakpoint on a line holding an arrow function stops before the line's statement (no
// output yet), then in the arrow each time it runs.
TEST(EditorDebugging, StepsAndBreakpointsFollowTheLinesOfAnEs2015Script) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(WriteScript(folder, {0, 7},
                                               "var fs = [];\r\n"                        // 0: breakpoint
                                               "for (let j = 0; j < 2; j++) {\r\n"       // 1
                                               "  fs.push(() => j);\r\n"                 // 2
                                               "}\r\n"                                   // 3
                                               "for (const v of [7, 8]) {\r\n"           // 4
                                               "  fs.push(() => v);\r\n"                 // 5
                                               "}\r\n"                                   // 6
                                               "fs.forEach(f => log(f() + ' '));\r\n"    // 7: breakpoint
                                               "log('end');\r\n"));                      // 8
    editor.Click(L"btnDebug");
    ASSERT_TRUE(WaitForPauses(editor, 1));
    const std::vector<int> stepped = {1, 2, 1, 2, 1, 4, 5, 4, 5, 4, 7};
    for (size_t i = 0; i < stepped.size(); ++i) {
        PressKey(VK_F8);
        ASSERT_TRUE(WaitForPauses(editor, i + 2));
    }
    EXPECT_TRUE(IsPausedAt(editor, 7));
    EXPECT_EQ(ConsoleLines(editor), L"") << "paused before the line's statement";
    for (size_t i = 0; i < 4; ++i) {
        editor.Click(L"btnDebug");
        ASSERT_TRUE(WaitForPauses(editor, stepped.size() + 2 + i)) << "in the arrow, for each of its calls";
    }
    editor.Click(L"btnDebug");
    ASSERT_TRUE(tests::PumpUntil([&] { return RunIsOver(editor); }));
    std::vector<int> expected = {0};
    expected.insert(expected.end(), stepped.begin(), stepped.end());
    expected.insert(expected.end(), 4, 7);
    EXPECT_EQ(editor.Pauses(), expected);
    EXPECT_EQ(ConsoleLines(editor), L"0 1 7 8 end");
    tests::BoxAnswers answers(IDOK);
    editor.Close();
}

TEST(EditorDebugging, TheDebugPanelsOptionsChooseItsPage) {
    tests::TempFolder folder;
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "x");
    auto* panel = dynamic_cast<DuiLib::CTabLayoutUI*>(Control(editor, L"tlDebugPanel"));
    ASSERT_NE(panel, nullptr);
    const struct {
        const wchar_t* option;
        int page;
    } rows[] = {{L"optDebugStack", 1}, {L"optDebugCmdLine", 0}};
    for (const auto& row : rows) {
        dynamic_cast<DuiLib::COptionUI*>(Control(editor, row.option))->Selected(true);
        tests::PumpUntilIdle();
        EXPECT_EQ(panel->GetCurSel(), row.page);
    }
}

}  // namespace
