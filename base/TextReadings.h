// How well a reading of some bytes, as UTF-8 or in the ANSI code page, looks like real
// text: the bytes it turns into characters that real text would not hold. The script
// reader compares the two readings with it (see DetectScriptEncoding). Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace base {

// The bytes of `utf8` (valid UTF-8) whose characters look odd in that reading.
size_t OddBytesReadAsUtf8(std::string_view utf8);

// The bytes of `ansi` whose characters look odd when it is read in the ANSI code page,
// where only the characters of a double-byte code page's main set count as real text;
// nothing when some bytes form no character of the code page.
std::optional<size_t> OddBytesReadAsAnsi(std::string_view ansi);

}  // namespace base
