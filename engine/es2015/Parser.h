// The parser of the ES2015 lowering: script source (ES2015 without modules) into an
// Ast with source offsets. It accepts what the lowering needs to see and rejects with a
// SyntaxError what the engine cannot run: async functions, import and export. Checks
// that the engine's own compiler makes on the lowered text (duplicate parameters in
// strict code, labels of break and continue ...) are left to it. Portable.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/es2015/Ast.h"
#include "engine/es2015/Lexer.h"

namespace engine::es2015 {

class Parser {
public:
    explicit Parser(std::string_view source);
    // The whole source as a Program; throws SyntaxError. `onStatement` gets each top-level
    // statement as soon as it is parsed, its parents linked, with the program so far.
    using StatementSink = std::function<void(Node* program, Node* statement)>;
    Node* ParseProgram(const StatementSink& onStatement);
    // Every array pattern of the program parsed.
    const std::vector<Node*>& ArrayPatterns() const { return ast_.arrayPatterns; }
    // Every 'super' of the program parsed.
    const std::vector<Node*>& Supers() const { return ast_.supers; }

private:
    struct FunctionContext {
        bool generator = false;
        bool function = false;    // inside a function body (return is allowed)
        bool strict = false;      // strict code: a class body, or after a "use strict" directive
        bool parameters = false;  // in a parameter list (yield is not an expression there)
    };
    // Guards a level of recursion: deeply nested source ends in a SyntaxError, not in
    // a stack overflow.
    class Nesting {
    public:
        // The stack is looked at every few levels only: the look costs more than a level,
        // and the reserve it keeps free holds many levels' frames.
        explicit Nesting(Parser& parser) : parser_(parser) {
            ++parser_.nesting_;
            if (parser_.nesting_ > kMaxNesting || parser_.nesting_ % kStackCheckInterval == 0) parser_.CheckNesting();
        }
        ~Nesting() { --parser_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };
    static constexpr int kMaxNesting = 1000;
    static constexpr int kStackCheckInterval = 8;
    struct State {
        Token token;
        uint32_t prevEnd;
    };

    // ---- tokens (Parser.cpp)
    void Advance();
    // Inline, so that the comparison with a literal is one of two numbers.
    bool Is(std::string_view punctuator) const {
        return token_.kind == TokenKind::Punctuator && token_.punctuator == PunctuatorCode(punctuator);
    }
    bool IsName(std::string_view name) const {
        return token_.kind == TokenKind::Name && !token_.escaped && token_.text == name;
    }
    bool IsIdentifier() const;  // a name that may name a variable here
    void RefuseEscapedKeyword() const;
    bool Eat(std::string_view punctuator) {
        if (!Is(punctuator)) return false;
        Advance();
        return true;
    }
    bool EatName(std::string_view name);
    void Expect(std::string_view punctuator) {
        if (!Eat(punctuator)) Fail("expected '" + std::string(punctuator) + "'", token_.start);
    }
    void ExpectSemicolon();
    bool AtAssignmentOperator() const;
    void RelexAsRegExp();
    void RelexAsTemplateContinuation();
    State Save() const;
    void Restore(const State& state);
    void CheckNesting() const;
    [[noreturn]] void Unexpected() const;
    [[noreturn]] void Fail(const std::string& message, uint32_t offset) const;
    Node* Make(Kind kind, uint32_t start) { return ast_.Make(kind, start); }
    void Append(Node* node, Node* item) { ast_.Append(node->list, item); }
    Node* Finish(Node* node) const;
    Node* MakeIdentifier();  // from the current name token, which it consumes

    // ---- statements (ParseStatements.cpp)
    Node* ParseStatementListItem();
    Node* ParseStatement(bool functionAllowed = true);
    Node* ParseBlock();
    void ParseStatementsUntilBrace(Node* owner, bool directives = false);
    Node* ParseVarDeclaration(std::string_view kind, bool noIn);
    void RequireInitialisers(const Node* declaration) const;
    Node* ParseIf();
    Node* ParseFor();
    Node* ParseForInOf(Node* node, Node* left);
    Node* ParseWhile();
    Node* ParseDoWhile();
    Node* ParseJump(Kind kind);
    Node* ParseReturn();
    Node* ParseThrow();
    Node* ParseTry();
    Node* ParseSwitch();
    Node* ParseWith();
    Node* ParseExpressionOrLabeled(bool functionAllowed);
    bool AtLetDeclaration();

    // ---- expressions (ParseExpressions.cpp)
    Node* ParseExpression(bool noIn = false);
    Node* ParseAssignment(bool noIn = false);
    Node* ParseYield(bool noIn);
    Node* ParseConditional(bool noIn);
    Node* ParseBinary(int minPrecedence, bool noIn);
    Node* ParseUnary();
    Node* ParsePostfix();
    Node* ParseLeftHandSide(bool allowCalls = true);
    Node* ParseNew();
    Node* ParseMemberTail(Node* object, bool allowCalls);
    Node* ParsePrimary();
    Node* ParseNamePrimary();
    Node* ParseArguments(Node* call);
    Node* ParseArrayLiteral();
    Node* ParseObjectLiteral();
    Node* ParseProperty();
    Node* ParsePropertyKey(Node* owner);
    Node* ParseTemplate();
    Node* ParseParenOrArrow();

    // ---- functions, classes and patterns (ParseFunctions.cpp)
    Node* ParseFunction(Kind kind);
    Node* ParseMethodFunction(uint32_t start, bool generator);
    void ParseParameters(Node* function);
    Node* ParseFunctionBody(Node* function);
    FunctionContext EnterFunction(bool generator);
    void CheckParameters(const Node* function, bool unique);
    bool NoteDirective(const Node* statement);
    Node* ParseArrowBody(Node* arrow);
    Node* ParseClass(Kind kind);
    Node* ParseClassMember();
    void CheckAccessorParameters(const Node* function, bool setter) const;
    static bool KeyIs(const Node* key, std::string_view name);
    Node* ParseBindingTarget();
    Node* ParseBindingElement();
    Node* ParseArrayPattern();
    Node* ParseObjectPattern();
    Node* ToPattern(Node* expression, bool binding);

    Lexer lexer_;
    Ast ast_;
    Token token_;           // the current token
    uint32_t prevEnd_ = 0;  // end of the last consumed token
    FunctionContext context_;
    int nesting_ = 0;
    std::vector<const Node*> boundNames_;  // CheckParameters' room, kept between functions
};

// Words that never name a variable ("yield" and "let" may, outside generators and
// declarations).
bool IsReservedWord(std::string_view name);
// ... and the words strict code reserves besides them ("let", "static", "yield" ...).
bool IsStrictReservedWord(std::string_view name);

// Sets the parent of every node below `root`; `pending` is its work list, empty after.
void LinkParents(Node* root, std::vector<Node*>& pending);

}  // namespace engine::es2015
