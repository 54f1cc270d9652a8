// The order in which the native tables are installed.
#include "natives/Registrars.h"

#include "natives/ScriptGlobals.h"

namespace natives {

std::vector<engine::Registrar> StandardRegistrars() {
    return {
        RegisterScriptGlobals,
    };
}

}  // namespace natives
