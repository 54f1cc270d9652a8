// The first native table: message box, modules, sleep, log, streams, whole text
// files, commands, key names, the running script's folder and name, exit, and the
// out-parameter records.
#pragma once
#include "engine/ScriptEngine.h"

namespace natives {

void RegisterScriptGlobals(engine::ScriptEngine& engine, duk_context* ctx);

}  // namespace natives
