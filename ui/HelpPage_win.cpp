// The help page address of the running executable.
#include "base/Paths.h"
#include "ui/HelpPage.h"

namespace ui {

std::wstring HelpPageUrl() {
    return HelpPageUrlIn(base::GetModuleDirString());
}

}  // namespace ui
