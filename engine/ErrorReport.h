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
};

// "%s:%i: %s\r\n", the source line, the caret line, then the stack when present;
// or "%s \r\n" of the exception text alone when the error has no location.
std::string FormatErrorReport(const ErrorReport& report);

// The engine gives lines but no columns: the carets then mark the statement text of
// the line, from its first to its last non-blank character.
void MarkWholeLine(ErrorReport& report);

}  // namespace engine
