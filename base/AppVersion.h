// The product version of the running executable and the start of the updater beside
// it. Safe on any thread.
#pragma once

#include <string>

namespace base {

// The product version (not the file version) from the executable's version resource
// as "major.minor.build.revision"; empty when there is none.
std::wstring GetProductVersionText();

// Starts "Update.exe" from the executable's folder, hidden, with the command line
// "cmd " + the product version, and does not wait for it. False when it did not start
// (for example when the program is missing); callers go on either way.
bool LaunchUpdater();

}  // namespace base
