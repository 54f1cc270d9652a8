// The native tables every runner's engine gets.
#pragma once
#include <vector>

#include "engine/ScriptEngine.h"

namespace natives {

// In registration order: script globals, window functions, process functions,
// shell functions (the script-window class is added by the window layer).
std::vector<engine::Registrar> StandardRegistrars();

}  // namespace natives
