// The script library's file operations on disk.
#include "app/LibraryFiles.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "app/FileNameRules.h"
#include "base/DirTree.h"
#include "base/PathParts.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "editor/BreakPointCacheFile.h"

namespace app {
namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder of a path without its last separator ("" for a bare name).
std::wstring ParentOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L'\\');
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

// A rename inside the library: never replaces an existing target; a move to another
// volume copies.
FileOpResult MovePath(const std::wstring& from, const std::wstring& to) {
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED))
        return {FileOpStatus::MoveFailed, ErrnoFromWin32Error(GetLastError()), {}};
    return {FileOpStatus::Done, 0, to};
}

// Moves a script's companion (ini file, "_" folder) along unless its name stays. False
// when it exists but could not move (a file or folder of the new name is in the way).
bool MoveCompanion(const std::wstring& from, const std::wstring& to) {
    if (from == to || !Exists(from)) return true;
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_COPY_ALLOWED) != FALSE;
}

// True when the volume holding `path` says it is read-only (write-protected media);
// false also when Windows cannot tell.
bool IsOnReadOnlyVolume(const std::wstring& path) {
    wchar_t volume[MAX_PATH] = {};
    DWORD flags = 0;
    if (!GetVolumePathNameW(path.c_str(), volume, MAX_PATH)) return false;
    if (!GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)) return false;
    return (flags & FILE_READ_ONLY_VOLUME) != 0;
}

std::wstring ResourceFolderOf(const std::wstring& scriptPath) {
    return base::GetFileDir(scriptPath) + L"_" + base::GetFileBaseName(scriptPath);
}

