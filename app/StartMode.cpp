// The choice of the start mode.
#include "app/StartMode.h"

namespace app {

StartMode ChooseStartMode(std::wstring_view commandLine, bool carriesPublishedScript) {
    if (commandLine == kUpdateInfoCommand) return StartMode::UpdateInfo;
    return carriesPublishedScript ? StartMode::Published : StartMode::Workbench;
}

}  // namespace app
