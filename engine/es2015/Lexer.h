// The tokenizer of the ES2015 lowering: turns UTF-8 source into tokens on demand. The
// parser drives it, because two tokens depend on where they appear: a '/' starts a
// regular expression only where an expression may start, and a '}' continues a
// template literal only where the parser closes a substitution. Portable.
#pragma once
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

struct Token {
    TokenKind kind = TokenKind::End;
    uint32_t start = 0;          // byte offset of the first character
    uint32_t end = 0;            // byte offset after the last character
    bool newlineBefore = false;  // a line break (or a comment holding one) came before it
    std::string_view text;       // the source text; for names the identifier with escapes decoded
    bool escaped = false;        // a name written with \u escapes: never a keyword
    // Template pieces: the raw text between the delimiters.
    TemplatePiece piece = TemplatePiece::None;
    uint32_t rawStart = 0;
    uint32_t rawEnd = 0;
    // Number and string literals that ES5.1 does not know: 0o17, 0b101, "\u{1F600}".
    bool needsRewrite = false;
};

// A syntax error found by the lowering, at a byte offset of the source.
struct SyntaxError : std::runtime_error {
    SyntaxError(const std::string& message, uint32_t offset) : std::runtime_error(message), offset(offset) {}
    uint32_t offset;
};

class Lexer {
public:
    explicit Lexer(std::string_view source);

    // The next token; `regexAllowed` says whether a '/' starts a regular expression.
    Token Next(bool regexAllowed);
    // After the parser has read the '}' that closes a substitution: rereads from that
    // brace as the rest of the template literal (a middle or tail piece).
    Token ContinueTemplate(const Token& closingBrace);

    std::string_view Source() const { return source_; }
    // Goes back (or forward) to a byte offset, for the parser's lookahead.
    void Reset(uint32_t offset) { pos_ = offset; }

private:
    void SkipBlanksAndComments(Token& token);
    Token ReadName(Token token);
    Token ReadNumber(Token token);
    Token ReadString(Token token);
    Token ReadTemplate(Token token, uint32_t rawStart);
    Token ReadRegExp(Token token);
    Token ReadPunctuator(Token token);
    uint32_t ReadCodePointEscape(uint32_t at, bool& isCodePointForm);
    [[noreturn]] void Fail(const std::string& message, uint32_t offset) const;

    std::string_view source_;
    uint32_t pos_ = 0;
    std::deque<std::string> decodedNames_;  // names written with \u escapes, decoded
};

// The value of a binary or octal number literal the lexer has read ("0b101", "0O17").
double RadixLiteralValue(std::string_view text);

// Byte length of the line terminator at `at` (LF, CR, CR LF, U+2028, U+2029), 0 for none.
uint32_t LineTerminatorLength(std::string_view source, uint32_t at);

// The code point at `at` and its UTF-8 length; invalid bytes count as one character.
uint32_t DecodeUtf8(std::string_view source, uint32_t at, uint32_t& length);

}  // namespace engine::es2015
