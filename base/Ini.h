// Ini file access: the ini beside each script and "app.ini" in the executable's
// folder. A missing key reads as empty text. Safe on any thread.
#pragma once

#include <string>

namespace base {

// The value of `key`, at most size - 1 characters (empty when size is 0).
std::wstring ReadIniString(const std::wstring& section, const std::wstring& key, const std::wstring& iniFile,
                           unsigned size);

// False when Windows could not write the file.
bool WriteIniString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                    const std::wstring& iniFile);

// The value from "app.ini" in the executable's folder, at most 199 characters.
std::wstring ReadAppIni(const std::wstring& section, const std::wstring& key);

// Writes key = value into section "HotKey" of "app.ini" in the executable's folder.
bool WriteAppIniHotKey(const std::wstring& key, const std::wstring& value);

// The file the two functions above use: "app.ini" in the executable's folder, unless a
// test moved it with SetAppIniPath.
std::wstring AppIniPath();

// For tests: points app.ini at `path` (a scratch file, so that test programs running side
// by side never share the one beside their executables); an empty path puts it back.
void SetAppIniPath(std::wstring path);

}  // namespace base
