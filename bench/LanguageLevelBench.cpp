// What the language level costs at run start: an ES5 script's start (engine, prelude and
// a short script, as every runner does it), and a 1,000-line ES2015 program against the
// same program in ES5, on its first run in the process (the lowering and the language
// runtime made for the first time) and on a second run (both kept by the process).
// Then how both grow with the program's size: 1,000, 10,000 and 100,000 lines, each run
// in a process of its own (this program started again with "--one"), whole-run time and
// peak working set per source byte, the ES2015 program against its ES5 twin.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/Paths.h"
#include "bench/BenchFigures.h"
#include "bench/LanguageLevelPrograms.h"
#include "bench/ProcessPeak.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptLowering.h"
#include "natives/Registrars.h"
#include "resources/ResourceText.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr int kStartWarmUp = 20;
constexpr int kStartRuns = 300;
constexpr int kProgramRuns = 21;
constexpr char kOrigin[] = "C:/bench/program.js";
constexpr int kScaleLines[] = {1000, 10000, 100000};
constexpr int kScaleRuns = 5;
constexpr unsigned kScaleRunTimeoutMs = 600000;

class Log : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { text += utf8; }
    std::string text;
};

// Microseconds for a whole run as a runner makes it: engine, prelude, script (the engine
// is destroyed afterwards, outside the measurement). The log goes to `log`.
double TimedRun(const std::string& prelude, const std::string& source, std::string* log = nullptr) {
    Log receiver;
    const bench::Clock::time_point start = bench::Clock::now();
    auto engine = std::make_unique<engine::ScriptEngine>(natives::StandardRegistrars());
    engine->SetLogReceiver(&receiver);
    engine->Run((std::string(kOrigin) + "common").c_str(), prelude.c_str());
    const engine::RunResult result = engine->Run(kOrigin, source.c_str());
    const double elapsed = bench::MicrosecondsSince(start);
    engine.reset();
    if (result != engine::RunResult::Completed) {
        std::fprintf(stderr, "bench_language_level: the program failed:\n%s\n", receiver.text.c_str());
        std::exit(1);
    }
    if (log) *log = receiver.text;
    return elapsed;
}

std::vector<double> Repeat(int count, const std::string& prelude, const std::string& source) {
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) samples.push_back(TimedRun(prelude, source) / 1000.0);
    return samples;
}

// The ES5 or the ES2015 program of at least `lines` lines; none for 0.
std::string ScaledProgram(bool es2015, int lines) {
    if (lines == 0) return {};
    const int blocks = bench::BlocksFor(bench::kEs2015Block, lines);
    return bench::RepeatedProgram(es2015 ? bench::kEs2015Block : bench::kEs5Block, blocks);
}

// The same with each block in a function called at once. The engine allows a function
// 65,535 constants (and takes every global name for one): at the top level the ES5
// program stops at about 56,000 lines with "const limit".
std::string InFunction(const char* block) {
    return "(function () {\n" + std::string(block) + "})();\n";
}

std::string ScaledProgramOfFunctions(bool es2015, int lines) {
    if (lines == 0) return {};
    const int blocks = bench::BlocksFor(InFunction(bench::kEs2015Block).c_str(), lines);
    return bench::RepeatedProgram(InFunction(es2015 ? bench::kEs2015Block : bench::kEs5Block).c_str(), blocks);
}

// "--one es5|es2015 LINES": one whole run, printed as "MS PEAK_BYTES SOURCE_BYTES".
int RunOne(const std::string& language, int lines) {
    const std::string prelude = resources::LoadPreludeText();
    const std::string source = ScaledProgramOfFunctions(language == "es2015", lines);
    const double ms = TimedRun(prelude, source) / 1000.0;
    std::printf("%.3f %zu %zu\n", ms, bench::PeakWorkingSetBytes(), source.size());
    return 0;
}

struct OneRun {
    double ms = 0;
    double peakBytes = 0;
    double sourceBytes = 0;
};

OneRun RunInOwnProcess(const char* language, int lines) {
    const std::wstring self = base::GetModuleFileString();
    const std::wstring command = L"\"" + self + L"\" --one " + std::wstring(language, language + std::strlen(language)) +
                                 L" " + std::to_wstring(lines);
    const tests::ChildResult child = tests::RunChild(command, kScaleRunTimeoutMs);
    OneRun run;
    if (child.exitCode != 0 ||
        std::sscanf(child.output.c_str(), "%lf %lf %lf", &run.ms, &run.peakBytes, &run.sourceBytes) != 3) {
        std::fprintf(stderr, "bench_language_level: the %s run of %d lines failed:\n%s%s\n", language, lines,
                     child.output.c_str(), child.errors.c_str());
        std::exit(1);
    }
    return run;
}

