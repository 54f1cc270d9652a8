// One run of a script as every runner of the program makes it (the run worker,
// run-script.exe, the debugger, a published executable), in an engine the runner
// created: optional statements of the runner's own, the prelude, then the script, all in
// the engine's one context. Engine thread only.
#pragma once

#include <string>

#include "engine/ScriptEngine.h"

namespace scriptrun {

// What a run leaves.
struct RunOutcome {
    bool failed = false;  // some part of the run failed
    std::string report;   // the error report of the last part that failed; empty when none did
};

// Runs `preamble` (UTF-8; skipped when empty) under an empty origin, the prelude under
// `scriptPath` + "common", and `script` (UTF-8) under `scriptPath`, each whatever the one
// before did. Everything the engine logs meanwhile still reaches the log receiver the
// runner set (none: dropped), which is in place again afterwards.
RunOutcome RunPreludeAndScript(engine::ScriptEngine& engine, const std::wstring& scriptPath, const std::string& script,
                               const std::string& preamble = std::string());

}  // namespace scriptrun
