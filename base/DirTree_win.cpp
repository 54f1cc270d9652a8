// Recursive folder copy and delete through FindFirstFileW.
#include "base/DirTree.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <vector>

#include "base/ScopedHandle_win.h"

namespace base {
namespace {

// Exactly one backslash is appended unless one is already last; an empty name stays empty.
std::wstring WithTrailingSeparator(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\') folder.push_back(L'\\');
    return folder;
}

// Skipping these keeps a folder from listing or recursing into itself or its parent.
bool IsDotEntry(const wchar_t* name) { return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0; }

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// A symbolic link or junction: its content belongs to some other tree.
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// Nothing of that name, as opposed to something that cannot be reached.
bool IsMissing(const std::wstring& path) {
    // Only "not found" errors count as missing; access denied, say, means the entry exists but
    // cannot be reached.
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

// The listing is complete before the caller changes the folder.
std::optional<std::vector<DirEntry>> ListDirEntries(const std::wstring& folder) {
    if (folder.empty()) return std::nullopt;  // would list the current drive's root
    WIN32_FIND_DATAW found{};
    // "*.*" matches every name, dotless ones included; the handle is closed when the listing
    // returns.
    const ScopedFindHandle find(FindFirstFileW((WithTrailingSeparator(folder) + L"*.*").c_str(), &found));
    if (!find.IsValid()) return std::nullopt;
    std::vector<DirEntry> entries;
    // The first match comes from FindFirstFileW itself, so the do-while takes it before asking for
    // more.
    do {
        if (!IsDotEntry(found.cFileName)) entries.push_back({found.cFileName, found.dwFileAttributes});
    } while (FindNextFileW(find.Get(), &found));
    return entries;
}

bool CopyDir(const std::wstring& source, const std::wstring& target) {
    if (source.empty() || target.empty()) return false;
    const std::wstring from = WithTrailingSeparator(source);
    const std::wstring to = WithTrailingSeparator(target);
    // An existing target is reused and keeps its files.
    if (!CreateDirectoryW(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    const auto entries = ListDirEntries(from);
    if (!entries) return IsMissing(source);  // nothing to copy, unless it could not be listed
    bool copied = true;
    for (const DirEntry& entry : *entries) {
        if (!IsFolder(entry.attributes)) {
            // The call comes before "&& copied", so entries after a failure are still copied;
            // FALSE lets CopyFileW overwrite.
            copied = CopyFileW((from + entry.name).c_str(), (to + entry.name).c_str(), FALSE) && copied;
        } else if (!IsLink(entry.attributes)) {
            copied = CopyDir(from + entry.name, to + entry.name) && copied;
        }
    }
    return copied;
}

bool DeleteFileClearingReadOnly(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        const DWORD writable = attributes & ~FILE_ATTRIBUTE_READONLY;
        // Clearing read-only from a file with no other attribute leaves zero, which is given as
        // FILE_ATTRIBUTE_NORMAL instead.
        SetFileAttributesW(path.c_str(), writable != 0 ? writable : FILE_ATTRIBUTE_NORMAL);
    }
    return DeleteFileW(path.c_str()) != FALSE;
}

void DeleteDir(const std::wstring& folder) {
    // Failures are ignored, so a read-only or open file simply stays.
    DeleteDir(folder, [](const std::wstring& path) { DeleteFileW(path.c_str()); });
}

void DeleteDir(const std::wstring& folder, const FileDeleter& deleteFile) {
    if (folder.empty()) return;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    if (IsLink(attributes)) {
        RemoveDirectoryW(folder.c_str());  // removes the link, never what it points at
        return;
    }
    const std::wstring dir = WithTrailingSeparator(folder);
    const auto entries = ListDirEntries(dir);
    if (!entries) return;
    for (const DirEntry& entry : *entries) {
        const std::wstring path = dir + entry.name;
        // A linked sub-folder takes the recursive call, whose link check removes only the link.
        if (IsFolder(entry.attributes)) {
            DeleteDir(path, deleteFile);
        } else {
            deleteFile(path);
        }
    }
    // RemoveDirectoryW fails while anything is left inside, so a folder holding an undeletable
    // file stays, and so do its parents.
    RemoveDirectoryW(dir.c_str());
}

}  // namespace base