std::string LinesLabel(int lines) {
    std::string digits = std::to_string(lines);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits + " lines";
}

// Memory per source byte counts what a run holds beyond a run of an empty program.
void PrintScaleRows() {
    std::vector<double> emptyPeaks;
    for (int i = 0; i < kScaleRuns; ++i) emptyPeaks.push_back(RunInOwnProcess("es5", 0).peakBytes);
    const double emptyPeak = bench::Summarize(emptyPeaks).median;
    for (int lines : kScaleLines) {
        std::vector<double> es5Ms, es2015Ms, timeRatio, es5PerByte, es2015PerByte, memoryRatio;
        for (int i = 0; i < kScaleRuns; ++i) {
            const OneRun es5 = RunInOwnProcess("es5", lines);
            const OneRun es2015 = RunInOwnProcess("es2015", lines);
            es5Ms.push_back(es5.ms);
            es2015Ms.push_back(es2015.ms);
            timeRatio.push_back(es2015.ms / es5.ms);
            es5PerByte.push_back((es5.peakBytes - emptyPeak) / es5.sourceBytes);
            es2015PerByte.push_back((es2015.peakBytes - emptyPeak) / es2015.sourceBytes);
            memoryRatio.push_back(es2015PerByte.back() / es5PerByte.back());
        }
        const std::string size = LinesLabel(lines);
        bench::PrintRow(("ES5 program of " + size + ", own process: whole run").c_str(), bench::Summarize(es5Ms), "ms");
        bench::PrintRow(("ES2015 program of " + size + ", own process: whole run").c_str(),
                        bench::Summarize(es2015Ms), "ms");
        bench::PrintRow(("ES2015 program of " + size + ": time, times ES5's").c_str(), bench::Summarize(timeRatio),
                        "x");
        // Whole runs on a shared machine fall into a fast and a slow mode (a third apart)
        // by process, so a pair may compare one of each; the fastest runs of each language
        // compare the same mode.
        const double fastestRatio = *std::min_element(es2015Ms.begin(), es2015Ms.end()) /
                                    *std::min_element(es5Ms.begin(), es5Ms.end());
        bench::PrintRow(("ES2015 program of " + size + ": fastest run, times ES5's fastest").c_str(),
                        bench::Summary{fastestRatio, fastestRatio, es5Ms.size()}, "x");
        bench::PrintRow(("ES5 program of " + size + ": peak working set per source byte").c_str(),
                        bench::Summarize(es5PerByte), "B/B");
        bench::PrintRow(("ES2015 program of " + size + ": peak working set per source byte").c_str(),
                        bench::Summarize(es2015PerByte), "B/B");
        bench::PrintRow(("ES2015 program of " + size + ": peak per byte, times ES5's").c_str(),
                        bench::Summarize(memoryRatio), "x");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--one") return RunOne(argv[2], std::atoi(argv[3]));
    const std::string prelude = resources::LoadPreludeText();
    const std::string es5Start = "var started = new Date();\n";
    for (int i = 0; i < kStartWarmUp; ++i) TimedRun(prelude, es5Start);
    bench::PrintRow("ES5 script: run start (engine, prelude, first statement)",
                    bench::Summarize(Repeat(kStartRuns, prelude, es5Start)), "ms");

    const std::string es5 = ScaledProgram(false, 1000);
    const std::string es2015 = ScaledProgram(true, 1000);
    std::string es5Log, es2015Log;
    TimedRun(prelude, es5, &es5Log);
    // Each ES2015 run is compared with an ES5 run made just before it, so that a change
    // of the machine's load between the two does not count. A first run comes after the
    // process forgot what it keeps between runs.
    std::vector<double> es5Runs, firstExtra, secondExtra;
    for (int i = 0; i < kProgramRuns; ++i) {
        es5Runs.push_back(TimedRun(prelude, es5) / 1000.0);
        engine::ForgetLanguageCaches();
        firstExtra.push_back(TimedRun(prelude, es2015, &es2015Log) / 1000.0 - es5Runs.back());
        const double es5Again = TimedRun(prelude, es5) / 1000.0;
        secondExtra.push_back(TimedRun(prelude, es2015) / 1000.0 - es5Again);
    }
    if (es2015Log != es5Log) {
        std::fprintf(stderr, "bench_language_level: the two programs logged different reports\n");
        return 1;
    }
    bench::PrintRow("ES5 program of 1,000 lines: whole run", bench::Summarize(es5Runs), "ms");
    bench::PrintRow("ES2015 program of 1,000 lines: first run, more than ES5", bench::Summarize(firstExtra), "ms");
    bench::PrintRow("ES2015 program of 1,000 lines: second run, more than ES5", bench::Summarize(secondExtra), "ms");
    PrintScaleRows();
    return 0;
}
