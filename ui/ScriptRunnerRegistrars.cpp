// The standard natives followed by the script window class.
#include "ui/ScriptRunnerRegistrars.h"

#include "natives/Registrars.h"
#include "ui/ScriptWindowBinding.h"

namespace ui {

std::vector<engine::Registrar> ScriptRunnerRegistrars() {
    std::vector<engine::Registrar> registrars = natives::StandardRegistrars();
    registrars.push_back(RegisterScriptWindowClass);
    return registrars;
}

}  // namespace ui
