// A scan that knows comments, strings and line ends of the script language, and a few
// line shapes for which the engine emits no code; nothing more. A regular expression
// holding a quote or "/*" inside a character class can fool it (a line then counts as
// code, or the text after it as comment).
#include "engine/CodeLines.h"

#include <optional>
#include <string>

namespace engine {
namespace {

// White space of the language beyond the ASCII blanks: no-break space, the Unicode space
// separators and the byte-order mark, in UTF-8.
constexpr std::string_view kWideBlanks[] = {
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF",
};
constexpr std::string_view kLineSeparators[] = {"\xE2\x80\xA8", "\xE2\x80\xA9"};
constexpr std::string_view kNotCode = " {};";  // what the scan keeps of a line besides code

// Bytes taken by the line end at `i`, 0 when there is none.
size_t LineEndLength(std::string_view source, size_t i) {
    if (source[i] == '\n') return 1;
    if (source[i] == '\r') return i + 1 < source.size() && source[i + 1] == '\n' ? 2 : 1;
    for (std::string_view separator : kLineSeparators)
        if (source.substr(i, separator.size()) == separator) return separator.size();
    return 0;
}

size_t BlankLength(std::string_view source, size_t i) {
    const char c = source[i];
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    for (std::string_view blank : kWideBlanks)
        if (source.substr(i, blank.size()) == blank) return blank.size();
    return 0;
}

// Letters, digits, '_', '$' and every byte of a non-ASCII character.
bool IsNameByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' || b == '$' ||
           b >= 0x80;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The name (possibly empty) at the end of `text`, after trailing blanks; `text` keeps what
// comes before it.
std::string_view TakeLastName(std::string_view& text) {
    text = TrimRight(text);
    size_t start = text.size();
    while (start > 0 && IsNameByte(text[start - 1])) --start;
    const std::string_view name = text.substr(start);
    text = text.substr(0, start);
    return name;
}

bool OnlyNamesAndCommas(std::string_view text) {
    for (char c : text)
        if (!IsNameByte(c) && c != ',' && c != ' ') return false;
    return true;
}

// Words that a method head's name cannot be: "if (a) {" is code.
constexpr std::string_view kControlWords[] = {"if", "for", "while", "switch", "catch", "with", "return", "typeof"};

bool IsControlWord(std::string_view name) {
    for (std::string_view word : kControlWords)
        if (name == word) return true;
    return false;
}

// The head of a method of a class or an object literal, up to its parameters: "m",
// "static m", "get size", "*items", "[Symbol.iterator]", "}, m". Its line belongs to the method.
bool IsMethodHead(std::string_view before) {
    before = TrimRight(before);
    if (!before.empty() && before.back() == ']') return true;
    const std::string_view name = TakeLastName(before);
    if (name.empty() || IsControlWord(name)) return false;
    // Before the name: nothing, the literal's brace or comma, and static, get, set or *.
    for (before = TrimRight(before); !before.empty(); before = TrimRight(before)) {
        if (before.back() == '*') {
            before.remove_suffix(1);
            continue;
        }
        const std::string_view word = TakeLastName(before);
        if (word.empty()) return before.back() == ',' || before.back() == '{';
        if (word != "static" && word != "get" && word != "set") return false;
    }
    return true;
}

// Words whose parenthesis holds a condition or a head evaluated on its line.
constexpr std::string_view kConditionWords[] = {"if", "for", "while", "switch", "with"};

bool IsConditionWord(std::string_view name) {
    for (std::string_view word : kConditionWords)
        if (name == word) return true;
    return false;
}

// Whether `text` holds a parenthesis whose code runs on the line: the arguments of a call
// or a construction ("list.forEach(", "new Promise(", "f(a, ", "g()(") or a condition
// ("if (x) y = "). Not a parenthesis that only groups ("var g = (") nor one after
// "return" or "typeof": the engine emits that code where the expression ends.
bool OpensCall(std::string_view text) {
    for (size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        std::string_view callee = TrimRight(text.substr(0, open));
        if (callee.empty()) continue;
        if (callee.back() == ')' || callee.back() == ']') return true;
        const std::string_view name = TakeLastName(callee);
        if (!name.empty() && (!IsControlWord(name) || IsConditionWord(name))) return true;
    }
    return false;
}

// The text before a function literal whose parameters start at the end of `before`
// ("function f", "var g = function", "function* g", "list.forEach(function"): what comes
// before the word "function"; nothing when `before` does not end a function literal's head.
std::optional<std::string_view> BeforeFunctionLiteral(std::string_view before) {
    std::string_view rest = before;
    if (TakeLastName(rest) == "function") return rest;  // else the name is taken off
    rest = TrimRight(rest);
    if (!rest.empty() && rest.back() == '*') rest.remove_suffix(1);
    if (TakeLastName(rest) != "function") return std::nullopt;
    return rest;
}

// The text before an arrow function's parameters, `code` ending just before "=>": "x" or
// "(a, b)" is taken off the end.
std::string_view BeforeArrowParameters(std::string_view code) {
    code = TrimRight(code);
    if (code.empty() || code.back() != ')') {
        TakeLastName(code);
        return code;
    }
    int depth = 0;
    for (size_t i = code.size(); i-- > 0;) {
        if (code[i] == ')') ++depth;
        if (code[i] == '(' && --depth == 0) return code.substr(0, i);
    }
    return {};
}

// The head of a function literal or a method with nothing after its opening brace:
// "function f(a) {", "var g = function () {", "m(a) {", and of an arrow function with
// nothing after its arrow: "const f = (a, b) => {", "var g = x =>" (lowered, it is a
// function literal). The engine counts that line to the function, which has no code on
// it, unless the literal is an argument of a call opened on the line: in
// "list.forEach(function (x) {" and "list.map(x =>" the call's callee is code.
bool IsFunctionHead(std::string_view code) {
    code = TrimRight(code);
    const bool brace = !code.empty() && code.back() == '{';
    if (brace) code = TrimRight(code.substr(0, code.size() - 1));
    if (code.size() >= 2 && code.substr(code.size() - 2) == "=>")
        return !OpensCall(BeforeArrowParameters(code.substr(0, code.size() - 2)));
    const size_t open = code.rfind('(');
    if (code.empty() || code.back() != ')' || open == std::string_view::npos) return false;
    if (!OnlyNamesAndCommas(code.substr(open + 1, code.size() - open - 2))) return false;
    const std::string_view before = code.substr(0, open);
    if (const std::optional<std::string_view> outside = BeforeFunctionLiteral(before)) return !OpensCall(*outside);
    return brace && IsMethodHead(before);
}

// A declaration without values, "var a, b;": only names are bound, no code runs.
bool IsBareDeclaration(std::string_view code) {
    code = TrimRight(code);
    if (!code.empty() && code.back() == ';') code.remove_suffix(1);
    const size_t start = code.find_first_not_of(' ');
    if (start == std::string_view::npos || code.substr(start, 4) != "var ") return false;
    return OnlyNamesAndCommas(code.substr(start + 4));
}

bool HoldsCode(std::string_view code) {
    return code.find_first_not_of(kNotCode) != std::string_view::npos && !IsFunctionHead(code) &&
           !IsBareDeclaration(code);
}

// Collects each line's code without comments (blanks as one space), then judges it.
class Scanner {
public:
    explicit Scanner(std::string_view source) : source_(source) {}

