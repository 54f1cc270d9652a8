// Copying and deleting folder trees. An entry that cannot be copied or deleted is
// skipped and the rest goes on; a copy says afterwards whether anything was skipped.
// Links and junctions inside a tree are never followed, so neither function reaches
// files outside it. Safe on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace base {

// Creates `target` (its parent must exist) and copies the content of `source` into it,
// overwriting files of the same name and keeping the target's other files. A linked
// sub-folder is not copied. A missing source leaves an empty target. False when the
// target could not be made, the source exists but could not be listed, or any file or
// sub-folder failed to copy (one held open by another program, say). Empty arguments do
// nothing and give false (they would stand for the current folder).
bool CopyDir(const std::wstring& source, const std::wstring& target);

// Deletes `folder` with everything in it. A file that cannot be deleted (read-only, in
// use) stays with the folders that hold it. A linked folder, at the top or inside,
// loses only the link. A missing or empty folder name does nothing.
void DeleteDir(const std::wstring& folder);

// The same, with every file removed by `deleteFile` (given its full path) instead of
// DeleteFileW, so that a caller can remove what belongs to each file along with it.
using FileDeleter = std::function<void(const std::wstring& path)>;
void DeleteDir(const std::wstring& folder, const FileDeleter& deleteFile);

// Deletes a file even when it is read-only, by clearing that attribute first: for trees
// the product made itself, whose read-only files are copies of read-only sources and no
// reason to keep them. False when the file is still there (in use, say).
bool DeleteFileClearingReadOnly(const std::wstring& path);

struct DirEntry {
    std::wstring name;
    unsigned long attributes;  // FILE_ATTRIBUTE_...
};

// The entries of `folder` (with or without a trailing '') except "." and "..", in
// file-system order; nothing when it cannot be listed or the name is empty.
std::optional<std::vector<DirEntry>> ListDirEntries(const std::wstring& folder);

}  // namespace base
