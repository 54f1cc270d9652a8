// The second native table: finding and inspecting windows, messages and window
// texts, the cursor and synthetic input, menus, screen metrics and the POINT record.
#pragma once
#include "engine/ScriptEngine.h"

namespace natives {

void RegisterWindowFunctions(engine::ScriptEngine& engine, duk_context* ctx);

}  // namespace natives
