// The start of a published executable: its package is unpacked into a new working
// folder below the user's application-data folder, and its script runs either at once
// without a window (the direct mode) or from the loader window, each time its Run button
// is clicked. The working folder is removed when the run (direct mode) or the window has
// ended; what a program the script started still holds open stays, and the next start
// of any published executable removes it (publish/WorkingFolder_win.h). Runs on the
// entry's thread and returns when the script (direct mode) or the window is done.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "app/RunWorker.h"

namespace app {

struct PublishedStartOptions {
    HMODULE module = nullptr;    // carries the script's resources (null: the executable)
    std::wstring appDataFolder;  // holds "Velquarin" (empty: the user's application-data folder)
    std::size_t runStackBytes = kRunThreadStackBytes;
};

// Failures are reported in a message box and end the start, with the working folder
// removed: no application-data or working folder, a package that cannot be written or
// unpacked, a window layout that cannot be built. When a run ignores the stop that
// closing the window sends for the whole bounded wait, the folder is removed and the
// process ends at once, without tearing anything down under the running script.
void RunPublishedScript(const PublishedStartOptions& options);

// The program entry's form: the executable's own resources and the user's folder, with
// `instance` given to the window toolkit.
void RunPublishedScript(HINSTANCE instance);

}  // namespace app