    std::vector<bool> Run() {
        while (i_ < source_.size()) {
            if (const size_t end = LineEndLength(source_, i_)) {
                NextLine(end);
            } else if (state_ == State::Code) {
                ScanCode();
            } else if (state_ == State::String) {
                ScanString();
            } else {
                ScanComment();
            }
        }
        lines_.push_back(HoldsCode(code_));
        return lines_;
    }

private:
    enum class State { Code, LineComment, BlockComment, String };

    void NextLine(size_t lineEnd) {
        i_ += lineEnd;
        lines_.push_back(HoldsCode(code_) || continued_);
        code_.clear();
        if (state_ == State::LineComment || (state_ == State::String && !continued_)) state_ = State::Code;
        continued_ = false;
    }

    bool At(std::string_view text) const { return source_.substr(i_, text.size()) == text; }

    void ScanCode() {
        const char c = source_[i_];
        if (const size_t blank = BlankLength(source_, i_)) {
            code_ += ' ';
            i_ += blank;
        } else if (At("//") || At("/*")) {
            state_ = At("//") ? State::LineComment : State::BlockComment;
            code_ += ' ';
            i_ += 2;
        } else {
            if (c == '"' || c == '\'') state_ = State::String, quote_ = c;
            TakeEscaped();
        }
    }

    void ScanString() {
        if (source_[i_] == quote_) state_ = State::Code;
        TakeEscaped();
    }

    void ScanComment() {
        if (state_ == State::BlockComment && At("*/")) {
            state_ = State::Code;
            ++i_;
        }
        ++i_;
    }

    // Takes the character at i_ and, after a backslash, the escaped one, unless that is a
    // line end: a string goes on to the next line.
    void TakeEscaped() {
        code_ += source_[i_];
        if (source_[i_++] != '\\' || i_ >= source_.size()) return;
        if (LineEndLength(source_, i_)) {
            continued_ = state_ == State::String;
        } else {
            code_ += source_[i_++];
        }
    }

    std::string_view source_;
    size_t i_ = 0;
    State state_ = State::Code;
    char quote_ = 0;
    bool continued_ = false;  // the current line ends inside a string, after a backslash
    std::string code_;        // the current line's code
    std::vector<bool> lines_;
};

}  // namespace

std::vector<bool> LinesWithCode(std::string_view source) {
    return Scanner(source).Run();
}

int LineToArm(const std::vector<bool>& linesWithCode, int line) {
    for (int candidate = line; candidate >= 0 && candidate < static_cast<int>(linesWithCode.size()); ++candidate)
        if (linesWithCode[candidate]) return candidate;
    return line;
}

}  // namespace engine
