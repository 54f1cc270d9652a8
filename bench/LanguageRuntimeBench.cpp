// What the language runtime's helpers cost a lowered ES2015 program, per operation: the
// constructs whose lowering calls the runtime (generators, for...of, classes, Map and Set,
// promises, spread), each a loop of many operations in an engine that has already run the
// set-up and loaded the runtime. An ES5 loop of plain assignments is the first row, for
// what the loop itself costs.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kOperations = 20000;
constexpr int kLoops = 5;
constexpr char kOrigin[] = "C:/bench/runtime.js";

// Names the operations use; ES2015, so the runtime is loaded before any loop is timed.
constexpr char kSetUp[] = R"js(function* empty() {}
function* counter(limit) { for (let i = 0; i < limit; i++) yield i * 2; }
class Shape { constructor(w) { this.w = w; } get area() { return this.w; } }
class Square extends Shape { constructor(w) { super(w); } }
var names = ['a', 'b', 'c'], small = [1, 2, 3], map = new Map([['a', 1], ['b', 2], ['c', 3]]);
var sink, i = 0;
)js";

struct Operation {
    const char* label;
    const char* text;  // one operation, run with the set-up's names in scope
};

constexpr Operation kOperationsMeasured[] = {
    {"ES5 loop step (an assignment), per step", "sink = i;"},
    {"ES2015 runtime: a generator made, per operation", "sink = empty();"},
    {"ES2015 runtime: first next() of an empty generator, per operation", "sink = empty().next();"},
    {"ES2015 runtime: a 5-value generator drained, per operation", "{ const g = counter(5); while (!g.next().done); }"},
    {"ES2015 runtime: for...of over a 5-value generator, per operation", "for (const n of counter(5)) sink = n;"},
    {"ES2015 runtime: for...of over a 3-element array, per operation", "for (const n of small) sink = n;"},
    {"ES2015 runtime: new Map of 3 entries and new Set of 4 values, per operation",
     "sink = new Map(names.map(s => [s, s])); sink = new Set([1, 2, 2, 3]);"},
    {"ES2015 runtime: two class definitions, one extends, per operation",
     "class P { constructor(a) { this.a = a; } get v() { return 1; } m() {} }\n"
     "class Q extends P { constructor() { super(1); } m() {} }\nsink = Q;"},
    {"ES2015 runtime: new of a subclass, per operation", "sink = new Square(2);"},
    {"ES2015 runtime: Promise.resolve(v).then(f) and its reaction, per operation",
     "sink = Promise.resolve(1).then(x => x);"},
    {"ES2015 runtime: spread of a Map's 3 keys, per operation", "sink = [...map.keys()];"},
};

class Log : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { text += utf8; }
    std::string text;
};

void RunOrExit(engine::ScriptEngine& engine, const Log& log, const std::string& source) {
    if (engine.Run(kOrigin, source.c_str()) == engine::RunResult::Completed) return;
    std::fprintf(stderr, "bench_language_runtime: the script failed:\n%s\n%s\n", source.c_str(), log.text.c_str());
    std::exit(1);
}

// Microseconds per operation of each loop (its promise reactions included: they run when
// the loop's script returns).
std::vector<double> MeasureOperation(const Operation& operation) {
    Log log;
    auto engine = std::make_unique<engine::ScriptEngine>(natives::StandardRegistrars());
    engine->SetLogReceiver(&log);
    RunOrExit(*engine, log, std::string(kSetUp) + operation.text);
    const std::string loop = "for (var i = 0; i < " + std::to_string(kOperations) + "; i++) {\n" +
                             operation.text + "\n}\n";
    RunOrExit(*engine, log, loop);  // the lowering and compile of the loop, first made here
    std::vector<double> samples;
    for (int i = 0; i < kLoops; ++i) {
        const bench::Clock::time_point start = bench::Clock::now();
        RunOrExit(*engine, log, loop);
        samples.push_back(bench::MicrosecondsSince(start) / kOperations);
    }
    return samples;
}

}  // namespace

int main() {
    for (const Operation& operation : kOperationsMeasured)
        bench::PrintRow(operation.label, bench::Summarize(MeasureOperation(operation)), "us");
    return 0;
}
