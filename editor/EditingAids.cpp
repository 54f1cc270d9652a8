// Completion, call tips, indentation and folding over the Scintilla messages.
#include "editor/EditingAids.h"

#include <cstring>
#include <vector>

#include "Scintilla.h"

namespace editor {
namespace {

// The functions with a call tip, searched in this order; only the first four bytes of
// `word` are compared with the word typed before "(".
struct CallTipRow {
    const char* word;
    const char* tip;
};
constexpr CallTipRow CallTipTable[] = {
    {"alert(", "void alert(string msg,string param)"},
    {"log(", "void log(string log)"},
    {"moveCursor(", "void moveCursor(int x,int y)"},
    {"MoveTo(", "void MoveTo(int x,int y)"},
    {"MouseWheel(", "void MouseWheel(string orition,int count)"},
};

constexpr char kCompletionWord[] = "desktop.";
constexpr char kCompletionList[] = "moveCursor find ";  // entries separated by Scintilla's blank
constexpr size_t kComparedBytes = 4;
constexpr int kFoldMargin = 2;
constexpr int kIndentWidth = 4;  // the tab width the editor sets

// The tip being shown and the place just after its highlighted parameter; both point
// into CallTipTable (static texts), null when no tip is shown.
const char* g_pCallTip = nullptr;
const char* g_pCallTipNextParam = nullptr;

// SCI_GETCHARAT answers bytes above 127 as negative numbers: compare with the six
// characters only, never with a classification function.
bool IsWhitespace(intptr_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsOneOf(intptr_t c, const char* set) { return c > 0 && c < 128 && std::strchr(set, static_cast<int>(c)); }

std::string TextRange(const SciSender& sci, intptr_t start, intptr_t end) {
    if (end <= start) return std::string();
    std::vector<char> buffer(static_cast<size_t>(end - start) + 1, '\0');
    Sci_TextRange range{};
    range.chrg.cpMin = static_cast<Sci_PositionCR>(start);
    range.chrg.cpMax = static_cast<Sci_PositionCR>(end);
    range.lpstrText = buffer.data();
    sci.SendPtr(SCI_GETTEXTRANGE, 0, &range);
    return std::string(buffer.data());
}

const CallTipRow* FindCallTip(const std::string& word) {
    if (word.size() < kComparedBytes) return nullptr;
    for (const CallTipRow& row : CallTipTable) {
        if (std::strncmp(word.c_str(), row.word, kComparedBytes) == 0) return &row;
    }
    return nullptr;
}

void HighlightParameter(const SciSender& sci, const char* from, const char* to) {
    sci.Send(SCI_CALLTIPSETHLT, static_cast<uintptr_t>(from - g_pCallTip), to - g_pCallTip);
    g_pCallTipNextParam = to + 1;
}

// The end of the parameter that starts at `from`: the next ',' or else the next ')'.
const char* ParameterEnd(const char* from) {
    const char* end = std::strchr(from, ',');
    return end != nullptr ? end : std::strchr(from, ')');
}

void ShowCallTip(const SciSender& sci) {
    const CallTipRow* row = FindCallTip(GetWordBeforeCaret(sci));
    if (row == nullptr) return;
    g_pCallTip = row->tip;
    sci.SendPtr(SCI_CALLTIPSHOW, static_cast<uintptr_t>(sci.Send(SCI_GETCURRENTPOS)), g_pCallTip);
    const char* first = std::strchr(g_pCallTip, '(') + 1;
    HighlightParameter(sci, first, ParameterEnd(first));
}

void NextParameter(const SciSender& sci) {
    if (sci.Send(SCI_CALLTIPACTIVE) == 0 || g_pCallTip == nullptr) return;
    const char* end = ParameterEnd(g_pCallTipNextParam);
    if (end == nullptr) {
        sci.Send(SCI_CALLTIPCANCEL);  // the last parameter was passed
        return;
    }
    HighlightParameter(sci, g_pCallTipNextParam, end);
}

void CloseCallTip(const SciSender& sci) {
    sci.Send(SCI_CALLTIPCANCEL);
    g_pCallTip = nullptr;
    g_pCallTipNextParam = nullptr;
}

}  // namespace

std::string GetWordBeforeCaret(const SciSender& sci) {
    const intptr_t before = sci.Send(SCI_GETCURRENTPOS) - 1;
    const intptr_t start = sci.Send(SCI_WORDSTARTPOSITION, static_cast<uintptr_t>(before), 0);
    const intptr_t end = sci.Send(SCI_WORDENDPOSITION, static_cast<uintptr_t>(before), 0);
    return TextRange(sci, start, end);
}

// C0 controls and DEL; tab, line feed and carriage return are text.
bool IsTypedCharacterKept(unsigned ch) {
    if (ch == '\t' || ch == '\n' || ch == '\r') return true;
    return ch >= 0x20 && ch != 0x7F;
}

void EditingAids::OnCharAdded(int ch) {
    lastAdded_ = ch;
    switch (ch) {
        case '.':
            if (GetWordBeforeCaret(sci_) == kCompletionWord) sci_.SendPtr(SCI_AUTOCSHOW, 0, kCompletionList);
            break;
        case '(': ShowCallTip(sci_); break;
        case ')': CloseCallTip(sci_); break;
        case ',': NextParameter(sci_); break;
        default: break;
    }
}

void EditingAids::OnUpdateUI() {
    if (lastAdded_ == 0) return;
    const intptr_t caret = sci_.Send(SCI_GETCURRENTPOS);
    const intptr_t line = sci_.Send(SCI_LINEFROMPOSITION, static_cast<uintptr_t>(caret));
    if (IsOneOf(lastAdded_, "})>]") && IsWhitespace(sci_.Send(SCI_GETCHARAT, static_cast<uintptr_t>(caret - 2)))) {
        ReindentClosingBracket(caret, line);
    }
    if (lastAdded_ == '\n' && line > 0) IndentNewLine(caret, line);
    lastAdded_ = 0;
}

// A bracket preceded on its line by blanks only moves to the indentation of the line of
// its partner (made of spaces). A bracket without a partner stays where it is.
void EditingAids::ReindentClosingBracket(intptr_t caret, intptr_t line) {
    const intptr_t bracket = caret - 1;
    const intptr_t blanks = sci_.Send(SCI_WORDSTARTPOSITION, static_cast<uintptr_t>(bracket), 0);
    if (blanks != sci_.Send(SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line))) return;
    const intptr_t partner = sci_.Send(SCI_BRACEMATCH, static_cast<uintptr_t>(bracket), 0);
    if (partner < 0) return;
    const intptr_t partnerLine = sci_.Send(SCI_LINEFROMPOSITION, static_cast<uintptr_t>(partner));
    const intptr_t indent = sci_.Send(SCI_GETLINEINDENTATION, static_cast<uintptr_t>(partnerLine));
    const std::string spaces(static_cast<size_t>(indent), ' ');
    sci_.Send(SCI_SETTARGETSTART, static_cast<uintptr_t>(blanks));
    sci_.Send(SCI_SETTARGETEND, static_cast<uintptr_t>(bracket));
    sci_.SendPtr(SCI_REPLACETARGET, spaces.size(), spaces.c_str());
}

// The new line takes the previous line's indentation in tabs, one more after an opening
// bracket unless the new line starts with a closing one or the document ends there.
void EditingAids::IndentNewLine(intptr_t caret, intptr_t line) {
    const intptr_t indent = sci_.Send(SCI_GETLINEINDENTATION, static_cast<uintptr_t>(line - 1));
    const intptr_t previousStart = sci_.Send(SCI_POSITIONFROMLINE, static_cast<uintptr_t>(line - 1));
    intptr_t last = ' ';  // the last character of the previous line that is not blank
    for (intptr_t k = caret - 2; k >= previousStart && IsWhitespace(last);) {
        --k;
        last = sci_.Send(SCI_GETCHARAT, static_cast<uintptr_t>(k));
    }
    const intptr_t first = sci_.Send(SCI_GETCHARAT, static_cast<uintptr_t>(sci_.Send(SCI_POSITIONFROMLINE, line)));
    const bool opens = IsOneOf(last, "{([<") && first != 0 && !IsOneOf(first, "})>]");
    const intptr_t width = opens ? indent + kIndentWidth : indent;
    const std::string tabs(static_cast<size_t>(width / kIndentWidth), '\t');
    if (!tabs.empty()) sci_.SendPtr(SCI_REPLACESEL, 0, tabs.c_str());
}

void EditingAids::OnMarginClick(int margin, intptr_t position) {
    if (margin != kFoldMargin) return;
    sci_.Send(SCI_TOGGLEFOLD, static_cast<uintptr_t>(sci_.Send(SCI_LINEFROMPOSITION, static_cast<uintptr_t>(position))));
}

}  // namespace editor
