// The debug console over the toolkit's rich edit box.
#include "editor/DebugConsole_win.h"

#include <richedit.h>

#include <algorithm>

#include "base/Utf.h"

namespace editor {
namespace {

bool IsCtrlHeld() { return ::GetKeyState(VK_CONTROL) < 0; }
bool IsShiftHeld() { return ::GetKeyState(VK_SHIFT) < 0; }

}  // namespace

// The box holds only what its layout gave it when the console starts: the input starts
// after that.
DebugConsole::DebugConsole(DuiLib::CRichEditUI* box, HWND window)
    : box_(box),
      window_(window),
      log_(box != nullptr ? std::make_shared<ConsoleLogQueue>(window, kConsoleFlushMessage) : nullptr),
      inputStart_(box != nullptr ? ConsoleLength(box->GetText().c_str()) : 0) {}

bool DebugConsole::HasKeyboardFocus() const {
    return box_ != nullptr && box_->GetNativeWindow() != nullptr && ::GetFocus() == box_->GetNativeWindow();
}

HWND DebugConsole::Native() const { return box_ != nullptr ? box_->GetNativeWindow() : nullptr; }

long DebugConsole::TextEnd() const { return box_->GetTextLength(0); }

ConsoleRange DebugConsole::Selection() const {
    CHARRANGE selection{};
    ::SendMessageW(box_->GetNativeWindow(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    return {selection.cpMin, selection.cpMax};
}

void DebugConsole::Select(ConsoleRange range) const { box_->SetSel(range.start, range.end); }

std::wstring DebugConsole::TextRange(long start, long end) const {
    if (end <= start) return std::wstring();
    std::wstring text(static_cast<size_t>(end - start) + 1, L'\0');
    TEXTRANGEW range{{start, end}, text.data()};
    const LRESULT copied =
        ::SendMessageW(box_->GetNativeWindow(), EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, end - start)));
    return text;
}

// The selection is put back where it was, moved by the text put in before it. Before the
// box has its native window nobody can have typed: the text goes to the end, which the
// native window shows in the same positions once it is made.
void DebugConsole::Append(const std::wstring& text, int scrollLines) {
    if (box_ == nullptr) return;
    if (box_->GetNativeWindow() == nullptr) {
        box_->AppendText(text.c_str(), false);
        inputStart_ += ConsoleLength(text);
        return;
    }
    const ConsoleRange selection = Selection();
    Select({inputStart_, inputStart_});
    ::SendMessageW(box_->GetNativeWindow(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    const long inserted = Selection().end - inputStart_;
    const auto moved = [&](long position) { return position >= inputStart_ ? position + inserted : position; };
    inputStart_ += inserted;
    Select({moved(selection.start), moved(selection.end)});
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

// Ctrl with a key that has no edit of its own (Ctrl+C, Ctrl+A, Ctrl+Z) changes nothing
// here; undo reaches no further back than the last output, which cannot be undone.
std::optional<ConsoleEdit> DebugConsole::EditOf(UINT message, WPARAM key) const {
    if (message == WM_CHAR) {
        if (key >= 0x20 || key == L'\r' || key == L'\t') return ConsoleEdit::Insert;
        return std::nullopt;
    }
    if (message != WM_KEYDOWN) return std::nullopt;
    switch (key) {
        case VK_RETURN: return ConsoleEdit::Insert;
        case VK_BACK: return ConsoleEdit::DeleteBefore;
        case VK_DELETE: return IsShiftHeld() ? ConsoleEdit::Remove : ConsoleEdit::DeleteAfter;
        case VK_INSERT: return IsShiftHeld() ? std::optional(ConsoleEdit::Insert) : std::nullopt;
        case 'V': return IsCtrlHeld() ? std::optional(ConsoleEdit::Insert) : std::nullopt;
        case 'X': return IsCtrlHeld() ? std::optional(ConsoleEdit::Remove) : std::nullopt;
        default: return std::nullopt;
    }
}

bool DebugConsole::BeforeKey(UINT message, WPARAM key) {
    const std::optional<ConsoleEdit> edit = EditOf(message, key);
    if (!edit || Native() == nullptr) return false;
    ConsoleRange selection = Selection();
    // Ctrl+Backspace takes the word before the caret, which may begin in the output.
    if (*edit == ConsoleEdit::DeleteBefore && IsCtrlHeld() && selection.start == selection.end &&
        selection.start > inputStart_) {
        const auto wordStart = static_cast<long>(::SendMessageW(box_->GetNativeWindow(), EM_FINDWORDBREAK,
                                                                WB_MOVEWORDLEFT, selection.start));
        if (wordStart < inputStart_) selection.start = inputStart_;
    }
    const std::optional<ConsoleRange> kept = KeepEditInInput(*edit, selection, inputStart_, TextEnd());
    if (!kept) return true;
    if (!(*kept == Selection())) Select(*kept);
    return false;
}

std::string DebugConsole::TakeEnteredInput() {
    if (Native() == nullptr) return std::string();
    const long end = TextEnd();
    const std::wstring typed = TextRange(inputStart_, end);
    const long lineEnd = Selection().start - 1 - inputStart_;
    const std::wstring input = EnteredInput(typed, lineEnd);
    // Enter pressed inside the input: its line end goes after the whole input.
    if (static_cast<size_t>(lineEnd) + 1 != typed.size()) {
        Select({inputStart_, end});
        const std::wstring shown = input + L"\r";
        ::SendMessageW(box_->GetNativeWindow(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    }
    inputStart_ = TextEnd();
    return base::WStringToUtf8(input);
}

}  // namespace editor
