// The executable's own location, file existence and the breakpoint cache name of a
// script. Safe on any thread; nothing is cached between calls.
#pragma once

#include <string>

namespace base {

// The full file name of the running executable; empty if Windows cannot give it.
std::wstring GetModuleFileString();

// The executable's folder, ending with '\'.
std::wstring GetModuleDirString();

// True when a directory search for `path` finds an entry: a folder counts, and '*'
// and '?' match as in a search pattern.
bool FileExists(const std::wstring& path);

// The executable's folder + "Caches\BreakPoints\" + the lower-case MD5 digits of the
// script path in the ANSI code page + ".bpc"; a path with a character the code page
// lacks is digested in UTF-8 instead. The name depends on the exact text of the path
// (C:/x/a.js and C:\x\a.js differ). Creates no folder.
std::wstring GetBreakPointCachePath(const std::wstring& scriptPath);

}  // namespace base
