// Formats an uncaught script error as the text handed to the log receiver.
// Portable: knows nothing of the engine, so the formatter is tested on its own.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct ErrorReport {
    std::string exceptionText;               // the error as text, UTF-8
    bool hasLocation = false;                // false: the report is the exception text alone
    std::string fileName;                    // origin name of the failing source
    int line = 0;                            // 1-based
    std::optional<std::string> sourceLine;   // nothing when the source is unknown
    int startColumn = 0;                     // 0-based, blanks written before the carets
    int endColumn = 0;                       // carets span [startColumn, endColumn)
    std::string stack;                       // empty: no stack part
    std::string note;                        // empty: no note line
};

// "%s:%i: %s\r\n", the source line, the caret line, then the note and the stack when
// present; or "%s \r\n" of the exception text alone when the error has no location.
std::string FormatErrorReport(const ErrorReport& report);

// Line `number` (1-based) of a UTF-8 source, without its line end and without a leading
// byte-order mark; nothing when the source is shorter. Lines end where the engine counts
// them: at CR LF, CR, LF, U+2028 and U+2029.
std::optional<std::string> SourceLineAt(std::string_view source, int number);

// The 1-based line and the 0-based column (in characters) of a byte offset of a source,
// lines counted as SourceLineAt counts them.
struct SourcePosition {
    int line = 1;
    int column = 0;
};
SourcePosition PositionOf(std::string_view source, size_t offset);

// The script's frames of an engine stack text, one "    at ..." line each: without the
// error's own text (the report's first line has it), without frames of the engine's C
// code and of the language runtime, and without the engine's call flags. Empty when no
// frame is left.
std::string ScriptFramesOf(std::string_view stack);

// The file and line of the first frame of a stack text that belongs to a script (not to
// the engine or the language runtime); nothing when none does.
std::optional<std::pair<std::string, int>> FirstScriptFrame(std::string_view stack);

// The engine gives lines but no columns: the carets then mark the statement text of
// the line, from its first to its last non-blank character.
void MarkWholeLine(ErrorReport& report);

}  // namespace engine
