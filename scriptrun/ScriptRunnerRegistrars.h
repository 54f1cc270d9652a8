// The native tables of an engine that runs scripts: the standard natives and then the
// script window class. Every script-running entry point uses this list.
#pragma once
#include <vector>

#include "engine/ScriptEngine.h"

namespace scriptrun {

std::vector<engine::Registrar> ScriptRunnerRegistrars();

}  // namespace scriptrun
