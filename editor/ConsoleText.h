// Text helpers of the debug console. Pure.
//
// The console holds output (the script's log, notices, the evaluated lines and their
// answers) followed by the input line the user is typing. The input starts where the last
// output ends; output that arrives while the user types goes in before the input, and no
// key changes the output: Enter evaluates exactly what was typed.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The number of line feeds in a text: the lines it adds to the console.
int LineFeedCount(std::string_view text);

// A selection of the console's text in character positions, start <= end.
struct ConsoleRange {
    long start;
    long end;
    bool operator==(const ConsoleRange& other) const { return start == other.start && end == other.end; }
};

// What a key is about to do to the console's text.
enum class ConsoleEdit {
    Insert,        // a character, Enter, a paste: replaces the selection
    DeleteBefore,  // Backspace: the selection, or the character before the caret
    DeleteAfter,   // Delete: the selection, or the character after the caret
    Remove,        // a cut: the selection
};

// The selection the key must see so that it changes the input alone (the text from
// `inputStart` to `textEnd`): typing in the output goes to the end of the input; a
// selection reaching into the output is cut at the input's start. Nothing when the key
// would change only output and must do nothing.
std::optional<ConsoleRange> KeepEditInInput(ConsoleEdit edit, ConsoleRange selection, long inputStart, long textEnd);

// The input that Enter ended: `input` is the console's text from the input's start to its
// end, `lineEnd` the position within it of the line end Enter has just put there
// (anywhere in the input: Enter may be pressed in the middle of it). That line end is
// left out.
std::wstring EnteredInput(std::wstring_view input, long lineEnd);

// The length of `text` in the console's character positions: a line end ("\r\n", "\r"
// or "\n") counts one.
long ConsoleLength(std::wstring_view text);

}  // namespace editor
