// Which entry names of a package archive may be unpacked. Portable: no Windows headers.
// Pure functions, safe on any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace publish {

// True when the name stays below the folder it is unpacked into: relative ('/' or '\'
// between segments, none leading), no ':' (drive or stream), no zero character, and no
// segment that is empty or only dots and spaces (Windows reads "..", "..." and ". ." as
// a step up or drops them). A trailing separator marks a folder entry.
bool IsSafeEntryName(std::wstring_view name);

// The folder segments of a safe name, in order, and its file name (empty for a folder).
struct EntryPath {
    std::vector<std::wstring> folders;
    std::wstring fileName;
};
EntryPath SplitEntryName(std::wstring_view name);

}  // namespace publish
