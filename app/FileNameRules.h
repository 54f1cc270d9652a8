// Rules for a name the user types for a file or folder of the script library (rename,
// new folder, the new-script name dialog), and the check that a path stays inside the
// library. Pure string work; touches no file system. Safe on any thread.
#pragma once
#include <string>
#include <string_view>

namespace app {

// The refusal every invalid typed name gets.
inline constexpr wchar_t kInvalidFileNameText[] = L"文件名包含非法字符";

// True when `name` can be one file name of its own in a folder: not empty; none of
// \ / : * ? " < > | nor a control character (below U+0020); not "." or ".."; no
// trailing '.' or blank; and not a device name (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9 in any letter case, alone or before an extension such as "con.js" or
// "nul.tar.gz").
bool IsValidFileName(std::wstring_view name);

// True when `path` is `root` itself or lies below it, judged on the text after turning
// '/' into '\', dropping "." parts and resolving ".." parts; ASCII letter case is
// ignored, as the file system does. A ".." that climbs out of `root` makes it false.
bool IsPathInsideLibrary(const std::wstring& root, const std::wstring& path);

}  // namespace app
