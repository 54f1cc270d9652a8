// Formatted ("html") text: the tokenizer. A tag is "<" or "{", an optional "/", a tag letter,
// optional blank-separated arguments, and the matching ">" or "}". Anything that does not
// form a tag is plain text. Portable: no Windows headers. Thread-safe.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace DuiLib {

enum class HtmlTokenKind {
    Text,      // a run of plain characters
    Open,      // a start tag: `tag` and its `text` arguments (blanks around them removed)
    Close,     // an end tag: `tag`
    LineBreak  // a line feed in the text (carriage returns are dropped)
};

struct THtmlToken {
    HtmlTokenKind kind = HtmlTokenKind::Text;
    wchar_t tag = 0;
    std::wstring text;
    bool operator==(const THtmlToken& other) const {
        return kind == other.kind && tag == other.tag && text == other.text;
    }
};

// The tag letters: a link, b bold, c colour, f font, i italic or inline image, n line break,
// p paragraph, r raw text, s selected, u underline, x horizontal advance, y line height.
bool IsHtmlTagLetter(wchar_t letter);

// Splits `text` into tokens. After an "r" start tag, everything up to its end tag ("{/r}" or
// "</r>") is plain text; an "r" without an end tag makes the rest of the text plain.
std::vector<THtmlToken> TokenizeHtmlText(std::wstring_view text);

// Splits tag arguments at blanks.
std::vector<std::wstring> SplitHtmlArguments(std::wstring_view arguments);

}  // namespace DuiLib
