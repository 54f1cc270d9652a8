// One engine with the standard natives kept for several runs, so that globals a run
// sets (window handles, records) are there for the next. Test thread only.
#pragma once
#include <string>

#include "engine/ScriptEngine.h"
#include "natives/Registrars.h"
#include "tests/engine/ScriptHarness.h"

namespace tests {

class ScriptSession {
public:
    ScriptSession() : engine_(natives::StandardRegistrars()) { engine_.SetLogReceiver(&receiver_); }

    // Runs `source` and gives the run's result and what it logged.
    ScriptRun Run(const std::string& source) {
        receiver_.texts.clear();
        const engine::RunResult result = engine_.Run("C:/t/window.js", source.c_str());
        return {result, receiver_.All()};
    }

    // The text of the value of a statement list (its last expression), or "error: "
    // and the error's name when it throws.
    std::string Eval(const std::string& statements) {
        return Run("try { log(String(eval(" + Quoted(statements) + "))); } catch (e) { log('error: ' + e.name); }")
            .log;
    }

    // Defines a global number variable.
    void Define(const std::string& name, double value) { Run("var " + name + " = " + std::to_string(value) + ";"); }

    engine::ScriptEngine& Engine() { return engine_; }

private:
    static std::string Quoted(const std::string& text) {
        std::string quoted = "'";
        for (char c : text) {
            if (c == '\\' || c == '\'') quoted += '\\';
            quoted += c;
        }
        return quoted + "'";
    }

    CapturingReceiver receiver_;
    engine::ScriptEngine engine_;
};

// A window or other handle as the number scripts see: its low 32 bits, unsigned.
inline double HandleNumber(const void* handle) {
    return static_cast<double>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)));
}

}  // namespace tests
