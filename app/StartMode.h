// The job one start of the executable does, decided once, before anything else starts,
// from the command line and from whether the executable carries a published script.
// Pure; safe on any thread.
#pragma once

#include <string_view>

namespace app {

enum class StartMode {
    UpdateInfo,  // write the product version into "update.ini" and end
    Published,   // a published copy: run the script it carries
    Workbench,   // the script library and everything reached from it
};

// The command line that asks for the update information.
inline constexpr wchar_t kUpdateInfoCommand[] = L"GenerateUpdateIni";

// `commandLine` is the text a wide GUI entry gets (without the program's path). Only
// the exact text kUpdateInfoCommand (no blanks, same letter case) asks for the update
// information, also in a published copy; `carriesPublishedScript` decides the rest.
StartMode ChooseStartMode(std::wstring_view commandLine, bool carriesPublishedScript);

}  // namespace app
