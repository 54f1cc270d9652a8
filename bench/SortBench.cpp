// Cost of Array.prototype.sort (the engine's stable merge sort) on 20,000 items: numbers
// by a comparison function, strings as strings, objects by a key with three values.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kRepeats = 9;

// Arrays made once, in a shuffled order a fixed generator gives; each run sorts a copy.
constexpr char kSetup[] = R"js(
var seed = 12345;
function next() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed; }
var numbers = [], strings = [], objects = [];
for (var i = 0; i < 20000; i++) {
    numbers.push(next() % 100000);
    strings.push('item ' + next() % 100000);
    objects.push({ key: next() % 3, id: i });
}
)js";

struct Row {
    const char* label;
    const char* source;
};

const Row kRows[] = {
    {"sort 20,000 numbers by a comparison function", "numbers.slice().sort(function (a, b) { return a - b; });"},
    {"sort 20,000 strings", "strings.slice().sort();"},
    {"sort 20,000 objects by a key with three values",
     "objects.slice().sort(function (a, b) { return a.key - b.key; });"},
};

double TimedRun(engine::ScriptEngine& engine, const char* source) {
    const bench::Clock::time_point start = bench::Clock::now();
    if (engine.Run("bench.js", source) != engine::RunResult::Completed) {
        std::fprintf(stderr, "bench_sort: the script failed\n");
        std::exit(1);
    }
    return bench::MicrosecondsSince(start) / 1000.0;
}

}  // namespace

int main() {
    engine::ScriptEngine engine(natives::StandardRegistrars());
    TimedRun(engine, kSetup);
    for (const Row& row : kRows) {
        std::vector<double> samples;
        for (int i = 0; i < kRepeats; ++i) samples.push_back(TimedRun(engine, row.source));
        bench::PrintRow(row.label, bench::Summarize(samples), "ms");
    }
    return 0;
}
