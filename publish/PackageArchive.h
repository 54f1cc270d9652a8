// The package archive of a published script: a folder zipped with its own name as the
// first entry ("Package/"), and unpacked again below a working folder. Paths are wide
// and may be longer than MAX_PATH. Nothing is shown; safe on any thread.
#pragma once

#include <string>

namespace publish {

// Creates (replacing) the archive: a folder entry named after the folder's last
// component, then everything beneath it depth first in file-system order, names with
// '/' and relative to the folder's parent, deflated at level 9, each entry with its
// last-write time (local, MS-DOS form) and file attributes. Names the ANSI code page
// cannot hold are stored as UTF-8 with the UTF-8 flag. Links inside the folder are left
// out. False when an entry could not be added; the archive then holds those before it.
bool ZipDir(const std::wstring& folder, const std::wstring& archivePath);

// Writes every entry below `targetFolder` (created if missing), replacing files of the
// same name, each file with the entry's time as its three times. False, with nothing
// written, when any name would leave the folder (see IsSafeEntryName); false on a
// damaged archive or entry (CRC error included), whose half-written file is removed.
bool UnzipToDir(const std::wstring& archivePath, const std::wstring& targetFolder);

}  // namespace publish
