// The debug console ("reDebugCmdLine"): the script's log text and error reports, the
// editor's notices, the lines typed to be evaluated and the evaluations' texts. UI
// thread of the editor only, but for the log queue.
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
#include <string>

#include "editor/ConsoleLogQueue_win.h"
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

    // After Enter: the whole line that Enter has just ended (up to the paragraph end
    // before it, however many rows the box wraps it into), without its line end, as UTF-8.
    std::string EnteredLine() const;

private:
    void Append(const std::wstring& text, int scrollLines);

    DuiLib::CRichEditUI* box_;  // not owned
    HWND window_;
    std::shared_ptr<ConsoleLogQueue> log_;  // shared with the runs that log here
};

}  // namespace editor
