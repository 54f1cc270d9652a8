// What the language level costs at run start: an ES5 script's start (engine, prelude and
// a short script, as every runner does it), and a 1,000-line ES2015 program against the
// same program in ES5, on its first run in the process (the lowering and the language
// runtime made for the first time) and on a second run (both kept by the process).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "bench/LanguageLevelPrograms.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptLowering.h"
#include "natives/Registrars.h"
#include "resources/ResourceText.h"

namespace {

constexpr int kStartWarmUp = 20;
constexpr int kStartRuns = 300;
constexpr int kProgramRuns = 21;
constexpr char kOrigin[] = "C:/bench/program.js";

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

}  // namespace

int main() {
    const std::string prelude = resources::LoadPreludeText();
    const std::string es5Start = "var started = new Date();\n";
    for (int i = 0; i < kStartWarmUp; ++i) TimedRun(prelude, es5Start);
    bench::PrintRow("ES5 script: run start (engine, prelude, first statement)",
                    bench::Summarize(Repeat(kStartRuns, prelude, es5Start)), "ms");

    const int blocks = bench::BlocksFor(bench::kEs2015Block, 1000);
    const std::string es5 = bench::RepeatedProgram(bench::kEs5Block, blocks);
    const std::string es2015 = bench::RepeatedProgram(bench::kEs2015Block, blocks);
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
    return 0;
}
