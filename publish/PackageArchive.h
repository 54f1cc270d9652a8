// The package archive of a published script: a folder zipped with its own name as the
// first entry ("Package/"), and unpacked again below a working folder. Paths are wide
// and may be longer than MAX_PATH. Nothing is shown; safe on any thread.
#pragma once

#include <cstdint>
#include <string>

namespace publish {

// The most a package may hold, far beyond what a publisher makes: unpacking more would
// fill the disk or keep a start busy for minutes.
inline constexpr std::uint64_t kMaxPackageEntries = 20000;
inline constexpr std::uint64_t kMaxPackageBytes = std::uint64_t{2} << 30;  // unpacked, all entries together

// Creates (replacing) the archive: a folder entry named after the folder's last
// component, then everything beneath it depth first in file-system order, names with
// '/' and relative to the folder's parent, deflated at level 9, each entry with its
// last-write time (local, MS-DOS form; a time before 1980 or after 2107 as the nearest
// end of that range) and file attributes. Names the ANSI code page
// cannot hold are stored as UTF-8 with the UTF-8 flag. Links inside the folder are left
// out. False when an entry could not be added; the archive then holds those before it.
bool ZipDir(const std::wstring& folder, const std::wstring& archivePath);

// Writes every entry below `targetFolder` (created if missing), replacing files of the
// same name, each file with the entry's time as its three times. False, with nothing
// written, when any name would leave the folder (see IsSafeEntryName) or the archive
// holds more than kMaxPackageEntries entries or kMaxPackageBytes unpacked (as its
// directory says; no entry yields more than it says); false on a damaged archive or
// entry (CRC error included), whose half-written file is removed.
bool UnzipToDir(const std::wstring& archivePath, const std::wstring& targetFolder);

}  // namespace publish
