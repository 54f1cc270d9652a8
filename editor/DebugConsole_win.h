// The debug console ("reDebugCmdLine"): the script's log text and error reports, the
// editor's notices, the lines typed to be evaluated and the evaluations' texts. UI
// thread of the editor only, but for the log queue.
//
// The user types at the end, after the last output (see ConsoleText.h): output that
// comes meanwhile goes in before the typed input, keys are kept off the output
// (BeforeKey), and Enter evaluates the input alone (TakeEnteredInput).
//
// Log text is shown in batches: appending to the shown box costs tens of milliseconds
// under Wine whatever the length, so a script that waited for the box at every line
// would log a few dozen lines a second. The script's thread puts its text into the log
// queue and goes on; the console appends everything that has come in one piece when
// the editor window's queue reaches the wake message (Flush), and before it appends
// anything else, so the order stays as it arose.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "editor/ConsoleLogQueue_win.h"
#include "editor/ConsoleText.h"
#include "toolkit/controls/UIRichEdit.h"

namespace editor {

// The message the editor window answers by moving the console's caret to the end
// (MoveCaretToEnd) and focusing it.
inline constexpr UINT kConsoleCaretToEndMessage = WM_USER + 1;
// The message the editor window answers with Flush: log text is waiting.
inline constexpr UINT kConsoleFlushMessage = WM_USER + 2;

class DebugConsole {
public:
    // `box` (may be null: the console does nothing) belongs to `window`.
    explicit DebugConsole(DuiLib::CRichEditUI* box = nullptr, HWND window = nullptr);

    bool Is(const DuiLib::CControlUI* control) const { return box_ != nullptr && control == box_; }
    // True while the box's native window has the keyboard focus.
    bool HasKeyboardFocus() const;

    // Where any thread puts log text (UTF-8) for this console; null without a box. The
    // text is shown with the next Flush, the console scrolled by its line feeds and the
    // focus left where it is.
    std::shared_ptr<ConsoleLogQueue> LogQueue() const { return log_; }
    // Appends the log text that has come, in one piece (kConsoleFlushMessage).
    void Flush();
    // A notice of the editor's own: appended after the log text that has come, with a
    // line end; the focus stays where it is.
    void AppendNotice(const std::wstring& text);
    // An evaluation's text (UTF-8): appended after the log text that has come, with a
    // line end, the console scrolled, then focused with its caret at the end.
    void AppendAnswer(const std::string& utf8);
    // kConsoleCaretToEndMessage.
    void MoveCaretToEnd();

    // A key message (WM_KEYDOWN, WM_CHAR) on its way to the box while the box has the
    // keyboard focus: moves the selection so that the key changes the input alone; true
    // when the key must do nothing (it would change only output).
    bool BeforeKey(UINT message, WPARAM key);
    // After Enter: what the user typed after the last output (however many rows the box
    // wraps it into), without the line end Enter put there, as UTF-8. The typed text and
    // its line end become output: the next input starts after them.
    std::string TakeEnteredInput();

private:
    // Puts `text` in before the input; the user's selection moves with the input.
    void Append(const std::wstring& text, int scrollLines);
    HWND Native() const;  // null before the box has made it
    long TextEnd() const;
    ConsoleRange Selection() const;
    void Select(ConsoleRange range) const;
    std::wstring TextRange(long start, long end) const;
    std::optional<ConsoleEdit> EditOf(UINT message, WPARAM key) const;

    DuiLib::CRichEditUI* box_;  // not owned
    HWND window_;
    std::shared_ptr<ConsoleLogQueue> log_;  // shared with the runs that log here
    long inputStart_ = 0;  // where the input begins: the end of the last output
};

}  // namespace editor
