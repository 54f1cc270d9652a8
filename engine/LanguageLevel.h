// The language the engine compiles (ECMAScript 5.1) and the note a compile error gets,
// naming the newer syntax on the failing line that the engine does not know.
// Portable: knows nothing of the engine.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The first ES2015 construct recognised on a source line ("arrow functions (=>)" ...);
// nothing when none is. Strings and comments are not told apart from code: the line
// failed to compile, so a rare wrong guess only adds a note.
std::optional<std::string> NewerConstructIn(std::string_view line);

// "note: scripts run as ECMAScript 5.1", followed by ", which has no " and the construct
// when one was recognised on the failing line.
std::string LanguageLevelNote(std::string_view sourceLine);

}  // namespace engine
