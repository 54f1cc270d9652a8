// Cost of FindWindowEx and WM_GetText called from a script on the fixture program's
// windows, next to the same Windows calls made directly from C++: what the binding
// and the engine's message helper thread add to each call.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"
#include "tests/fixtures/fixture_app/FixtureNames.h"
#include "tests/fixtures/fixture_app/FixtureProcess_win.h"

namespace {

// Each of the four rows summarizes kRepeats samples, and each sample averages kCalls calls, so one
// row rests on 5 × 2000 calls.
constexpr int kRepeats = 5;
constexpr long kCalls = 2000;
constexpr wchar_t kTitle[] = L"Tessavond 基准窗口";

// The body goes inside a function called at once, so `i` is that function's local rather than a
// script global; with kCalls at 2000 the loop reads "for (var i = 0; i < 2000; i++) {body}".
std::string LoopSource(const std::string& body) {
    return "(function () { for (var i = 0; i < " + std::to_string(kCalls) + "; i++) {" + body + "} })();";
}

// The time covers the whole Run, parsing included, divided by kCalls; any result but Completed
// ends the program, so a failed loop cannot pass for a fast one.
double UsPerScriptCall(engine::ScriptEngine& engine, const std::string& source) {
    const bench::Clock::time_point start = bench::Clock::now();
    if (engine.Run("bench.js", source.c_str()) != engine::RunResult::Completed) {
        std::fprintf(stderr, "bench_window_call: the script loop did not complete\n");
        std::exit(1);
    }
    return bench::MicrosecondsSince(start) / kCalls;
}

template <class Call>
double UsPerCppCall(Call call) {
    const bench::Clock::time_point start = bench::Clock::now();
    for (long i = 0; i < kCalls; ++i) call();
    return bench::MicrosecondsSince(start) / kCalls;
}

}  // namespace

int main() {
    const fixture::FixtureProcess program(kTitle);
    if (!program.IsRunning()) {
        std::fprintf(stderr, "bench_window_call: fixture-app.exe did not start\n");
        return 1;
    }
    const HWND edit = GetDlgItem(program.MainWindow(), fixture::kShortEditId);
    engine::ScriptEngine engine(natives::StandardRegistrars());
    // Hands the edit window's handle to scripts as a number in a global; the text loop runs later
    // in this same engine and reads EDIT from there.
    const std::string define = "var EDIT = " + std::to_string(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(edit))) + ";";
    engine.Run("define.js", define.c_str());
    // The title in this literal repeats kTitle; if they differed, the script would look for a
    // different window than the C++ loop does.
    const std::string findLoop = LoopSource("FindWindowEx(0, 0, 'TvFixtureMain', 'Tessavond 基准窗口');");
    const std::string textLoop = LoopSource("WM_GetText(EDIT);");

    std::vector<double> scriptFind, cppFind, scriptText, cppText;
    // Script and C++ samples alternate within each repeat, so both sides of a row are measured
    // under like conditions.
    for (int i = 0; i < kRepeats; ++i) {
        scriptFind.push_back(UsPerScriptCall(engine, findLoop));
        cppFind.push_back(UsPerCppCall([] { FindWindowExW(nullptr, nullptr, fixture::kMainClass, kTitle); }));
        scriptText.push_back(UsPerScriptCall(engine, textLoop));
        cppText.push_back(UsPerCppCall([edit] {
            // WM_GETTEXT takes the buffer's capacity in characters, the terminating null included,
            // as wParam.
            wchar_t buffer[1024] = {};
            SendMessageW(edit, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
        }));
    }
    bench::PrintRow("window: FindWindowEx from a script", bench::Summarize(scriptFind), "us/call");
    bench::PrintRow("window: FindWindowExW from C++", bench::Summarize(cppFind), "us/call");
    bench::PrintRow("window: WM_GetText from a script", bench::Summarize(scriptText), "us/call");
    bench::PrintRow("window: WM_GETTEXT from C++", bench::Summarize(cppText), "us/call");
    return 0;
}
