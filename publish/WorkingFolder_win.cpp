// The working folder: the application-data folder, the GUID-named folder with its lock
// file, the package written and unpacked into it, and the removal of what earlier starts
// left.
#include "publish/WorkingFolder_win.h"

#include <objbase.h>
#include <shlobj.h>

#include <utility>
#include <vector>

#include "base/DirTree.h"
#include "publish/ExeResources_win.h"
#include "publish/LoaderPaths.h"
#include "publish/PackageArchive.h"

namespace publish {
namespace {

// A folder that exists afterwards: made now, or there before (as a folder).
bool EnsureFolder(const std::wstring& path) {
    if (CreateDirectoryW(path.c_str(), nullptr)) return true;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<GuidFields> NewGuid() {
    GUID guid{};
    if (FAILED(CoCreateGuid(&guid))) return std::nullopt;
    GuidFields fields;
    fields.data1 = guid.Data1;
    fields.data2 = guid.Data2;
    fields.data3 = guid.Data3;
    for (std::size_t i = 0; i < fields.data4.size(); ++i) fields.data4[i] = guid.Data4[i];
    return fields;
}

std::wstring WorkingFoldersParent(const std::wstring& appDataFolder) {
    return appDataFolder + L"\\" + kWorkingFoldersName;
}

std::wstring LockPathOf(const std::wstring& folder) {
    return folder + kWorkingFolderLockSuffix;
}

// The holder reads and lets others read; an open that shares nothing therefore fails
// while the holder lives, and only then.
base::ScopedFileHandle CreateHeldLock(const std::wstring& path) {
    return base::ScopedFileHandle(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
}

base::ScopedFileHandle TakeUnheldLock(const std::wstring& path) {
    return base::ScopedFileHandle(
        CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The folder goes while the lock is held, so that no other start works on it at the
// same time; the lock file goes after it, or stays to mark what is left.
void RemoveFolderThenLock(const std::wstring& folder, base::ScopedFileHandle lock) {
    base::DeleteDir(folder, base::DeleteFileClearingReadOnly);
    const bool gone = GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES;
    { const base::ScopedFileHandle released(std::move(lock)); }
    if (gone) DeleteFileW(LockPathOf(folder).c_str());
}

// The folder named by a lock file's name; empty for any other name.
std::wstring FolderNameOfLock(const std::wstring& name) {
    const std::wstring suffix = kWorkingFolderLockSuffix;
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::wstring folder = name.substr(0, name.size() - suffix.size());
    return IsWorkingFolderName(folder) ? folder : std::wstring();
}

}  // namespace

std::optional<std::wstring> UserAppDataFolder() {
    wchar_t path[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, FALSE) || path[0] == L'\0') return std::nullopt;
    return std::wstring(path);
}

WorkingFolder::WorkingFolder(std::wstring path, base::ScopedFileHandle lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}

WorkingFolder::WorkingFolder(WorkingFolder&& other) noexcept
    : path_(std::exchange(other.path_, std::wstring())), lock_(std::move(other.lock_)) {}

void WorkingFolder::Remove() {
    if (path_.empty()) return;
    RemoveFolderThenLock(std::exchange(path_, std::wstring()), std::move(lock_));
}

// The lock comes first: a later start never sees the folder without it. Both must be
// new: a GUID names exactly one start of one executable.
std::optional<WorkingFolder> CreateWorkingFolder(const std::wstring& appDataFolder) {
    const std::wstring parent = WorkingFoldersParent(appDataFolder);
    if (appDataFolder.empty() || !EnsureFolder(parent)) return std::nullopt;
    const std::optional<GuidFields> guid = NewGuid();
    if (!guid) return std::nullopt;
    const std::wstring folder = parent + L"\\" + WorkingFolderName(*guid);
    base::ScopedFileHandle lock = CreateHeldLock(LockPathOf(folder));
    if (!lock.IsValid()) return std::nullopt;
    if (!CreateDirectoryW(folder.c_str(), nullptr)) {
        RemoveFolderThenLock(folder, std::move(lock));
        return std::nullopt;
    }
    return WorkingFolder(folder, std::move(lock));
}

void RemoveLeftoverWorkingFolders(const std::wstring& appDataFolder) {
    const std::wstring parent = WorkingFoldersParent(appDataFolder);
    for (const base::DirEntry& entry : base::ListDirEntries(parent).value_or(std::vector<base::DirEntry>{})) {
        const std::wstring folderName = FolderNameOfLock(entry.name);
        if (folderName.empty() || (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        base::ScopedFileHandle lock = TakeUnheldLock(parent + L"\\" + entry.name);
        if (lock.IsValid()) RemoveFolderThenLock(parent + L"\\" + folderName, std::move(lock));
    }
}

bool UnpackPackage(HMODULE module, const std::wstring& workingFolder) {
    const std::wstring archive = workingFolder + L"\\" + kPackageTempName;
    if (!SaveRcDataResource(module, archive)) return false;
    const bool unpacked = UnzipToDir(archive, workingFolder);
    const bool deleted = DeleteFileW(archive.c_str()) != FALSE;
    return unpacked && deleted;
}

}  // namespace publish
