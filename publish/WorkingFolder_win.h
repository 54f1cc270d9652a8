// The working folder of a published executable on the disk: made below the user's
// application-data folder when the executable starts, filled with its package, and
// removed when the script is done with it. Beside each folder lies a lock file that its
// start holds open while the folder is in use, so that a later start can tell the
// folders an earlier start left (a file still held open by a program the script
// started, a process that was ended) from those of starts that still run. Nothing is
// shown; safe on any thread.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/ScopedHandle_win.h"

namespace publish {

// The user's application-data folder (roaming), without trailing '\'; nothing when
// Windows cannot give it.
std::optional<std::wstring> UserAppDataFolder();

// A working folder in use by this process, its lock file held. Move-only.
class WorkingFolder {
public:
    WorkingFolder(std::wstring path, base::ScopedFileHandle lock);
    WorkingFolder(WorkingFolder&& other) noexcept;
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { Remove(); }  // for the ways out that skip the explicit Remove

    // The folder's path, without trailing '\'.
    const std::wstring& Path() const { return path_; }

    // Deletes the folder with everything in it (read-only files too) and then its lock
    // file. What cannot be deleted yet stays, with the lock file let go, for a later
    // start's RemoveLeftoverWorkingFolders. The first call does the work.
    void Remove();

private:
    std::wstring path_;  // empty once removed
    base::ScopedFileHandle lock_;
};

// Creates appDataFolder\Velquarin when it is missing, and in it the lock file and a new
// folder, both named after a new GUID (see WorkingFolderName). Nothing when no GUID can
// be made or the lock file or either folder cannot be created.
std::optional<WorkingFolder> CreateWorkingFolder(const std::wstring& appDataFolder);

// Removes what earlier starts left below appDataFolder\Velquarin: each working folder
// whose lock file no running start holds, and that lock file once the folder is gone. A
// folder without its lock file (one being made, or one of an older version of the
// program, which may still run) and every other name are left alone.
void RemoveLeftoverWorkingFolders(const std::wstring& appDataFolder);

// Writes the module's package resource to workingFolder\tmp.zip, unpacks it into the
// working folder and deletes tmp.zip again. False when the package is missing, cannot be
// written, or does not unpack in full (a damaged archive, a name leaving the folder, a
// package beyond the limits).
bool UnpackPackage(HMODULE module, const std::wstring& workingFolder);

}  // namespace publish
