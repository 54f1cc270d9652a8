// Values read from the text of an ini file the way the private-profile functions read the
// file itself, for places that need several values of one file and would otherwise open
// and parse it once per value (a script row shows two hotkeys, a folder lists hundreds of
// rows). Pure string work; touches no file system. Safe on any thread.
#pragma once
#include <string>
#include <string_view>

namespace app {

// The value of `key` in `section` of the ini text `text`, empty when either is missing.
// As GetPrivateProfileStringW finds it: a byte-order mark (U+FEFF) that starts the text
// is no part of it (a decoded file keeps it); lines end at '\n' or '\r' and lose the blanks
// around them; a line starting with '[' and holding a later ']' names a section (the
// text between the first '[' and the last ']'); other lines are "name = value" (or a
// name alone) with the blanks around '=' dropped. Section and key names compare without
// ASCII letter case; only the first section of that name is searched, and the first key
// of that name in it counts. A value in a pair of matching quotes (' or ") loses them.
std::wstring IniTextValue(std::wstring_view text, std::wstring_view section, std::wstring_view key);

}  // namespace app
