// Cost of one engine's whole life: construction with the standard natives, the run
// of an empty source, destruction.
#include <memory>

#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kWarmUp = 50;
constexpr int kIterations = 2000;

double OneEngineLife() {
    const bench::Clock::time_point start = bench::Clock::now();
    auto engine = std::make_unique<engine::ScriptEngine>(natives::StandardRegistrars());
    engine->Run("bench.js", "");
    engine.reset();
    return bench::MicrosecondsSince(start);
}

}  // namespace

int main() {
    for (int i = 0; i < kWarmUp; ++i) OneEngineLife();
    std::vector<double> samples;
    for (int i = 0; i < kIterations; ++i) samples.push_back(OneEngineLife());
    bench::PrintRow("engine: create + empty run + destroy", bench::Summarize(samples), "us");
    return 0;
}
