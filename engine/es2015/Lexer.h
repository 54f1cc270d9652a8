// The tokenizer of the ES2015 lowering: turns UTF-8 source into tokens on demand. The
// parser drives it, because two tokens depend on where they appear: a '/' starts a
// regular expression only where an expression may start, and a '}' continues a
// template literal only where the parser closes a substitution. Portable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::es2015 {

enum class TokenKind : uint8_t {
    End,
    Name,        // identifiers and reserved words alike; the parser tells them apart
    Punctuator,  // operators and delimiters, also "=>" and "..."
    Number,
    String,
    Template,  // one piece of a template literal (see TemplatePiece)
    RegExp,
};

// Where a template piece sits: `a` is whole; `a${ is a head, }b${ a middle, }c` a tail.
enum class TemplatePiece : uint8_t { None, Whole, Head, Middle, Tail };

// A punctuator's characters packed into one number (the first in the lowest byte), so
// that the parser tells punctuators apart by one comparison. None is longer than four.
constexpr uint32_t PunctuatorCode(std::string_view text) {
    uint32_t code = 0;
    for (size_t i = 0; i < text.size() && i < 4; ++i) code |= uint32_t(static_cast<unsigned char>(text[i])) << (8 * i);
    return code;
}

struct Token {
    TokenKind kind = TokenKind::End;
    bool newlineBefore = false;  // a line break (or a comment holding one) came before it
    bool escaped = false;        // a name written with \u escapes: never a keyword
    // Number and string literals that ES5.1 does not know: 0o17, 0b101, "\u{1F600}".
    bool needsRewrite = false;
    uint32_t start = 0;        // byte offset of the first character
    uint32_t end = 0;          // byte offset after the last character
    uint32_t punctuator = 0;   // a punctuator's PunctuatorCode, 0 for other tokens
    std::string_view text;     // the source text; for names the identifier with escapes decoded
    // Template pieces: the raw text between the delimiters.
    TemplatePiece piece = TemplatePiece::None;
    uint32_t rawStart = 0;
    uint32_t rawEnd = 0;
};

// A syntax error found by the lowering, at a byte offset of the source.
struct SyntaxError : std::runtime_error {
    SyntaxError(const std::string& message, uint32_t offset) : std::runtime_error(message), offset(offset) {}
    uint32_t offset;
};

class Lexer {
public:
    explicit Lexer(std::string_view source);

    // Reads the next token into `token`; `regexAllowed` says whether a '/' starts a
    // regular expression.
    void Next(Token& token, bool regexAllowed);
    Token Next(bool regexAllowed) {
        Token token;
        Next(token, regexAllowed);
        return token;
    }
    // After the parser has read the '}' that closes a substitution (`token`): rereads
    // from that brace as the rest of the template literal (a middle or tail piece).
    void ContinueTemplate(Token& token);

    std::string_view Source() const { return source_; }
    // Goes back (or forward) to a byte offset, for the parser's lookahead.
    void Reset(uint32_t offset) { pos_ = offset; }

private:
    void SkipBlanksAndComments(Token& token);
    uint32_t SkipAsciiBlanks(uint32_t at) const;
    bool SkipOtherBlank(Token& token);
    void SkipLineComment();
    void SkipBlockComment(Token& token);
    void ReadName(Token& token);
    void ReadNameWithEscapes(Token& token);
    void ReadNumber(Token& token);
    void ReadString(Token& token);
    void ReadTemplate(Token& token, uint32_t rawStart);
    void ReadRegExp(Token& token);
    void ReadPunctuator(Token& token);
    uint32_t PackedAhead() const;
    void EndToken(Token& token, TokenKind kind);
    uint32_t ReadCodePointEscape(uint32_t at, bool& isCodePointForm);
    [[noreturn]] void FailAtCharacter() const;
    [[noreturn]] void Fail(const std::string& message, uint32_t offset) const;

    std::string_view source_;
    uint32_t pos_ = 0;
    std::deque<std::string> decodedNames_;  // names written with \u escapes, decoded
};

// The value of a binary or octal number literal the lexer has read ("0b101", "0O17").
double RadixLiteralValue(std::string_view text);

// Byte length of the line terminator at `at` (LF, CR, CR LF, U+2028, U+2029), 0 for none.
// Inline: the lexer and the lowering ask it of nearly every byte they pass.
inline uint32_t LineTerminatorLength(std::string_view source, uint32_t at) {
    if (at >= source.size()) return 0;
    const char c = source[at];
    if (c == '\n') return 1;
    if (c == '\r') return at + 1 < source.size() && source[at + 1] == '\n' ? 2 : 1;
    if (c != '\xE2') return 0;
    const std::string_view rest = source.substr(at, 3);
    return rest == "\xE2\x80\xA8" || rest == "\xE2\x80\xA9" ? 3 : 0;
}

// The code point at `at` and its UTF-8 length; invalid bytes count as one character.
uint32_t DecodeUtf8(std::string_view source, uint32_t at, uint32_t& length);

}  // namespace engine::es2015
