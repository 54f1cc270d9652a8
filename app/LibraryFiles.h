// The disk side of the script library's file operations: new folder, renames, deletes,
// and the breakpoint caches that follow the scripts. No window: each operation returns
// a FileOpResult that the main window turns into its message (MessageForResult).
// Nothing is created, moved or deleted outside the library root. UI thread only (the
// caches are edited while no editor of that script is open).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "app/FileErrors.h"

namespace app {

// The shown name and the name on disk of the folder row that stands for the library
// root; no folder may take it.
inline constexpr wchar_t kUncategorisedFolderName[] = L"未分类";
// The name a new folder row starts with.
inline constexpr wchar_t kNewFolderName[] = L"新建文件夹";
// The file name no script may be renamed to (exact, letter case included).
inline constexpr wchar_t kReservedScriptFileName[] = L"newemptyscript.js";
// Every full path the library's operations make stays shorter than this: the plain
// Windows calls (and with them ini files, breakpoint caches and the editor) fail on
// longer paths.
inline constexpr size_t kPathLimit = 260;

class LibraryFiles {
public:
    // The cache file of a cache key (a script path with '/' separators).
    using CachePathFunction = std::function<std::wstring(const std::wstring& cacheKey)>;

    // `root`: the library folder, full path with '\' separators (a trailing '\' is
    // dropped). `cachePathOf`: base::GetBreakPointCachePath unless a test keeps its
    // caches elsewhere.
    explicit LibraryFiles(std::wstring root, CachePathFunction cachePathOf = nullptr);

    const std::wstring& Root() const { return root_; }

    // Creates the library folder when it is missing (its parent must exist); true when
    // it exists afterwards.
    bool CreateRootIfMissing() const;
    // CreateRootIfMissing, then NotWritable (naming the root) when the root is no folder
    // afterwards or lies on a read-only volume (a write-protected medium); Done otherwise.
    // A folder that only refuses this user is found by the first write instead.
    FileOpResult PrepareRoot() const;

    // Creates root\name. UncategorisedName for "未分类", InvalidName for a name that is
    // no valid file name, NameTooLong for a path of kPathLimit characters or more,
    // NotWritable (naming the root) when the library cannot be written, CreateFailed
    // when Windows refuses for another reason (the folder exists ...).
    FileOpResult CreateFolder(const std::wstring& name) const;

    // Renames a folder of the library (not the root) to `newName` beside it with
    // MoveFileExW(MOVEFILE_COPY_ALLOWED): an existing target is never replaced. After
    // the move the caches of the files directly in it (names not beginning with '_')
    // follow their new paths. UncategorisedName for "未分类" (the name of the root's
    // row); NameTooLong when the new path of the folder, or of anything in it, would
    // reach kPathLimit characters.
    FileOpResult RenameFolder(const std::wstring& folderPath, const std::wstring& newName) const;

    // Renames a script to `newName` (a whole file name with extension) in its folder,
    // as RenameFolder moves. ReservedName for "newemptyscript.js" (checked first).
    // NameTooLong when the new path of the script, its ini file or anything in its
    // resource folder would reach kPathLimit characters. Then its cache follows, and its
    // ini file (same name, ".ini") and its resource folder ("_" + name without
    // extension) take the new name too, unless a file or folder of the new name is in
    // the way: they then keep their names and the result is CompanionsKept. The same
    // name again is Done without touching anything.
    FileOpResult RenameScript(const std::wstring& scriptPath, const std::wstring& newName) const;

    // Deletes a script file and its breakpoint cache; its ini file and "_" folder stay.
    // Failures are ignored. A path outside the library is left alone.
    void DeleteScriptFile(const std::wstring& scriptPath) const;

    // Deletes a folder of the library with everything in it, depth first, each file by
    // DeleteScriptFile (so every file's cache goes too). Links and junctions are never
    // followed: a linked folder loses only its link. What cannot be deleted stays.
    // False, deleting nothing, for the root itself and for paths outside the library.
    bool DeleteScriptDir(const std::wstring& folderPath) const;

    // Carries a renamed script's cache along: the cache of oldPath's key is rewritten
    // so that its "ScriptName" entries equal to the old key name the new one, then
    // moved to the cache name of newPath's key, replacing a stale cache there. Without
    // a cache of the old path, a stale cache of the new one is deleted. A cache that
    // does not parse is moved unchanged. Failures are ignored.
    void MoveBreakPointCache(const std::wstring& oldPath, const std::wstring& newPath) const;

    // A script path's cache key: every '\' turned into '/'.
    static std::wstring CacheKey(const std::wstring& scriptPath);

private:
    std::wstring CachePathOf(const std::wstring& scriptPath) const;
    bool IsInside(const std::wstring& path) const;
    // Inside the library and not the root itself.
    bool IsBelowRoot(const std::wstring& path) const;
    // The caches of the files directly in a renamed folder (not "_" names).
    void MoveFolderCaches(const std::wstring& oldFolder, const std::wstring& newFolder) const;

    std::wstring root_;
    CachePathFunction cachePathOf_;
};

}  // namespace app
