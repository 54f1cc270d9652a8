// Tokenizer of formatted text.
#include "toolkit/render/HtmlText.h"

#include <algorithm>
#include <optional>

namespace DuiLib {
namespace {

// Only these single letters can name a tag.
constexpr std::wstring_view kTagLetters = L"abcfinprsuxy";

struct ParsedTag {
    THtmlToken token;
    size_t end = 0;  // index after the closing bracket
};

// Only spaces are trimmed; tabs stay in the arguments.
std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
    return text;
}

// A tag starting at `start` (which holds "<" or "{"), or nothing when the text there is plain.
std::optional<ParsedTag> ParseTag(std::wstring_view text, size_t start) {
    // The closer must match the opener: "<b>" and "{b}" are tags, but "<b}" is plain text.
    const wchar_t closer = text[start] == L'<' ? L'>' : L'}';
    size_t at = start + 1;
    const bool closing = at < text.size() && text[at] == L'/';
    if (closing) ++at;
    // A tag name is exactly one letter followed by the closer or a space, so "<br>" stays plain
    // text.
    if (at >= text.size() || !IsHtmlTagLetter(text[at])) return std::nullopt;
    const wchar_t letter = text[at++];
    if (at >= text.size() || (text[at] != closer && text[at] != L' ')) return std::nullopt;
    // The search stops at a line break, so a tag never spans lines; an unclosed one stays plain
    // text.
    const size_t close = text.find_first_of(std::wstring(1, closer) + L"\r\n", at);
    if (close == std::wstring_view::npos || text[close] != closer) return std::nullopt;
    const std::wstring_view arguments = TrimBlanks(text.substr(at, close - at));
    // A closing tag with arguments, such as "</b x>", is plain text.
    if (closing && !arguments.empty()) return std::nullopt;
    THtmlToken token{closing ? HtmlTokenKind::Close : HtmlTokenKind::Open, letter, std::wstring(arguments)};
    return ParsedTag{std::move(token), close + 1};
}

class Tokenizer {
public:
    explicit Tokenizer(std::wstring_view text) : text_(text) {}

    std::vector<THtmlToken> Run() {
        for (size_t at = 0; at < text_.size();) at = Step(at);
        FlushText();
        return std::move(tokens_);
    }

private:
    size_t Step(size_t at) {
        const wchar_t c = text_[at];
        // Carriage returns are dropped, and each line feed becomes its own LineBreak token.
        if (c == L'\r') return at + 1;
        if (c == L'\n') {
            Push({HtmlTokenKind::LineBreak, 0, {}});
            return at + 1;
        }
        // Inside raw text, only "{/r}" or "</r>" is read as a tag; every other bracket is kept as
        // text.
        if ((c == L'<' || c == L'{') && (!raw_ || IsRawEnd(at))) {
            if (std::optional<ParsedTag> tag = ParseTag(text_, at)) {
                // An opening "r" tag starts raw mode; the closing "r" tag, the only tag parsed in
                // raw mode, ends it.
                raw_ = tag->token.kind == HtmlTokenKind::Open && tag->token.tag == L'r';
                Push(std::move(tag->token));
                return tag->end;
            }
        }
        pending_.push_back(c);
        return at + 1;
    }

    bool IsRawEnd(size_t at) const {
        const std::wstring_view rest = text_.substr(at);
        return rest.substr(0, 4) == L"{/r}" || rest.substr(0, 4) == L"</r>";
    }

    void Push(THtmlToken token) {
        // Pending text is flushed first, so tokens keep the order of the source.
        FlushText();
        tokens_.push_back(std::move(token));
    }

    void FlushText() {
        if (pending_.empty()) return;
        tokens_.push_back({HtmlTokenKind::Text, 0, std::move(pending_)});
        // The buffer is cleared after the move, since a moved-from string is left in an
        // unspecified state.
        pending_.clear();
    }

    std::wstring_view text_;
    std::vector<THtmlToken> tokens_;
    std::wstring pending_;
    bool raw_ = false;
};

}  // namespace

bool IsHtmlTagLetter(wchar_t letter) { return letter != 0 && kTagLetters.find(letter) != std::wstring_view::npos; }

std::vector<THtmlToken> TokenizeHtmlText(std::wstring_view text) { return Tokenizer(text).Run(); }

std::vector<std::wstring> SplitHtmlArguments(std::wstring_view arguments) {
    std::vector<std::wstring> parts;
    size_t at = 0;
    while (at < arguments.size()) {
        // Runs of spaces are skipped, so "a  b " splits into "a" and "b", with no empty parts.
        const size_t start = arguments.find_first_not_of(L' ', at);
        if (start == std::wstring_view::npos) break;
        const size_t end = std::min(arguments.find(L' ', start), arguments.size());
        parts.emplace_back(arguments.substr(start, end - start));
        at = end;
    }
    return parts;
}

}  // namespace DuiLib
