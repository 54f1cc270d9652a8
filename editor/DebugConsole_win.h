// The debug console ("reDebugCmdLine"): the script's log text and error reports, the
// lines typed to be evaluated and the evaluations' texts. UI thread of the editor only.
#pragma once
#include <windows.h>

#include <string>

#include "toolkit/UIRichEdit.h"

namespace editor {

// The message the editor window answers by moving the console's caret to the end
// (MoveCaretToEnd) and focusing it.
inline constexpr UINT kConsoleCaretToEndMessage = WM_USER + 1;

class DebugConsole {
public:
    // `box` (may be null: the console does nothing) belongs to `window`.
    explicit DebugConsole(DuiLib::CRichEditUI* box = nullptr, HWND window = nullptr) : box_(box), window_(window) {}

    bool Is(const DuiLib::CControlUI* control) const { return box_ != nullptr && control == box_; }

    // Log text (UTF-8): appended, and the console scrolled by its line feeds; the focus
    // stays where it is.
    void AppendLog(const std::string& utf8);
    // An evaluation's text (UTF-8): appended with a line end, the console scrolled, then
    // focused with its caret at the end.
    void AppendAnswer(const std::string& utf8);
    // kConsoleCaretToEndMessage.
    void MoveCaretToEnd();

    // After Enter: the whole line that Enter has just ended (up to the paragraph end
    // before it, however many rows the box wraps it into), without its line end, as UTF-8.
    std::string EnteredLine() const;

private:
    void Append(const std::string& utf8, int scrollLines);

    DuiLib::CRichEditUI* box_;  // not owned
    HWND window_;
};

}  // namespace editor
