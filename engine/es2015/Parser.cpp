// The parser's token handling and the program.
#include "engine/es2015/Parser.h"

#include <array>
#include <stdexcept>

#include "engine/NativeStack.h"

namespace engine::es2015 {

Parser::Parser(std::string_view source) : lexer_(source) {}

Node* Parser::ParseProgram(const StatementSink& onStatement) {
    Advance();
    Node* program = Make(Kind::Program, 0);
    bool directives = true;
    // Each statement's nodes are linked while they are still in the cache: a long
    // program's tree is far larger than it.
    std::vector<Node*> pending;
    while (token_.kind != TokenKind::End) {
        Node* statement = ParseStatementListItem();
        LinkParents(statement, pending);
        statement->parent = program;
        Append(program, statement);
        if (directives) directives = NoteDirective(statement);
        onStatement(program, statement);
    }
    program->end = static_cast<uint32_t>(lexer_.Source().size());
    ast_.root = program;
    return program;
}

// Every '/' is read as an operator first; where an expression starts, the parser reads
// it again as a regular expression (RelexAsRegExp). So the tokenizer needs no guess.
void Parser::Advance() {
    prevEnd_ = token_.end;
    lexer_.Next(token_, false);
}

void Parser::RelexAsRegExp() {
    const bool newlineBefore = token_.newlineBefore;
    lexer_.Reset(token_.start);
    lexer_.Next(token_, true);
    token_.newlineBefore = newlineBefore;
}

void Parser::CheckNesting() const {
    if (nesting_ > kMaxNesting || IsNativeStackLow(StackUse::Script))
        Fail("the source is nested too deeply", token_.start);
}

void Parser::RelexAsTemplateContinuation() {
    if (!Is("}")) Unexpected();
    lexer_.ContinueTemplate(token_);
}

Parser::State Parser::Save() const {
    return State{token_, prevEnd_};
}

void Parser::Restore(const State& state) {
    token_ = state.token;
    prevEnd_ = state.prevEnd;
    lexer_.Reset(token_.end);
}

// A keyword written with escapes is neither a keyword nor a name.
void Parser::RefuseEscapedKeyword() const {
    if (token_.kind == TokenKind::Name && token_.escaped && IsReservedWord(token_.text))
        Fail("a keyword cannot be written with escapes", token_.start);
}

namespace {

enum class WordClass : uint8_t { Name, Reserved, StrictReserved };

struct Word {
    std::string_view text;
    WordClass wordClass = WordClass::Name;
};

// Words that never name a variable. "yield" and "let" are names outside generators and
// declarations; "static", "of", "get", "set", "async" and "await" are always names.
constexpr std::string_view kReservedWords[] = {
    "break", "case",   "catch", "class",      "const",   "continue", "debugger", "default", "delete",
    "do",    "else",   "enum",  "export",     "extends", "false",    "finally",  "for",     "function",
    "if",    "import", "in",    "instanceof", "new",     "null",     "return",   "super",   "switch",
    "this",  "throw",  "true",  "try",        "typeof",  "var",      "void",     "while",   "with",
};

// Words that strict code reserves besides.
constexpr std::string_view kStrictReservedWords[] = {"implements", "interface", "let",    "package", "private",
                                                     "protected",  "public",    "static", "yield"};

// The words are looked up by a hash under which each has a slot of its own (building the
// table fails to compile otherwise), so that a name costs one comparison at most.
constexpr size_t kWordSlots = 128;
constexpr size_t kShortestWord = 2;
constexpr size_t kLongestWord = 10;

constexpr size_t WordSlot(std::string_view word) {
    const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(word[i])); };
    return (4 * (byte(0) + byte(1)) + 3 * word.size()) % kWordSlots;
}

constexpr void PlaceWord(std::array<Word, kWordSlots>& table, std::string_view word, WordClass wordClass) {
    if (word.size() < kShortestWord || word.size() > kLongestWord) throw std::logic_error("a word out of bounds");
    Word& slot = table[WordSlot(word)];
    if (!slot.text.empty()) throw std::logic_error("two reserved words share a slot");
    slot = {word, wordClass};
}

constexpr std::array<Word, kWordSlots> WordTable() {
    std::array<Word, kWordSlots> table{};
    for (std::string_view word : kReservedWords) PlaceWord(table, word, WordClass::Reserved);
    for (std::string_view word : kStrictReservedWords) PlaceWord(table, word, WordClass::StrictReserved);
    return table;
}
constexpr std::array<Word, kWordSlots> kWordTable = WordTable();

WordClass ClassifyWord(std::string_view name) {
    if (name.size() < kShortestWord || name.size() > kLongestWord) return WordClass::Name;
    const Word& word = kWordTable[WordSlot(name)];
    return word.text == name ? word.wordClass : WordClass::Name;
}

}  // namespace

bool IsReservedWord(std::string_view name) {
    return ClassifyWord(name) == WordClass::Reserved;
}

bool IsStrictReservedWord(std::string_view name) {
    return ClassifyWord(name) != WordClass::Name;
}

bool Parser::IsIdentifier() const {
    if (token_.kind != TokenKind::Name) return false;
    const WordClass wordClass = ClassifyWord(token_.text);
    if (wordClass == WordClass::Reserved || (context_.strict && wordClass == WordClass::StrictReserved)) return false;
    return !(context_.generator && token_.text == "yield");
}

bool Parser::EatName(std::string_view name) {
    if (!IsName(name)) return false;
    Advance();
    return true;
}

// Automatic semicolon insertion: a statement also ends before '}', at the end of the
// source and at a line break.
void Parser::ExpectSemicolon() {
    if (Eat(";")) return;
    if (Is("}") || token_.kind == TokenKind::End || token_.newlineBefore) return;
    Unexpected();
}

bool Parser::AtAssignmentOperator() const {
    if (token_.kind != TokenKind::Punctuator) return false;
    switch (token_.punctuator) {
        case PunctuatorCode("="):
        case PunctuatorCode("+="):
        case PunctuatorCode("-="):
        case PunctuatorCode("*="):
        case PunctuatorCode("/="):
        case PunctuatorCode("%="):
        case PunctuatorCode("<<="):
        case PunctuatorCode(">>="):
        case PunctuatorCode(">>>="):
        case PunctuatorCode("&="):
        case PunctuatorCode("|="):
        case PunctuatorCode("^="):
            return true;
        default:
            return false;
    }
}

void Parser::Unexpected() const {
    if (token_.kind == TokenKind::End) Fail("unexpected end of the source", token_.start);
    Fail("unexpected '" + std::string(lexer_.Source().substr(token_.start, token_.end - token_.start)) + "'",
         token_.start);
}

void Parser::Fail(const std::string& message, uint32_t offset) const {
    throw SyntaxError(message, offset);
}

Node* Parser::Finish(Node* node) const {
    node->end = prevEnd_;
    return node;
}

Node* Parser::MakeIdentifier() {
    if (token_.kind != TokenKind::Name) Unexpected();
    Node* identifier = Make(Kind::Identifier, token_.start);
    identifier->text = token_.text;
    Advance();
    return Finish(identifier);
}

void LinkParents(Node* root, std::vector<Node*>& pending) {
    pending.push_back(root);
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        ForEachChild(*node, [&](Node* child) {
            child->parent = node;
            if (child->a || child->b || child->c || child->d || !child->list.empty()) pending.push_back(child);
        });
    }
}

}  // namespace engine::es2015
