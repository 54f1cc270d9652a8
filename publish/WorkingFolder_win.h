// The working folder of a published executable on the disk: made below the user's
// application-data folder when the executable starts, filled with its package, and
// removed by the caller when the script is done with it. Nothing is shown; safe on any
// thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace publish {

// The user's application-data folder (roaming), without trailing '\'; nothing when
// Windows cannot give it.
std::optional<std::wstring> UserAppDataFolder();

// Creates appDataFolder\Velquarin when it is missing and a new folder named after a
// new GUID inside it (see WorkingFolderName), and returns that folder's path. Nothing
// when no GUID can be made or either folder cannot be created.
std::optional<std::wstring> CreateWorkingFolder(const std::wstring& appDataFolder);

// Writes the module's package resource to workingFolder\tmp.zip, unpacks it into the
// working folder and deletes tmp.zip again. False when the package is missing, cannot be
// written, or does not unpack in full (a damaged archive, a name leaving the folder).
bool UnpackPackage(HMODULE module, const std::wstring& workingFolder);

}  // namespace publish
