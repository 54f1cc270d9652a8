// Cost of one trivial native call from a script, next to a loop of the same length
// without the call and to a C++ loop calling a no-op through a volatile pointer.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "engine/Binding.h"
#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"

namespace {

constexpr int kRepeats = 7;
constexpr long kScriptCalls = 1000000;
constexpr long kCppCalls = 100000000;

// A loop of kScriptCalls turns around `body`, inside a function so that the counter
// is a local and not a global property.
std::string LoopSource(const char* body) {
    return "(function () { for (var i = 0; i < " + std::to_string(kScriptCalls) + "; i++) {" + body + "} })();";
}

duk_ret_t NativeNop(duk_context*) { return 0; }

const engine::NativeFunction kBenchNatives[] = {
    {"nop", NativeNop, 0},
};

void RegisterBenchNatives(engine::ScriptEngine&, duk_context* ctx) {
    engine::RegisterGlobalFunctions(ctx, kBenchNatives);
}

__attribute__((noinline)) void CppNop() {}

double NsPerScriptIteration(engine::ScriptEngine& engine, const std::string& source) {
    const bench::Clock::time_point start = bench::Clock::now();
    if (engine.Run("bench.js", source.c_str()) != engine::RunResult::Completed) {
        std::fprintf(stderr, "bench_native_call: the script loop did not complete\n");
        std::exit(1);
    }
    return bench::MicrosecondsSince(start) * 1000.0 / kScriptCalls;
}

double NsPerCppCall() {
    void (*volatile call)() = CppNop;
    const bench::Clock::time_point start = bench::Clock::now();
    for (long i = 0; i < kCppCalls; ++i) call();
    return bench::MicrosecondsSince(start) * 1000.0 / kCppCalls;
}

}  // namespace

int main() {
    std::vector<engine::Registrar> registrars = natives::StandardRegistrars();
    registrars.push_back(RegisterBenchNatives);
    engine::ScriptEngine engine(registrars);
    const std::string callLoop = LoopSource("nop();");
    const std::string emptyLoop = LoopSource("");
    std::vector<double> scriptCall, scriptLoop, cppCall, ratio;
    for (int i = 0; i < kRepeats; ++i) {
        scriptCall.push_back(NsPerScriptIteration(engine, callLoop));
        scriptLoop.push_back(NsPerScriptIteration(engine, emptyLoop));
        cppCall.push_back(NsPerCppCall());
        ratio.push_back(scriptCall.back() / cppCall.back());
    }
    bench::PrintRow("call: script loop with nop() native", bench::Summarize(scriptCall), "ns/call");
    bench::PrintRow("call: same script loop, no call", bench::Summarize(scriptLoop), "ns/iter");
    bench::PrintRow("call: C++ loop, volatile pointer", bench::Summarize(cppCall), "ns/call");
    bench::PrintRow("call: script/C++ ratio", bench::Summarize(ratio), "x");
    return 0;
}
