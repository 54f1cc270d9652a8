// The debug console over the toolkit's rich edit box.
#include "editor/DebugConsole_win.h"

#include <richedit.h>

#include "base/Utf.h"
#include "editor/ConsoleText.h"

namespace editor {

void DebugConsole::Append(const std::string& utf8, int scrollLines) {
    if (box_ == nullptr) return;
    box_->AppendText(base::Utf8ToWString(utf8).c_str(), false);
    box_->LineScroll(scrollLines);
}

void DebugConsole::AppendLog(const std::string& utf8) { Append(utf8, LineFeedCount(utf8)); }

void DebugConsole::AppendAnswer(const std::string& utf8) {
    if (box_ == nullptr) return;
    Append(utf8 + "\r\n", LineFeedCount(utf8) + 1);
    box_->SetFocus();
    ::SendMessageW(window_, kConsoleCaretToEndMessage, 0, 0);
}

void DebugConsole::MoveCaretToEnd() {
    if (box_ == nullptr) return;
    const long end = box_->GetTextLength(0);
    box_->SetSel(end, end);
    box_->SetFocus();
}

std::string DebugConsole::EnteredLine() const {
    const HWND native = box_ != nullptr ? box_->GetNativeWindow() : nullptr;
    if (native == nullptr) return std::string();
    CHARRANGE selection{};
    ::SendMessageW(native, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    const LRESULT caretLine = ::SendMessageW(native, EM_EXLINEFROMCHAR, 0, selection.cpMin);
    if (caretLine <= 0) return std::string();
    const int line = static_cast<int>(caretLine - 1);
    const LRESULT start = ::SendMessageW(native, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    const LRESULT length = ::SendMessageW(native, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
    // Room for the line end too, so that nothing of the line itself is cut.
    const std::wstring text = box_->GetLine(line, static_cast<int>(length) + 2);
    return base::WStringToUtf8(WithoutLineEnd(text));
}

}  // namespace editor
