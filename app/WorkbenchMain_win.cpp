// Velquarin.exe: the program's entry. Decides the start mode once and does that job; the
// result is 0 on every path.
#include <windows.h>

#include "app/PublishedStart.h"
#include "app/StartMode.h"
#include "app/WorkbenchStart.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    switch (app::ChooseStartMode(commandLine != nullptr ? commandLine : L"", app::CarriesPublishedScript())) {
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
    return 0;
}
