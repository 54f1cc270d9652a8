// Native stack use of the engine's deepest recursions at their limits: each case runs in
// a fresh engine on a thread with a large stack whose free part is painted first, and
// the figure is how much of that stack the run touched. The stack of script threads
// (engine/ScriptThreadStack.h) is chosen from these figures with a margin.
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/WorkerThread.h"
#include "bench/BenchFigures.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptThreadStack.h"
#include "natives/Registrars.h"

namespace {

constexpr size_t kProbeStackBytes = 256u * 1024 * 1024;
constexpr size_t kPage = 4096;
constexpr size_t kUnpaintedBottom = 16 * kPage;  // the stack's guard pages
constexpr unsigned char kPaint = 0xA5;

std::string Repeat(const char* text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

struct DepthCase {
    const char* label;
    std::string source;
};

// Each source goes past its limit, so that the deepest recursion the limit allows happens.
std::vector<DepthCase> Cases() {
    return {
        {"stack: regexp compiler, nested groups",
         "try { new RegExp(Array(20001).join('(') + 'a' + Array(20001).join(')')); } catch (e) { log(e); }"},
        {"stack: regexp matcher, backtracking",
         "try { /(a|b)*c/.exec(Array(100001).join('a')); } catch (e) { log(e); }"},
        {"stack: compiler, nested parentheses", "var x = " + Repeat("(", 5000) + "1" + Repeat(")", 5000) + ";"},
        {"stack: compiler, nested arrays", "var x = " + Repeat("[", 5000) + Repeat("]", 5000) + ";"},
        {"stack: compiler, nested objects", "var x = " + Repeat("{a:", 5000) + "1" + Repeat("}", 5000) + ";"},
        {"stack: compiler, nested functions", Repeat("function f(){", 5000) + Repeat("}", 5000)},
        {"stack: compiler, nested blocks", Repeat("{", 5000) + Repeat("}", 5000)},
        {"stack: compiler, nested ifs", Repeat("if (1) ", 5000) + ";"},
        {"stack: compiler, unary chain", "var x = " + Repeat("!", 5000) + "1;"},
        {"stack: compiler, assignment chain", "var a; " + Repeat("a = ", 5000) + "1;"},
        {"stack: JSON.parse, nested arrays",
         "try { JSON.parse(Array(5001).join('[') + Array(5001).join(']')); } catch (e) { log(e); }"},
        {"stack: JSON.stringify, nested arrays",
         "var v = []; for (var i = 0; i < 5000; ++i) v = [v]; try { JSON.stringify(v); } catch (e) { log(e); }"},
        {"stack: native calls, forEach", "try { [1].forEach(function f() { [1].forEach(f); }); } catch (e) { log(e); }"},
        {"stack: native calls, toString",
         "var o = { toString: function () { return String(o); } }; try { String(o); } catch (e) { log(e); }"},
        {"stack: native calls, getter",
         "var o = { get x() { return this.x; } }; try { o.x; } catch (e) { log(e); }"},
        {"stack: native calls, sort comparator",
         "function c() { [2, 1].sort(c); return 0; } try { [2, 1].sort(c); } catch (e) { log(e); }"},
        {"stack: native calls, EnumWindows callback",
         "try { EnumWindows(function f() { EnumWindows(f, 0); return false; }, 0); } catch (e) { log(e); }"},
    };
}

// Paints the stack below the caller, page by page downwards so that the stack grows.
__attribute__((noinline)) void PaintBelow(unsigned char* bottom, unsigned char* top) {
    for (unsigned char* page = top; page - kPage >= bottom; page -= kPage) {
        volatile unsigned char* bytes = page - kPage;
        for (size_t i = 0; i < kPage; ++i) bytes[i] = kPaint;
    }
}

size_t UnpaintedFrom(const unsigned char* bottom, const unsigned char* top) {
    const unsigned char* at = bottom;
    while (at < top && *at == kPaint) ++at;
    return static_cast<size_t>(top - at);
}

// Keeps the last text the script logged: the error that its limit raised.
class LastLog : public engine::ILogInfoReceiver {
public:
    void OnLogInfo(const char* utf8) override { text = utf8; }
    std::string text;
};

// Bytes of stack that running `source` touched below the painting frame; `outcome`
// gets what the script logged.
size_t StackTouchedBy(const std::string& source, std::string& outcome) {
    size_t touched = 0;
    LastLog log;
    base::RunOnThreadWithStack(kProbeStackBytes, [&] {
        MEMORY_BASIC_INFORMATION region{};
        VirtualQuery(&region, &region, sizeof(region));
        auto* bottom = static_cast<unsigned char*>(region.AllocationBase) + kUnpaintedBottom;
        unsigned char* top = reinterpret_cast<unsigned char*>(
            reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) / kPage * kPage - 4 * kPage);
        PaintBelow(bottom, top);
        {
            engine::ScriptEngine engine(natives::StandardRegistrars());
            engine.SetLogReceiver(&log);
            engine.Run("bench.js", source.c_str());
        }
        touched = UnpaintedFrom(bottom, top);
    });
    outcome = log.text.substr(0, log.text.find('\r'));
    return touched;
}

}  // namespace

int main() {
    std::printf("# script threads reserve %zu KB\n", engine::kScriptThreadStackBytes / 1024);
    for (const DepthCase& depth : Cases()) {
        std::string outcome;
        const double kilobytes = StackTouchedBy(depth.source, outcome) / 1024.0;
        std::printf("# %s: %s\n", depth.label, outcome.empty() ? "no error" : outcome.c_str());
        bench::PrintRow(depth.label, bench::Summarize({kilobytes}), "KB");
    }
    return 0;
}
