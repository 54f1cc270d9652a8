// Small in-place edits of wide text. Safe on any thread.
#pragma once

#include <string>

namespace base {

// Replaces every occurrence of `from` present before the call by `to`, scanning left
// to right and resuming after each inserted `to`, so text that `to` brings in is never
// matched again ("aaaa", "aa" -> "a" gives "aa"). An empty `from` changes nothing.
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to);

// Removes leading U+0020 characters from a zero-terminated buffer (tabs and line ends
// stay). A null buffer is left alone.
void TrimLeftSpaces(wchar_t* text);

// Removes trailing blanks, carriage returns and line feeds from a zero-terminated
// buffer (tabs stay). A null buffer is left alone.
void TrimRightBlanks(wchar_t* text);

}  // namespace base
