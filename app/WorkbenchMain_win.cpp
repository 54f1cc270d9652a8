// Velquarin.exe: the program's entry. Decides the start mode once and does that job; the
// result is 0, or 1 after an error nothing else handled (see ProgramEntry.h).
#include <windows.h>

#include "app/ProgramEntry.h"
#include "app/PublishedStart.h"
#include "app/StartMode.h"
#include "app/WorkbenchStart.h"

namespace {

void RunStartMode(HINSTANCE instance, const wchar_t* commandLine) {
    switch (app::ChooseStartMode(commandLine, app::CarriesPublishedScript())) {
    case app::StartMode::UpdateInfo:
        app::WriteUpdateInfo();
        break;
    case app::StartMode::Published:
        app::RunPublishedScript(instance);
        break;
    case app::StartMode::Workbench:
        app::RunWorkbench(instance);
        break;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    const wchar_t* line = commandLine != nullptr ? commandLine : L"";
    return app::RunProgramEntry([instance, line] { RunStartMode(instance, line); });
}
