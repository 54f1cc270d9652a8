// One run of a script as every runner of the program makes it, in an engine the runner
// created: optional statements of the runner's own, the prelude, then the script, all in
// the engine's one context. Engine thread only.
#pragma once

#include <string>

#include "engine/ScriptEngine.h"

namespace app {

// Runs `preamble` (UTF-8; skipped when empty) under an empty origin, the prelude under
// `scriptPath` + "common", and `script` under `scriptPath`, each whatever the one before
// did. Returns the error report of the last part that failed; empty when none failed.
// The engine's log receiver is borrowed for the run and cleared afterwards.
std::string RunPreludeAndScript(engine::ScriptEngine& engine, const std::wstring& scriptPath,
                                const std::wstring& script, const std::string& preamble = std::string());

}  // namespace app
