// A script file as the editor reads and writes it: UTF-8 text for the editing window and
// the encoding the file had. A byte-order mark belongs to the encoding: it is never part
// of the text, so it can neither be seen nor deleted, and a save writes it back. Safe on
// any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/TextCodec.h"

namespace editor {

struct ScriptFileText {
    std::string utf8;
    base::TextFileEncoding encoding;
    // Why the text stops short of the file (base::UnreadScriptText), when it does: the
    // editor must then neither save it, which would cut the file, nor debug it.
    std::optional<std::wstring> notReadWhole;
};

// The script's text without a byte-order mark, and its encoding; nothing when the file
// is missing or cannot be read.
std::optional<ScriptFileText> ReadScriptFileText(const std::wstring& path);

// The console's notice for a script that is not read whole, for that reason.
std::wstring NotReadWholeNotice(const std::wstring& reason);

// Replaces the script with `utf8` in `encoding` (which WriteTextFile may widen to UTF-8
// with a byte-order mark when the ANSI code page cannot hold the text). False, with the
// old file kept, when it could not be written.
bool WriteScriptFileText(const std::wstring& path, std::string_view utf8, base::TextFileEncoding encoding);

}  // namespace editor
