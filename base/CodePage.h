// Conversions between UTF-16 and the system's ANSI code page (CP_ACP), for the file
// names, hotkey texts and recorded scripts that Windows and older tools keep in it.
// Safe on any thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The text ends at its first zero character. Bytes that are not valid in the code page
// and characters it lacks become what the system puts there (characters it lacks
// become its default character, '?').
std::wstring AnsiToWString(std::string_view ansi);
std::string WStringToAnsi(std::wstring_view text);

// Like WStringToAnsi, but nothing when any character has no exact form in the code
// page (no default character and no look-alike substitute), so callers can choose an
// encoding that keeps the text.
std::optional<std::string> WStringToAnsiExact(std::wstring_view text);

// Calls `visit` with each character of `ansi` read in the ANSI code page and the bytes
// (one, or a lead byte and the one after it) it was read from, in order; a zero byte is
// a character like any other. False, having visited nothing, when some bytes form no
// character of the code page or the code page has characters of more than two bytes.
bool ForEachAnsiCharacter(std::string_view ansi,
                          const std::function<void(char32_t character, std::string_view bytes)>& visit);

// Zero-terminated buffer forms. A null argument counts as empty.
std::unique_ptr<wchar_t[]> AnsiToUnicode(const char* ansi);
std::unique_ptr<char[]> UnicodeToAnsi(const wchar_t* text);

}  // namespace base
