// The standard natives followed by the script window class.
#include "natives/ScriptRunnerRegistrars.h"

#include "natives/Registrars.h"
#include "natives/ScriptWindowBinding.h"

namespace natives {

std::vector<engine::Registrar> ScriptRunnerRegistrars() {
    std::vector<engine::Registrar> registrars = natives::StandardRegistrars();
    registrars.push_back(RegisterScriptWindowClass);
    return registrars;
}

}  // namespace natives
