// The editor's breakpoints in their cache file (format: BreakPointCacheFile.h). The
// conversions are pure; the load and save read and write the file. UI thread only.
#pragma once
#include <string>
#include <string_view>

#include "editor/BreakPointMap.h"

namespace editor {

// The breakpoints a cache text (UTF-8) holds, every detail dropped: details belong to
// the debug run that gave them. A damaged text gives none.
BreakPointMap BreakPointMapFromCacheText(std::string_view utf8);

// The cache text of the map, its scripts in the map's order, each with its lines in
// ascending order and their details; scripts still to be named are left out.
std::string CacheTextOfBreakPointMap(const BreakPointMap& map);

// A cache holds a few short lines per breakpoint, and a script's breakpoints are few
// hundred at most: a larger file is damaged (or made to hurt) and is not read at all.
inline constexpr unsigned long long kLargestBreakPointCacheBytes = 4ull << 20;

// The breakpoints of the cache file; none when it is missing, damaged or larger than
// kLargestBreakPointCacheBytes.
BreakPointMap LoadBreakPointCache(const std::wstring& cacheFile);

// Writes the map's cache text to the cache file (kept in its encoding; a new file in the
// ANSI code page, or UTF-8 when a path needs it), making its folder first when it is
// missing. False when it could not be written.
bool SaveBreakPointCache(const BreakPointMap& map, const std::wstring& cacheFile);

}  // namespace editor
