// Stop latency: an engine runs an endless loop on a worker thread, the main thread asks
// it to stop after a while and measures how long Run takes to return after the request.
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kRepeats = 10;
constexpr std::chrono::milliseconds kStopDelay(200);

struct LoopCase {
    const char* label;
    const char* source;
};

const LoopCase kLoops[] = {
    {"stop: while(true){}", "while(true){}"},
    {"stop: while(true){_sleep(1)}", "while(true){_sleep(1)}"},
    {"stop: try/catch around busy loop", "while(true){try{while(true){}}catch(e){}}"},
};

// One engine life on a worker thread, as a runner has it; returns the milliseconds from
// the stop request to the end of Run.
double MeasureOneStop(const char* source) {
    engine::PublishedEngine published;
    std::promise<void> running;
    engine::RunResult result = engine::RunResult::NotRun;
    bench::Clock::time_point ended;
    std::thread worker([&] {
        engine::ScriptEngine engine(natives::StandardRegistrars());
        published.Publish(&engine);
        running.set_value();
        result = engine.Run("bench.js", source);
        ended = bench::Clock::now();
        published.Withdraw();
    });
    running.get_future().wait();
    std::this_thread::sleep_for(kStopDelay);
    const bench::Clock::time_point requested = bench::Clock::now();
    published.Stop();
    worker.join();  // makes `result` and `ended` visible here
    if (result != engine::RunResult::Stopped) {
        std::fprintf(stderr, "bench_stop_latency: \"%s\" did not end by the stop\n", source);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(ended - requested).count();
}

}  // namespace

int main() {
    for (const LoopCase& loop : kLoops) {
        std::vector<double> samples;
        for (int i = 0; i < kRepeats; ++i) samples.push_back(MeasureOneStop(loop.source));
        bench::PrintRow(loop.label, bench::Summarize(samples), "ms");
    }
    return 0;
}
