// The script window class as scripts see it: the global constructor CVQWindow (layout
// file name, layout folder) with CenterWindow, ShowModal, ShowWindow, FindControl,
// OnClick and OnNotify.
#pragma once
#include "engine/ScriptEngine.h"

namespace natives {

// Installed after the native tables of natives::StandardRegistrars.
void RegisterScriptWindowClass(engine::ScriptEngine& engine, duk_context* ctx);

}  // namespace natives
