// The console's text helpers.
#include "editor/ConsoleText.h"

#include <algorithm>

namespace editor {
namespace {

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

}  // namespace

int LineFeedCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::optional<ConsoleRange> KeepEditInInput(ConsoleEdit edit, ConsoleRange selection, long inputStart, long textEnd) {
    const bool empty = selection.start == selection.end;
    // Backspace at the input's start would take the output's last character.
    if (edit == ConsoleEdit::DeleteBefore && empty && selection.start == inputStart) return std::nullopt;
    if (selection.start >= inputStart) return selection;
    if (edit == ConsoleEdit::Insert) {
        if (selection.end <= inputStart) return ConsoleRange{textEnd, textEnd};
        return ConsoleRange{inputStart, selection.end};
    }
    if (empty) {
        // Delete after a caret in the output, or Backspace at the input's start: output.
        if (edit == ConsoleEdit::DeleteAfter || edit == ConsoleEdit::DeleteBefore) return std::nullopt;
        return selection;  // a cut of nothing cuts nothing
    }
    if (selection.end <= inputStart) return std::nullopt;
    return ConsoleRange{inputStart, selection.end};
}

std::wstring EnteredInput(std::wstring_view input, long lineEnd) {
    std::wstring entered(input);
    if (lineEnd >= 0 && static_cast<size_t>(lineEnd) < entered.size() && IsLineEnd(entered[lineEnd])) {
        entered.erase(static_cast<size_t>(lineEnd), 1);
    }
    return entered;
}

long ConsoleLength(std::wstring_view text) {
    long length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        ++length;
    }
    return length;
}

}  // namespace editor