// The characters the longest path below `folder` adds to the folder's own path
// ("\sub\name"); 0 for a file, an empty folder or a missing path. Links are not followed.
size_t DeepestTail(const std::wstring& folder) {
    const auto entries = base::ListDirEntries(folder);
    if (!entries) return 0;
    size_t deepest = 0;
    for (const base::DirEntry& entry : *entries) {
        size_t tail = 1 + entry.name.size();
        const bool descend = (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                             (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
        if (descend) tail += DeepestTail(folder + L"\\" + entry.name);
        deepest = std::max(deepest, tail);
    }
    return deepest;
}

// True when moving `from` to `to` makes a path of kPathLimit characters or more: `to`
// itself or what `from` holds, under its new name.
bool MakesTooLongPath(const std::wstring& from, const std::wstring& to) {
    return to.size() + DeepestTail(from) >= kPathLimit;
}

// The same for a script and the companions that take its new name.
bool ScriptRenameMakesTooLongPath(const std::wstring& scriptPath, const std::wstring& newPath) {
    return MakesTooLongPath(scriptPath, newPath) ||
           MakesTooLongPath(base::GetIniPathString(scriptPath), base::GetIniPathString(newPath)) ||
           MakesTooLongPath(ResourceFolderOf(scriptPath), ResourceFolderOf(newPath));
}

}  // namespace

LibraryFiles::LibraryFiles(std::wstring root, CachePathFunction cachePathOf)
    : root_(std::move(root)), cachePathOf_(std::move(cachePathOf)) {
    while (!root_.empty() && root_.back() == L'\\') root_.pop_back();
    if (!cachePathOf_) cachePathOf_ = base::GetBreakPointCachePath;
}

std::wstring LibraryFiles::CacheKey(const std::wstring& scriptPath) {
    std::wstring key = scriptPath;
    for (wchar_t& ch : key)
        if (ch == L'\\') ch = L'/';
    return key;
}

std::wstring LibraryFiles::CachePathOf(const std::wstring& scriptPath) const {
    return cachePathOf_(CacheKey(scriptPath));
}

bool LibraryFiles::IsInside(const std::wstring& path) const { return IsPathInsideLibrary(root_, path); }

bool LibraryFiles::IsBelowRoot(const std::wstring& path) const {
    return IsInside(path) && !IsPathInsideLibrary(path, root_);
}

bool LibraryFiles::CreateRootIfMissing() const {
    CreateDirectoryW(root_.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesW(root_.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileOpResult LibraryFiles::PrepareRoot() const {
    if (!CreateRootIfMissing() || IsOnReadOnlyVolume(root_)) return {FileOpStatus::NotWritable, 0, root_};
    return {FileOpStatus::Done, 0, root_};
}

FileOpResult LibraryFiles::CreateFolder(const std::wstring& name) const {
    if (name == kUncategorisedFolderName) return {FileOpStatus::UncategorisedName, 0, {}};
    if (!IsValidFileName(name)) return {FileOpStatus::InvalidName, 0, {}};
    const std::wstring path = root_ + L"\\" + name;
    if (path.size() >= kPathLimit) return {FileOpStatus::NameTooLong, 0, {}};
    if (!CreateDirectoryW(path.c_str(), nullptr)) {
        if (IsNotWritableError(GetLastError())) return {FileOpStatus::NotWritable, 0, root_};
        return {FileOpStatus::CreateFailed, 0, {}};
    }
    return {FileOpStatus::Done, 0, path};
}

FileOpResult LibraryFiles::RenameFolder(const std::wstring& folderPath, const std::wstring& newName) const {
    if (newName == kUncategorisedFolderName) return {FileOpStatus::UncategorisedName, 0, {}};
    if (!IsValidFileName(newName)) return {FileOpStatus::InvalidName, 0, {}};
    if (!IsBelowRoot(folderPath)) return {FileOpStatus::OutsideLibrary, 0, {}};
    const std::wstring newPath = ParentOf(folderPath) + L"\\" + newName;
    if (newPath == folderPath) return {FileOpStatus::Done, 0, newPath};
    if (MakesTooLongPath(folderPath, newPath)) return {FileOpStatus::NameTooLong, 0, {}};
    FileOpResult result = MovePath(folderPath, newPath);
    if (result.Succeeded()) MoveFolderCaches(folderPath, newPath);
    return result;
}

void LibraryFiles::MoveFolderCaches(const std::wstring& oldFolder, const std::wstring& newFolder) const {
    const auto entries = base::ListDirEntries(newFolder);
    if (!entries) return;
    for (const base::DirEntry& entry : *entries) {
        if ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || entry.name[0] == L'_') continue;
        MoveBreakPointCache(oldFolder + L"\\" + entry.name, newFolder + L"\\" + entry.name);
    }
}

FileOpResult LibraryFiles::RenameScript(const std::wstring& scriptPath, const std::wstring& newName) const {
    if (newName == kReservedScriptFileName) return {FileOpStatus::ReservedName, 0, {}};
    if (!IsValidFileName(newName)) return {FileOpStatus::InvalidName, 0, {}};
    if (!IsBelowRoot(scriptPath)) return {FileOpStatus::OutsideLibrary, 0, {}};
    const std::wstring newPath = base::GetFileDir(scriptPath) + newName;
    if (newPath == scriptPath) return {FileOpStatus::Done, 0, newPath};
    if (ScriptRenameMakesTooLongPath(scriptPath, newPath)) return {FileOpStatus::NameTooLong, 0, {}};
    FileOpResult result = MovePath(scriptPath, newPath);
    if (!result.Succeeded()) return result;
    MoveBreakPointCache(scriptPath, newPath);
    const bool iniMoved = MoveCompanion(base::GetIniPathString(scriptPath), base::GetIniPathString(newPath));
    const bool resourcesMoved = MoveCompanion(ResourceFolderOf(scriptPath), ResourceFolderOf(newPath));
    if (!iniMoved || !resourcesMoved) result.status = FileOpStatus::CompanionsKept;
    return result;
}

void LibraryFiles::DeleteScriptFile(const std::wstring& scriptPath) const {
    if (!IsBelowRoot(scriptPath)) return;
    DeleteFileW(scriptPath.c_str());
    DeleteFileW(CachePathOf(scriptPath).c_str());
}

bool LibraryFiles::DeleteScriptDir(const std::wstring& folderPath) const {
    if (!IsBelowRoot(folderPath)) return false;
    base::DeleteDir(folderPath, [this](const std::wstring& path) { DeleteScriptFile(path); });
    return true;
}

void LibraryFiles::MoveBreakPointCache(const std::wstring& oldPath, const std::wstring& newPath) const {
    const std::wstring oldCache = CachePathOf(oldPath);
    const std::wstring newCache = CachePathOf(newPath);
    if (oldCache == newCache) return;
    const auto text = base::ReadTextFile(oldCache);
    if (!text) {
        DeleteFileW(newCache.c_str());  // a stale cache must not lend its breakpoints to the script
        return;
    }
    const std::string utf8 = base::WStringToUtf8(*text);
    const auto renamed = editor::RenameScriptInCache(utf8, base::WStringToUtf8(CacheKey(oldPath)),
                                                     base::WStringToUtf8(CacheKey(newPath)));
    if (renamed && *renamed != utf8) base::WriteTextFile(oldCache, base::Utf8ToWString(*renamed));
    MoveFileExW(oldCache.c_str(), newCache.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
}

}  // namespace app
