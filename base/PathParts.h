// Splitting file paths into drive, folder, name and extension, and the names derived
// from those parts. Pure string work on the text as given; touches no file system.
#pragma once

#include <string>
#include <string_view>

namespace base {

// Views into the path passed to SplitPath. Both '\' and '/' separate folders.
struct PathParts {
    std::wstring_view drive;  // "C:" when the second character is ':', else empty
    std::wstring_view dir;    // up to and including the last separator
    std::wstring_view name;   // the last part up to its last '.'
    std::wstring_view ext;    // from that '.' on, or empty
};

PathParts SplitPath(std::wstring_view path);

// Drive and folder, keeping the last separator; empty for a bare file name.
std::wstring GetFileDir(const std::wstring& path);

// The file name without folder and extension.
std::wstring GetFileBaseName(const std::wstring& path);

// The ini file beside a script: the path with its extension replaced by ".ini"
// (D:\s\a.b.js gives D:\s\a.b.ini; D:\s\run gives D:\s\run.ini).
std::wstring GetIniPathString(const std::wstring& path);

// True when the path's extension, lower-cased (ASCII) and followed by ';', occurs in
// `list` (a run such as ".js;.coffee;"). False when either argument is null or the
// path has no extension.
bool IsExtensionInList(const wchar_t* path, const wchar_t* list);

}  // namespace base
