// run-script.exe against hostile scripts: calls that used to take the process down, long
// work inside the engine that a stop must end, and the exit code of every kind of end.
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <vector>

#include "base/Utf.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// Generous: a run that ends at all ends long before this.
constexpr unsigned kRunBoundMs = 60000;

// Writes `source` as the script 脚本N.js (UTF-8 with its mark) and runs it.
tests::ChildResult RunScriptFile(const tests::TempFolder& folder, const std::string& source,
                                 const std::wstring& extraArguments = L"", size_t number = 0) {
    // The number gives each parallel run its own script in the shared folder. The name is not
    // ASCII, so the path on the command line is not either.
    const std::wstring script = folder / (L"脚本" + std::to_wstring(number) + L".js");
    tests::WriteBytes(script, "\xEF\xBB\xBF" + source);
    // The tool path and the script path are quoted. extraArguments follow unquoted, so an option
    // such as --stop-after 300 splits into its words.
    const std::wstring command = L"\"" + tests::BinFolder() + L"run-script.exe\" \"" + script + L"\" " + extraArguments;
    return tests::RunChild(command, kRunBoundMs);
}

// Runs every row's script at once, each in its own process and file (a process start
// under Wine takes about a second); the results in row order.
template <class Case, size_t N>
std::vector<tests::ChildResult> RunAll(const tests::TempFolder& folder, const Case (&cases)[N]) {
    // std::launch::async starts one thread per row before any result is awaited. The lambdas hold
    // folder and cases by reference; that stays valid because every get runs before RunAll
    // returns. Case must have source and extraArguments members.
    std::vector<std::future<tests::ChildResult>> runs;
    for (size_t i = 0; i < N; ++i)
        runs.push_back(std::async(std::launch::async, [&folder, &cases, i] {
            return RunScriptFile(folder, cases[i].source, cases[i].extraArguments, i);
        }));
    std::vector<tests::ChildResult> results;
    // get waits in row order, so results[i] belongs to cases[i] however the runs finish.
    for (std::future<tests::ChildResult>& run : runs) results.push_back(run.get());
    return results;
}

// A run counts as crashed when its error stream holds "Unhandled", whatever its exit code.
bool Crashed(const tests::ChildResult& result) { return result.errors.find("Unhandled") != std::string::npos; }

TEST(RunScriptFaults, HostileCallsEndInAScriptErrorNotInACrash) {
    struct Case {
        const char* note;
        const char* source;  // one line: every report names line 1
        const char* report;  // what follows "FILE:1: " in the report (FILE may be eval code)
        // These words are added to run-script's command line. The row with a stop pending passes
        // --stop-after 60000, the figure of kRunBoundMs, and still expects the RangeError.
        const wchar_t* extraArguments;
    } const cases[] = {
        {"WM_GETMINMAXINFO with a number for its structure", "SendMessage(GetDesktopWindow(), 0x0024, 0, 8);",
         "TypeError: SendMessage: message 0x0024 takes a pointer in lParam", L""},
        {"WM_NCCREATE", "SendMessage(GetDesktopWindow(), 0x0081, 0, 0);", "TypeError: SendMessage: message 0x0081", L""},
        {"WM_GETTEXT with a number for its buffer", "SendMessage(GetDesktopWindow(), 0x000D, 100, 1234567);",
         "TypeError: SendMessage: message 0x000D", L""},
        {"EXTENDED_STARTUPINFO_PRESENT in the flags",
         "var p = new WDProcess('C:\\\\windows\\\\system32\\\\cmd.exe', 'cmd.exe /c exit 0', null, null, 0, 0x80000);"
         " throw new Error('started ' + (p.start() != null));",
         "Error: started true", L""},
        {"the engine's finalizer is out of reach",
         "var o = new OutString(), fin = Duktape.fin(o); fread(o, 1, {valueOf: function () { fin(o); return 64; }}, 1);",
         "ReferenceError", L""},
        {"ini file name past MAX_PATH",
         "readIni('S', 'k', Array(601).join('a')); throw new Error('last error ' + GetLastError());",
         "Error: last error 206", L""},
        {"ini write to a file name past MAX_PATH",
         "throw new Error(WritePrivateProfileString('S', 'k', 'v', Array(601).join('a')) + ' ' + GetLastError());",
         "Error: false 206", L""},
        {"application name past MAX_PATH",
         "throw new Error(CreateProcess(Array(5001).join('a'), null, null, null, 0, 0, null, null, new STARTUPINFO(),"
         " new PROCESS_INFORMATION()) + ' ' + GetLastError());",
         "Error: false 206", L""},
        {"command line past 32,767 characters",
         "throw new Error(CreateProcess(null, Array(40001).join('a'), null, null, 0, 0, null, null, new STARTUPINFO(),"
         " new PROCESS_INFORMATION()) + ' ' + GetLastError());",
         "Error: false 206", L""},
        {"9,500 nested groups in a regular expression fit the script thread's stack",
         "new RegExp(Array(9501).join('(') + 'a' + Array(9501).join(')')); throw new Error('compiled');",
         "Error: compiled", L""},
        {"20,000 nested groups", "new RegExp(Array(20001).join('(') + 'a' + Array(20001).join(')'));", "RangeError",
         L""},
        {"the same with a stop pending", "new RegExp(Array(20001).join('(') + 'a' + Array(20001).join(')'));",
         "RangeError", L"--stop-after 60000"},
        {"a regular expression backtracking deeply", "/(a|b)*c/.exec(Array(200001).join('a'));", "RangeError", L""},
        {"deeply nested JSON", "JSON.parse(Array(100001).join('[') + Array(100001).join(']'));", "RangeError", L""},
        {"a deeply nested expression", "eval(Array(100001).join('(') + '1' + Array(100001).join(')'));", "RangeError",
         L""},
        {"natives calling back without end", "[1].forEach(function f() { [1].forEach(f); });", "RangeError", L""},
        {"window enumeration calling back without end",
         "EnumWindows(function f() { EnumWindows(f, 0); return false; }, 0);", "RangeError", L""},
        {"a plain string thrown", "throw 'plain string';", "plain string", L""},
    };
    tests::TempFolder folder;
    // All rows run at once in the one folder.
    const std::vector<tests::ChildResult> results = RunAll(folder, cases);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& row = cases[i];
        const tests::ChildResult& result = results[i];
        SCOPED_TRACE(row.note);
        EXPECT_FALSE(Crashed(result)) << result.errors;
        EXPECT_EQ(result.exitCode, 1) << result.output << result.errors;
        // Only the text after ":1: " is checked, wherever it appears in the output.
        EXPECT_NE(result.output.find(":1: " + std::string(row.report)), std::string::npos) << result.output;
    }
}

