// Ini file access: the ini beside each script and "app.ini" in the executable's
// folder. A missing key reads as empty text. Safe on any thread.
//
// The private-profile functions keep a file's own encoding: an ANSI file loses every
// character its code page lacks, a UTF-16 file that starts with its byte-order mark
// keeps all. So the files written here start as UTF-16, and an existing ANSI file is
// rewritten as UTF-16 (keeping everything it holds) before a text it could not hold
// goes in; otherwise it stays ANSI.
#pragma once

#include <string>

namespace base {

// The value of `key`, at most size - 1 characters (empty when size is 0).
std::wstring ReadIniString(const std::wstring& section, const std::wstring& key, const std::wstring& iniFile,
                           unsigned size);

// How a file that does not exist yet is created.
enum class NewIniFile {
    kUtf16,  // with its byte-order mark: every character is kept
    kAnsi,   // for a file read outside the product, whose texts are plain ASCII
};

// False when Windows could not write the file.
bool WriteIniString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                    const std::wstring& iniFile, NewIniFile newFile = NewIniFile::kUtf16);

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
