// The debug console over the toolkit's rich edit box.
#include "editor/DebugConsole_win.h"

#include <richedit.h>

#include <algorithm>

#include "base/Utf.h"
#include "editor/ConsoleText.h"

namespace editor {

DebugConsole::DebugConsole(DuiLib::CRichEditUI* box, HWND window)
    : box_(box),
      window_(window),
      log_(box != nullptr ? std::make_shared<ConsoleLogQueue>(window, kConsoleFlushMessage) : nullptr) {}

void DebugConsole::Append(const std::wstring& text, int scrollLines) {
    if (box_ == nullptr) return;
    box_->AppendText(text.c_str(), false);
    box_->LineScroll(scrollLines);
}

void DebugConsole::Flush() {
    if (log_ == nullptr) return;
    const std::string text = log_->Take();
    if (!text.empty()) Append(base::Utf8ToWString(text), LineFeedCount(text));
}

void DebugConsole::AppendNotice(const std::wstring& text) {
    Flush();
    Append(text + L"\r\n", 1);
}

void DebugConsole::AppendAnswer(const std::string& utf8) {
    if (box_ == nullptr) return;
    Flush();
    Append(base::Utf8ToWString(utf8 + "\r\n"), LineFeedCount(utf8) + 1);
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
