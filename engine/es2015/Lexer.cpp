// Tokens of ES2015 source text.
#include "engine/es2015/Lexer.h"

#include <array>

namespace engine::es2015 {
namespace {

// Longest first, so that the first match of a punctuator's first character is the longest.
constexpr std::string_view kPunctuators[] = {
    ">>>=", "...", "===", "!==", ">>>", "<<=", ">>=", "=>", "==", "!=", "<=", ">=", "&&", "||", "++", "--", "+=",
    "-=",   "*=",  "%=",  "&=",  "|=",  "^=",  "/=",  "<<", ">>", "{",  "}",  "(",  ")",  "[",  "]",  ";",  ",",
    "<",    ">",   "+",   "-",   "*",   "%",   "&",   "|",  "^",  "!",  "~",  "?",  ":",  "=",  ".",  "/",
};

// The punctuators one character may start, longest first.
struct PunctuatorCandidates {
    // One punctuator to try against the characters ahead: it matches when those characters, masked
    // to its length, equal its code.
    struct Candidate {
        uint32_t code = 0;  // PunctuatorCode
        uint32_t mask = 0;  // the bytes of the code that hold characters
        uint32_t length = 0;
    };
    uint8_t count = 0;
    Candidate items[6];
};

// Groups kPunctuators by first byte in their listed order, so each group is longest first; '>'
// starts the most, six (">>>=", ">>>", ">>=", ">=", ">>", ">"), which the items array holds
// exactly.
constexpr std::array<PunctuatorCandidates, 128> CandidatesByFirstCharacter() {
    std::array<PunctuatorCandidates, 128> table{};
    for (std::string_view punctuator : kPunctuators) {
        PunctuatorCandidates& entry = table[static_cast<unsigned char>(punctuator[0])];
        // A shift by 32 bits is undefined, so four-character punctuators take the full mask
        // directly; for two characters it is (1 << 16) - 1 = 0xFFFF.
        const uint32_t mask = punctuator.size() == 4 ? 0xFFFFFFFFu : (1u << (8 * punctuator.size())) - 1;
        entry.items[entry.count++] = {PunctuatorCode(punctuator), mask, static_cast<uint32_t>(punctuator.size())};
    }
    return table;
}
// Computed at compile time and indexed only by bytes below 128, since every punctuator is ASCII.
constexpr std::array<PunctuatorCandidates, 128> kPunctuatorCandidates = CandidatesByFirstCharacter();

// Character classes, by byte.
enum CharClass : uint8_t {
    kNameStart = 1,  // letters, '$' and '_'
    kDigit = 2,
    kBlank = 4,          // space, tab, vertical tab, form feed
    // Lets Next test one table entry to decide whether any skipping is needed before a token.
    kMayStartBlank = 8,  // what may start white space, a line break or a comment
    kBeyondAscii = 16,   // the bytes of UTF-8 sequences
};

// A byte may carry several classes, tested as a mask by HasClass; bytes from 0x80 up also carry
// kMayStartBlank because U+2028, U+2029 and the wide blanks are encoded with them.
constexpr std::array<uint8_t, 256> CharClasses() {
    std::array<uint8_t, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) table[c] = kNameStart;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = kNameStart;
    table['$'] = table['_'] = kNameStart;
    for (int c = '0'; c <= '9'; ++c) table[c] = kDigit;
    table[' '] = table['\t'] = table['\v'] = table['\f'] = kBlank | kMayStartBlank;
    table['\n'] = table['\r'] = table['/'] = kMayStartBlank;
    for (int c = 0x80; c <= 0xFF; ++c) table[c] = kBeyondAscii | kMayStartBlank;
    return table;
}
constexpr std::array<uint8_t, 256> kCharClasses = CharClasses();

bool HasClass(char c, uint8_t classes) {
    return (kCharClasses[static_cast<unsigned char>(c)] & classes) != 0;
}
bool IsAsciiNameStart(char c) {
    return HasClass(c, kNameStart);
}
bool IsDigit(char c) {
    return HasClass(c, kDigit);
}
// -1 for any other character, which the callers take as the end of the digits or as a failure.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// White space beyond the ASCII blanks: no-break space, BOM and the space separators.
bool IsWideBlank(uint32_t c) {
    return c == 0xA0 || c == 0xFEFF || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Encodes a code point in one to four bytes; for example 0xE9 becomes 0xC3 (0xC0 | 3) and 0xA9
// (0x80 | 0x29).
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Returns the code point at `at` and its byte count in `length`; a continuation byte as lead, a
// sequence cut off by the end or a bad continuation byte yields the lead byte itself with length
// 1, so a caller always moves forward.
uint32_t DecodeUtf8(std::string_view source, uint32_t at, uint32_t& length) {
    const auto byte = [&](uint32_t i) { return static_cast<unsigned char>(source[i]); };
    const unsigned char lead = byte(at);
    uint32_t count = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (count == 0 || at + count > source.size()) {
        length = 1;
        return lead;
    }
    // A lead keeps 7 - count payload bits: a two-byte lead is masked with 0x7F >> 2 = 0x1F, five
    // bits.
    uint32_t c = count == 1 ? lead : lead & (0x7F >> count);
    for (uint32_t i = 1; i < count; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    length = count;
    return c;
}

Lexer::Lexer(std::string_view source) : source_(source) {
    // A UTF-8 byte order mark is skipped, while offsets still count from the very start of the
    // source.
    if (source_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void Lexer::Fail(const std::string& message, uint32_t offset) const {
    throw SyntaxError(message, offset);
}

// Sets token.newlineBefore when a line break lies in what is skipped; a '/' that starts no comment
// is left for the token reader.
void Lexer::SkipBlanksAndComments(Token& token) {
    const uint32_t size = static_cast<uint32_t>(source_.size());
    while (pos_ < size) {
        const char c = source_[pos_];
        if (HasClass(c, kBlank)) {
            pos_ = SkipAsciiBlanks(pos_);
        } else if (c == '\n') {
            token.newlineBefore = true;
            ++pos_;
        } else if (c == '/') {
            const char after = pos_ + 1 < size ? source_[pos_ + 1] : '\0';
            if (after == '/') {
                SkipLineComment();
            } else if (after == '*') {
                SkipBlockComment(token);
            } else {
                return;
            }
        } else if (c == '\r' || HasClass(c, kBeyondAscii)) {
            // A CR or non-ASCII byte that starts no blank ends the skip: it begins a name or is an
            // unexpected character.
            if (!SkipOtherBlank(token)) return;
        } else {
            return;
        }
    }
}

// Where the run of ASCII blanks from `at` ends.
uint32_t Lexer::SkipAsciiBlanks(uint32_t at) const {
    while (at < source_.size() && HasClass(source_[at], kBlank)) ++at;
    return at;
}

// A CR, CR LF, U+2028, U+2029 or a blank beyond ASCII; false when none is at the lexer.
bool Lexer::SkipOtherBlank(Token& token) {
    if (const uint32_t terminator = LineTerminatorLength(source_, pos_)) {
        token.newlineBefore = true;
        pos_ += terminator;
        return true;
    }
    uint32_t length = 0;
    // Decodes only bytes beyond ASCII; an ASCII byte that reached here and is no line terminator
    // is no blank.
    if (static_cast<unsigned char>(source_[pos_]) < 0x80 || !IsWideBlank(DecodeUtf8(source_, pos_, length)))
        return false;
    pos_ += length;
    return true;
}

// Up to the line terminator, which the caller reads as one.
void Lexer::SkipLineComment() {
    const uint32_t size = static_cast<uint32_t>(source_.size());
    for (; pos_ < size; ++pos_) {
        const char c = source_[pos_];
        // Only these three bytes can start a line terminator, so the helper runs only at them;
        // 0xE2 leads U+2028 and U+2029 in UTF-8.
        if ((c == '\n' || c == '\r' || c == '\xE2') && LineTerminatorLength(source_, pos_)) return;
    }
}

void Lexer::SkipBlockComment(Token& token) {
    const size_t close = source_.find("*/", pos_ + 2);
    if (close == std::string_view::npos) Fail("unterminated comment", pos_);
    // One line break inside the comment is enough to set newlineBefore, so the scan stops at the
    // first.
    for (uint32_t i = pos_; i < close && !token.newlineBefore; ++i)
        if (LineTerminatorLength(source_, i)) token.newlineBefore = true;
    pos_ = static_cast<uint32_t>(close + 2);
}

// The parser says whether a '/' here starts a regular expression; the lexer cannot tell that from
// a division by itself.
void Lexer::Next(Token& token, bool regexAllowed) {
    token = Token{};
    if (pos_ < source_.size() && HasClass(source_[pos_], kMayStartBlank)) SkipBlanksAndComments(token);
    token.start = pos_;
    // At the end of the source the token is empty, with start equal to end.
    if (pos_ >= source_.size()) {
        token.end = pos_;
        return;
    }
    const char c = source_[pos_];
    if (HasClass(c, kNameStart | kBeyondAscii) || c == '\\') return ReadName(token);
    // A '.' followed by a digit starts a number such as .5; otherwise it is a punctuator.
    if (IsDigit(c) || (c == '.' && pos_ + 1 < source_.size() && IsDigit(source_[pos_ + 1]))) return ReadNumber(token);
    if (c == '"' || c == '\'') return ReadString(token);
    if (c == '`') {
        // The raw text starts after the backtick.
        ++pos_;
        return ReadTemplate(token, pos_);
    }
    if (c == '/' && regexAllowed) return ReadRegExp(token);
    ReadPunctuator(token);
}

// Called at the '}' that closes a substitution: the token starts at the brace and the raw text
// right after it.
void Lexer::ContinueTemplate(Token& token) {
    const uint32_t brace = token.start;
    token = Token{};
    token.start = brace;
    pos_ = brace + 1;
    ReadTemplate(token, pos_);
}

// The token ends where the lexer stands.
void Lexer::EndToken(Token& token, TokenKind kind) {
    token.kind = kind;
    token.end = pos_;
    token.text = std::string_view(source_.data() + token.start, token.end - token.start);
}

uint32_t Lexer::ReadCodePointEscape(uint32_t at, bool& isCodePointForm) {
    // `at` is just after "\u".
    uint32_t value = 0;
    isCodePointForm = at < source_.size() && source_[at] == '{';
    if (isCodePointForm) {
        uint32_t i = at + 1;
        for (; i < source_.size() && source_[i] != '}'; ++i) {
            const int digit = HexValue(source_[i]);
            // Checking the limit before each step keeps value below 0x10FFFF * 16 + 16, well
            // inside uint32_t.
            if (digit < 0 || value > 0x10FFFF) Fail("invalid Unicode escape", at);
            value = value * 16 + static_cast<uint32_t>(digit);
        }
        if (i >= source_.size() || i == at + 1 || value > 0x10FFFF) Fail("invalid Unicode escape", at);
        pos_ = i + 1;
        return value;
    }
    for (uint32_t i = 0; i < 4; ++i) {
        const int digit = at + i < source_.size() ? HexValue(source_[at + i]) : -1;
        if (digit < 0) Fail("invalid Unicode escape", at);
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    pos_ = at + 4;
    return value;
}

// Names are mostly plain ASCII: read as a slice of the source; the rest decoded.
void Lexer::ReadName(Token& token) {
    const uint32_t size = static_cast<uint32_t>(source_.size());
    uint32_t end = pos_;  // a local: the compiler keeps it in a register
    while (end < size && HasClass(source_[end], kNameStart | kDigit)) ++end;
    pos_ = end;
    // At an escape or a non-ASCII byte, the slow path takes over from where the ASCII scan
    // stopped.
    if (pos_ < size && (source_[pos_] == '\\' || HasClass(source_[pos_], kBeyondAscii)))
        return ReadNameWithEscapes(token);
    EndToken(token, TokenKind::Name);
}

// The rest of a name that holds \u escapes or characters beyond ASCII.
void Lexer::ReadNameWithEscapes(Token& token) {
    bool escaped = false;
    // Begins with the ASCII part the fast scan already passed.
    std::string decoded(source_.substr(token.start, pos_ - token.start));
    while (pos_ < source_.size()) {
        const char c = source_[pos_];
        if (HasClass(c, kNameStart | kDigit)) {
            decoded += c;
            ++pos_;
        } else if (c == '\\') {
            if (pos_ + 1 >= source_.size() || source_[pos_ + 1] != 'u') Fail("invalid escape in a name", pos_);
            bool codePointForm = false;
            AppendUtf8(decoded, ReadCodePointEscape(pos_ + 2, codePointForm));
            escaped = true;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            uint32_t length = 0;
            const uint32_t cp = DecodeUtf8(source_, pos_, length);
            // Wide blanks and the two line separators end a name; any other non-ASCII character
            // joins it as its bytes.
            if (IsWideBlank(cp) || cp == 0x2028 || cp == 0x2029) break;
            decoded.append(source_.substr(pos_, length));
            pos_ += length;
        } else {
            break;
        }
    }
    EndToken(token, TokenKind::Name);
    // Only an escaped name gets decoded text, kept in decodedNames_ for text to view; otherwise
    // text stays a slice of the source, whose UTF-8 bytes equal the decoded ones.
    if (escaped) {
        token.escaped = true;
        decodedNames_.push_back(std::move(decoded));
        token.text = decodedNames_.back();
    }
}

// The value of a 0o or 0b literal from its digits after the prefix; "0b101" gives 1, then 2, then
// 5.
double RadixLiteralValue(std::string_view text) {
    const int base = text[1] == 'o' || text[1] == 'O' ? 8 : 2;
    double value = 0;
    for (size_t i = 2; i < text.size(); ++i) value = value * base + (text[i] - '0');
    return value;
}

void Lexer::ReadNumber(Token& token) {
    const char second = pos_ + 1 < source_.size() ? source_[pos_ + 1] : '\0';
    // Octal and binary digits are checked one by one, so "0o8" fails at the 8; these literals are
    // flagged for rewriting.
    if (source_[pos_] == '0' && (second == 'o' || second == 'O' || second == 'b' || second == 'B')) {
        const int base = second == 'o' || second == 'O' ? 8 : 2;
        pos_ += 2;
        const uint32_t digitsStart = pos_;
        while (pos_ < source_.size() && IsDigit(source_[pos_])) {
            const int digit = source_[pos_] - '0';
            if (digit >= base) Fail("invalid digit in a number", pos_);
            ++pos_;
        }
        // A prefix with no digits, such as "0b" alone, is an error.
        if (pos_ == digitsStart) Fail("a number needs digits", pos_);
        token.needsRewrite = true;
    } else if (source_[pos_] == '0' && (second == 'x' || second == 'X')) {
        pos_ += 2;
        while (pos_ < source_.size() && HexValue(source_[pos_]) >= 0) ++pos_;
    } else {
        while (pos_ < source_.size() && (IsDigit(source_[pos_]) || source_[pos_] == '.')) ++pos_;
        if (pos_ < source_.size() && (source_[pos_] == 'e' || source_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < source_.size() && (source_[pos_] == '+' || source_[pos_] == '-')) ++pos_;
            while (pos_ < source_.size() && IsDigit(source_[pos_])) ++pos_;
        }
    }
    // A name character right after a number is an error: "3in" fails at 'i', and "0x1g" at 'g'
    // where the hex digits stop.
    if (pos_ < source_.size() && (IsAsciiNameStart(source_[pos_]) || source_[pos_] == '\\'))
        Fail("an identifier starts right after a number", pos_);
    EndToken(token, TokenKind::Number);
}

void Lexer::ReadString(Token& token) {
    const char quote = source_[pos_++];
    while (true) {
        // Line terminators inside a string are errors, except those led by 0xE2 (U+2028 and
        // U+2029), which may stand in a string literal.
        if (pos_ >= source_.size() || (LineTerminatorLength(source_, pos_) && source_[pos_] != '\xE2'))
            Fail("unterminated string", token.start);
        const char c = source_[pos_];
        if (c == quote) break;
        if (c == '\\') {
            if (source_.substr(pos_ + 1, 2) == "u{") {
                bool codePointForm = false;
                ReadCodePointEscape(pos_ + 2, codePointForm);
                token.needsRewrite = true;
                continue;
            }
            const uint32_t terminator = LineTerminatorLength(source_, pos_ + 1);
            pos_ += terminator ? 1 + terminator : 2;
            continue;
        }
        ++pos_;
    }
    ++pos_;
    EndToken(token, TokenKind::String);
}

void Lexer::ReadTemplate(Token& token, uint32_t rawStart) {
    token.rawStart = rawStart;
    // The kind of piece depends on whether it began at a backtick or at a '}' from
    // ContinueTemplate, and whether it ends at a backtick or at "${".
    const bool first = source_[token.start] == '`';
    while (true) {
        if (pos_ >= source_.size()) Fail("unterminated template literal", token.start);
        const char c = source_[pos_];
        if (c == '\\') {
            // An escape skips the backslash and one character or one whole line terminator, so an
            // escaped backtick or "${" does not end the piece.
            pos_ += 1 + (LineTerminatorLength(source_, pos_ + 1) ? LineTerminatorLength(source_, pos_ + 1) : 1);
            continue;
        }
        if (c == '`') {
            // rawEnd leaves out the closing delimiter; the token itself ends after it.
            token.rawEnd = pos_++;
            token.piece = first ? TemplatePiece::Whole : TemplatePiece::Tail;
            break;
        }
        if (c == '$' && pos_ + 1 < source_.size() && source_[pos_ + 1] == '{') {
            token.rawEnd = pos_;
            pos_ += 2;
            token.piece = first ? TemplatePiece::Head : TemplatePiece::Middle;
            break;
        }
        ++pos_;
    }
    EndToken(token, TokenKind::Template);
}

void Lexer::ReadRegExp(Token& token) {
    ++pos_;
    bool inClass = false;
    while (true) {
        // A line break before the closing slash makes the expression unterminated.
        if (pos_ >= source_.size() || LineTerminatorLength(source_, pos_))
            Fail("unterminated regular expression", token.start);
        const char c = source_[pos_];
        if (c == '\\') {
            pos_ += 2;
            continue;
        }
        ++pos_;
        // Inside a class a '/' does not close the expression, as in /[/]/.
        if (c == '[') inClass = true;
        if (c == ']') inClass = false;
        if (c == '/' && !inClass) break;
    }
    while (pos_ < source_.size() && (IsAsciiNameStart(source_[pos_]) || IsDigit(source_[pos_]))) ++pos_;
    EndToken(token, TokenKind::RegExp);
}

// The next four characters packed as PunctuatorCode packs them; zeros past the end.
uint32_t Lexer::PackedAhead() const {
    if (source_.size() - pos_ < 4) return PunctuatorCode(source_.substr(pos_));
    const auto* bytes = reinterpret_cast<const unsigned char*>(source_.data() + pos_);
    // The first character lands in the lowest byte, the byte every candidate mask keeps; "=>"
    // needs only the low 16 bits to match.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void Lexer::ReadPunctuator(Token& token) {
    const unsigned char first = static_cast<unsigned char>(source_[pos_]);
    // A byte of 128 or more starts no punctuator and falls through to the error.
    if (first < kPunctuatorCandidates.size()) {
        const uint32_t ahead = PackedAhead();
        const PunctuatorCandidates& candidates = kPunctuatorCandidates[first];
        for (uint8_t i = 0; i < candidates.count; ++i) {
            const PunctuatorCandidates::Candidate& candidate = candidates.items[i];
            // The first match wins and candidates are longest first: for ">>=x", ">>>=" and ">>>"
            // fail their masks, so ">>=" is read whole rather than as ">>" and "=".
            if ((ahead & candidate.mask) != candidate.code) continue;
            token.punctuator = candidate.code;
            pos_ += candidate.length;
            return EndToken(token, TokenKind::Punctuator);
        }
    }
    FailAtCharacter();
}

// Shows the whole character in the message, decoding a UTF-8 sequence rather than quoting one byte
// of it.
void Lexer::FailAtCharacter() const {
    uint32_t length = 0;
    DecodeUtf8(source_, pos_, length);
    Fail("unexpected character '" + std::string(source_.substr(pos_, length)) + "'", pos_);
}

}  // namespace engine::es2015
