// The debug console over the toolkit's rich edit box.
#include "editor/DebugConsole_win.h"

#include <richedit.h>

#include <algorithm>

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

// Read from the text, not from the box's lines: those are the rows a long line wraps into.
std::string DebugConsole::EnteredLine() const {
    const HWND native = box_ != nullptr ? box_->GetNativeWindow() : nullptr;
    if (native == nullptr) return std::string();
    CHARRANGE selection{};
    ::SendMessageW(native, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    if (selection.cpMin <= 0) return std::string();
    std::wstring beforeCaret(static_cast<size_t>(selection.cpMin) + 1, L'\0');
    TEXTRANGEW range{{0, selection.cpMin}, beforeCaret.data()};
    const LRESULT copied = ::SendMessageW(native, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    beforeCaret.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, selection.cpMin)));
    return base::WStringToUtf8(EnteredLineOf(beforeCaret));
}

}  // namespace editor
