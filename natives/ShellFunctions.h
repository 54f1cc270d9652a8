// The shell native: special folder paths.
#pragma once
#include "engine/ScriptEngine.h"

namespace natives {

// Installs SHGetSpecialFolderPath (window, OutString record, CSIDL, create): the
// folder's path becomes the record's text (empty when the call fails); gives success.
void RegisterShellFunctions(engine::ScriptEngine& engine, duk_context* ctx);

}  // namespace natives
