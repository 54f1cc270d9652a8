// Copying and deleting folder trees. Failures are not reported: an entry that cannot be
// copied or deleted is skipped and the rest goes on. Links and junctions inside a tree
// are never followed, so neither function reaches files outside it. Safe on any thread.
#pragma once

#include <string>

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

}  // namespace base
