// How the entry names of zip archives (skins, published packages) and archive paths compare: letters without regard to case,
// '\' the same as '/'. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace base {

// The comparison key of a name: separators turned into '/', letters upper-cased by the
// system's locale-independent table. Two names match when their keys are equal.
std::wstring FoldZipName(std::wstring_view name);

// An entry name as stored: UTF-8 when the entry's flag bit 11 is set, otherwise the
// system's ANSI code page.
std::wstring DecodeZipName(std::string_view raw, bool utf8Flag);

}  // namespace base
