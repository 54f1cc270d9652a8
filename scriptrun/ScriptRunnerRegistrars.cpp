// The standard natives followed by the script window class.
#include "scriptrun/ScriptRunnerRegistrars.h"

#include "natives/Registrars.h"
#include "natives/ScriptWindowBinding.h"

namespace scriptrun {

std::vector<engine::Registrar> ScriptRunnerRegistrars() {
    std::vector<engine::Registrar> registrars = natives::StandardRegistrars();
    registrars.push_back(natives::RegisterScriptWindowClass);
    return registrars;
}

}  // namespace scriptrun
