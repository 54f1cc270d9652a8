// The typing aids of the script editor: a completion list after "desktop.", call tips for
// a few library functions with the current parameter highlighted, indentation of a new
// line after Enter, re-indentation of a closing bracket typed on an otherwise blank line,
// and folding by a click in the fold margin. Driven by the editing window's
// notifications; every change goes through Scintilla messages. UI thread only.
#pragma once
#include <cstdint>
#include <string>

#include "editor/SciSender.h"

namespace editor {

// The text around the character before the caret: from the start of the run of
// characters of one class before it (word, punctuation, blanks) to the end of the run
// that starts at it. Right after "desktop." is typed: "desktop.".
std::string GetWordBeforeCaret(const SciSender& sci);

// Whether a character a key press gives (WM_CHAR) may go into the script: not a control
// character, unless it is a tab or a line end. Ctrl with a letter that has no command
// gives one (Ctrl+F: U+0006), which the editing window would insert, and which no
// script may hold.
bool IsTypedCharacterKept(unsigned ch);

// The aids of one editing window. The call tip being shown is process-wide (one editor
// is open at a time) and outlives the window; a later "(" or ")" sets it afresh.
class EditingAids {
public:
    explicit EditingAids(SciSender sci) : sci_(sci) {}

    // SCN_CHARADDED: the completion list and the call tips; remembers the character for
    // the next interface update.
    void OnCharAdded(int ch);
    // SCN_UPDATEUI: indentation after the character last added, once Scintilla has
    // inserted it and moved the caret.
    void OnUpdateUI();
    // SCN_MARGINCLICK: a click in the fold margin (2) toggles the fold of its line.
    void OnMarginClick(int margin, intptr_t position);

private:
    void ReindentClosingBracket(intptr_t caret, intptr_t line);
    void IndentNewLine(intptr_t caret, intptr_t line);

    SciSender sci_;
    int lastAdded_ = 0;  // 0: none since the last interface update
};

}  // namespace editor
