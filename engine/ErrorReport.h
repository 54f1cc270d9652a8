// Formats an uncaught script error as the text handed to the log receiver.
// Portable: knows nothing of the engine, so the formatter is tested on its own.
#pragma once
#include <optional>
#include <string>
#include <string_view>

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

// The script's frames of an engine stack text, one "    at ..." line each: without the
// error's own text (the report's first line has it), without frames of the engine's C
// code, and without the engine's call flags. Empty when no frame is left.
std::string ScriptFramesOf(std::string_view stack);

// The engine gives lines but no columns: the carets then mark the statement text of
// the line, from its first to its last non-blank character.
void MarkWholeLine(ErrorReport& report);

}  // namespace engine
