// Copying and deleting folder trees. Failures are not reported: an entry that cannot be
// copied or deleted is skipped and the rest goes on. Links and junctions inside a tree
// are never followed, so neither function reaches files outside it. Safe on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace base {

// Creates `target` (its parent must exist) and copies the content of `source` into it,
// overwriting files of the same name and keeping the target's other files. A linked
// sub-folder is not copied. A missing source leaves an empty target. Empty arguments do
// nothing (they would stand for the current folder).
void CopyDir(const std::wstring& source, const std::wstring& target);

// Deletes `folder` with everything in it. A file that cannot be deleted (read-only, in
// use) stays with the folders that hold it. A linked folder, at the top or inside,
// loses only the link. A missing or empty folder name does nothing.
void DeleteDir(const std::wstring& folder);

// The same, with every file removed by `deleteFile` (given its full path) instead of
// DeleteFileW, so that a caller can remove what belongs to each file along with it.
using FileDeleter = std::function<void(const std::wstring& path)>;
void DeleteDir(const std::wstring& folder, const FileDeleter& deleteFile);

struct DirEntry {
    std::wstring name;
    unsigned long attributes;  // FILE_ATTRIBUTE_...
};

// The entries of `folder` (with or without a trailing '') except "." and "..", in
// file-system order; nothing when it cannot be listed or the name is empty.
std::optional<std::vector<DirEntry>> ListDirEntries(const std::wstring& folder);

}  // namespace base
