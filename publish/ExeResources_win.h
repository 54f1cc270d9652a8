// Writing a published executable's resources into a copy of the system's executable,
// and reading them back from a module. The writers work between the caller's
// BeginUpdateResourceW and EndUpdateResourceW and neither begin nor end the update;
// each returns false for a null update handle. Nothing is shown; safe on any thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace publish {

// Resource names and languages of a published executable.
inline constexpr WORD kProfileBlock = 201;     // profile text; its presence marks a published executable
inline constexpr WORD kPackageId = 202;        // RT_RCDATA: the package archive
inline constexpr WORD kScriptNameBlock = 203;  // script name
inline constexpr WORD kDirectModeBlock = 204;  // "true": run at once without the loader window
inline constexpr WORD kIconGroupId = 102;
inline constexpr WORD kStringLanguage = 0x0400;
inline constexpr WORD kIconLanguage = 2052;

// `text` as string 1 of string block `block`. False also for texts over 65,535 units.
bool UpdateStringResource(HANDLE update, std::wstring_view text, WORD block);

// The whole file as RT_RCDATA kPackageId. False when it cannot be read in full.
bool UpdateRcDataResource(HANDLE update, const std::wstring& path);

// The icon file as group kIconGroupId and images 1..n. The file is checked first (type
// 1, every image inside the file); a damaged file writes nothing.
bool UpdateIconResource(HANDLE update, const std::wstring& iconPath);

// String 1 of the module's string block; empty when the block is absent or damaged.
std::wstring LoadStringResource(HMODULE module, WORD block);

// Whether the module carries that string block at all (an empty text counts).
bool HasStringResource(HMODULE module, WORD block);

// Writes the package resource to a new file (replacing one). False, with no file left
// behind, when the resource is absent or the file cannot be written in full.
bool SaveRcDataResource(HMODULE module, const std::wstring& path);

}  // namespace publish
