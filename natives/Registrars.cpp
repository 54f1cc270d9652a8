// The order in which the native tables are installed.
#include "natives/Registrars.h"

#include "natives/ProcessFunctions.h"
#include "natives/ScriptGlobals.h"
#include "natives/ShellFunctions.h"
#include "natives/WindowFunctions.h"

namespace natives {

std::vector<engine::Registrar> StandardRegistrars() {
    return {
        RegisterScriptGlobals,
        RegisterWindowFunctions,
        RegisterProcessFunctions,
        RegisterShellFunctions,
    };
}

}  // namespace natives
