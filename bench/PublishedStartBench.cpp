// The start of a published executable in the direct mode, as a user meets it: from the
// process start to the script's first statement, against the same script started by
// run-script.exe. The difference is the published start's own work (the package written
// and unpacked into a new working folder). Goal: under 300 ms, and within 1.5 times
// run-script.exe's median.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/FirstStatementBeacon.h"
#include "tests/published/PublishedCopy.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr int kRepeats = 10;

// Milliseconds from the process start to the first statement; the program has ended.
double MeasureStart(bench::FirstStatementBeacon& beacon, const std::wstring& commandLine) {
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    beacon.Reset();
    const bench::Clock::time_point started = bench::Clock::now();
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                          &info)) {
        std::fprintf(stderr, "bench_published_start: cannot start a program\n");
        std::exit(1);
    }
    bench::PumpUntil([&] { return beacon.Arrived(); }, "the first statement");
    bench::PumpUntil([&] { return ::WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0; }, "the program's end");
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
    return std::chrono::duration<double, std::milli>(beacon.ArrivedAt() - started).count();
}

}  // namespace

int main() {
    bench::FirstStatementBeacon beacon;
    tests::TempFolder folder;
    tests::PublishedCopyPlan plan;
    plan.baseExe = L"Velquarin.exe";
    plan.script = beacon.Statement();
    plan.directMode = L"true";
    const std::wstring published = L"\"" + tests::MakePublishedCopy(folder, plan) + L"\"";
    const std::wstring alone = folder / L"alone.js";
    tests::WriteBytes(alone, plan.script);
    const std::wstring runScript = L"\"" + tests::BinFolder() + L"run-script.exe\" \"" + alone + L"\"";
    std::vector<double> publishedMs;
    std::vector<double> runScriptMs;
    for (int i = 0; i < kRepeats; ++i) {
        publishedMs.push_back(MeasureStart(beacon, published));
        runScriptMs.push_back(MeasureStart(beacon, runScript));
    }
    const bench::Summary publishedStart = bench::Summarize(publishedMs);
    const bench::Summary runScriptStart = bench::Summarize(runScriptMs);
    bench::PrintRow("published start, direct mode: process start to first statement (goal 300)", publishedStart, "ms");
    bench::PrintRow("run-script.exe: process start to first statement", runScriptStart, "ms");
    const double ratio = publishedStart.median / runScriptStart.median;
    bench::PrintRow("published start / run-script.exe, medians (goal 1.5)", {ratio, ratio, 1}, "x");
    return 0;
}
