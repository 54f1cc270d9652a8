// The engine's string table with many long strings that differ in a few characters
// only: each new string is hashed and looked up in the table, so a hash that samples
// long strings sparsely puts them all into a few chains and the work grows with the
// square of their number. Measured under Wine on x86_64: with the sparse hash the first
// case took 144 s and the second 20 s; hashing every byte, about 0.5 s each.
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kRepeats = 5;

struct StringCase {
    const char* label;
    const char* source;
};

// 40,000 distinct strings of 1 KB each, kept alive in an array.
const StringCase kCases[] = {
    {"strings: 40,000 x 1 KB differing in 6 middle characters",
     "var base = new Array(1025).join('x'), keep = [];"
     "for (var i = 0; i < 40000; ++i) keep.push(base.substring(0, 512) + (100000 + i) + base.substring(518));"},
    {"strings: 40,000 x 1 KB differing at the end",
     "var base = new Array(1019).join('x'), keep = [];"
     "for (var i = 0; i < 40000; ++i) keep.push(base + (100000 + i));"},
    {"strings: 40,000 x 1 KB differing at the start",
     "var base = new Array(1019).join('x'), keep = [];"
     "for (var i = 0; i < 40000; ++i) keep.push((100000 + i) + base);"},
};

double MillisecondsToRun(const char* source) {
    engine::ScriptEngine engine(natives::StandardRegistrars());
    const bench::Clock::time_point start = bench::Clock::now();
    engine.Run("bench.js", source);
    return bench::MicrosecondsSince(start) / 1000.0;
}

}  // namespace

int main() {
    for (const StringCase& strings : kCases) {
        std::vector<double> samples;
        for (int i = 0; i < kRepeats; ++i) samples.push_back(MillisecondsToRun(strings.source));
        bench::PrintRow(strings.label, bench::Summarize(samples), "ms");
    }
    return 0;
}
