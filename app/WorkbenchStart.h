// What each start mode does in the running executable. The entry's thread only.
#pragma once

#include <windows.h>

namespace app {

// True when the executable carries string-table block 201: only published copies do.
bool CarriesPublishedScript();

// Writes the product version as "LastestVersion" of section "Update" into "update.ini"
// of the folder above the executable's (the path is left as "<exe folder>..\update.ini").
// Starts nothing else; a failed write is not reported.
void WriteUpdateInfo();

// Starts the updater, COM and the hotkey atoms, shows the main window modally on this
// thread and tears COM down again when it has closed.
void RunWorkbench(HINSTANCE instance);

}  // namespace app