// Each script logs a marker right before its long operation: the marker in the output
// proves that the stop came during that operation (a stop before it would have ended the
// run before the log, and nothing after the operation is logged). One run at a time, so
// that no other run delays a script past its stop.
TEST(RunScriptFaults, AStopEndsLongWorkInsideTheEngine) {
    // Rows run one by one through RunScriptFile with the default number, so each row overwrites
    // 脚本0.js. A stop must end the run with exit code 0 and an output of exactly the marker.
    struct Case {
        const char* note;
        // The eval row doubles the 7-character s 21 times, giving 2,097,152 lines of x = 1;. The
        // join row joins 5e7 empty slots with 49,999,999 copies of xx.
        const char* source;
        const char* marker;
        // Written after the option word --stop-after.
        const wchar_t* stopAfter;
    } const cases[] = {
        {"regular expression backtracking",
         "log('matching'); /^(a+)+b$/.test('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'); log(' done');", "matching", L"300"},
        {"joining a huge array", "log('joining'); new Array(5e7).join('xx'); log(' done');", "joining", L"300"},
        {"compiling a huge eval text",
         "var s = 'x = 1;\\n'; for (var i = 0; i < 21; ++i) s += s; log('compiling'); eval(s); log(' done');",
         "compiling", L"1000"},
        {"searching a sparse array of 2^31 - 1 slots",
         "var a = []; a.length = 2147483647; log('searching'); a.indexOf(1); log(' done');", "searching", L"300"},
        {"walking a sparse array of 2^32 - 1 slots",
         "var a = []; a.length = 4294967295; log('walking'); a.forEach(function () {}); log(' done');", "walking",
         L"300"},
        {"an alert box", "log('showing'); alert('停止时关闭'); log(' done');", "showing", L"1000"},
    };
    tests::TempFolder folder;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        const tests::ChildResult result = RunScriptFile(folder, row.source, std::wstring(L"--stop-after ") + row.stopAfter);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(result.output, row.marker);
        // The end of the run must be reported on the error stream, in a line that starts
        // "run-script: run ended". ASSERT_NE ends the test at the first row without that line,
        // before substr could be given npos.
        const size_t figure = result.errors.find("run-script: run ended");
        ASSERT_NE(figure, std::string::npos) << result.errors;
        // Prints that line to the test's own output for each row. If no line feed follows it, find
        // gives npos and substr takes the rest.
        std::printf("%s: %s\n", row.note, result.errors.substr(figure, result.errors.find('\n', figure) - figure).c_str());
    }
}

// Exit code 1 means an error was reported at some point, even when the script went on after a
// module failed or was stopped later. A stop alone gives 0. The output only has to contain the
// expected part.
TEST(RunScriptFaults, ExitCodesSayWhetherAnErrorWasReportedAnywhere) {
    struct Case {
        const char* note;
        const char* source;
        const wchar_t* extraArguments;
        int exitCode;
        const char* output;  // a part of the output
    } const cases[] = {
        {"success", "log('ok');", L"", 0, "ok"},
        {"error", "nothing();", L"", 1, ".js:1: ReferenceError"},
        {"error in a module: reported, and the script goes on", "require('broken.js'); log('after');", L"", 1,
         "broken.js:1: Error: 模块"},
        {"missing module", "require('gone.js'); log('after');", L"", 1, "gone.js:file cant to open\r\n"},
        {"a folder given as a module", "require('sub');", L"", 1, "sub:file cant to open\r\n"},
        {"require cycle", "require('a.js');", L"", 1, "Error: require cycle: "},
        {"stop", "log('looping'); while (true) {}", L"--stop-after 300", 0, "looping"},
        {"a module's error, then a stop", "require('broken.js'); while (true) {}", L"--stop-after 300", 1,
         "broken.js:1: Error: 模块"},
    };
    tests::TempFolder folder;
    // The modules sit in the scripts' folder, where the require calls are expected to find them.
    // broken.js carries the mark and throws, a.js and b.js require each other, and sub is a folder
    // with no file.
    tests::WriteBytes(folder / L"broken.js", "\xEF\xBB\xBFthrow new Error('模块');");
    tests::WriteBytes(folder / L"a.js", "require('b.js');");
    tests::WriteBytes(folder / L"b.js", "require('a.js');");
    tests::MakeFolder(folder / L"sub");
    const std::vector<tests::ChildResult> results = RunAll(folder, cases);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& row = cases[i];
        const tests::ChildResult& result = results[i];
        SCOPED_TRACE(row.note);
        EXPECT_EQ(result.exitCode, row.exitCode) << result.output << result.errors;
        EXPECT_NE(result.output.find(row.output), std::string::npos) << result.output;
    }
}

}  // namespace
