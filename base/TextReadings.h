// How well a reading of some bytes, as UTF-8 or in the ANSI code page, looks like real
// text: the bytes it turns into characters that real text would not hold, and those it
// turns into characters real text holds only seldom that way. The script reader compares
// the two readings with it (see DetectScriptEncoding). Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace base {

struct ReadingFaults {
    size_t oddBytes = 0;       // characters real text would not hold
    size_t doubtfulBytes = 0;  // a short word or a symbol standing alone, an uncommon hanzi
};

// One number for comparing readings: an odd byte weighs as much as several doubtful ones.
size_t FaultWeight(const ReadingFaults& faults);

// The faults of `utf8` (valid UTF-8) read as UTF-8.
ReadingFaults FaultsReadAsUtf8(std::string_view utf8);

// The faults of `ansi` read in the ANSI code page, where only the characters of a
// double-byte code page's main set count as real text; nothing when some bytes form no
// character of the code page.
std::optional<ReadingFaults> FaultsReadAsAnsi(std::string_view ansi);

}  // namespace base
