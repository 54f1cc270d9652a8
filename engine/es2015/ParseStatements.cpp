// Statements and declarations.
#include "engine/es2015/Parser.h"

namespace engine::es2015 {

// "let" starts a declaration when a name or a pattern follows it; otherwise it is a name.
bool Parser::AtLetDeclaration() {
    if (!IsName("let")) return false;
    // Save and Restore make this a pure lookahead: the token after "let" is only peeked, and the
    // caller still sees "let" as the current token.
    const State state = Save();
    Advance();
    // For example, "let x" and "let [a] = b" count as declarations, but "let in o" and "let
    // instanceof C" use let as a name. A "[" counts even where "let[0]" could be read as an
    // element access.
    const bool declaration =
        (token_.kind == TokenKind::Name && !IsName("in") && !IsName("instanceof")) || Is("[") || Is("{");
    Restore(state);
    return declaration;
}

Node* Parser::ParseStatementListItem() {
    if (IsName("function")) return ParseFunction(Kind::FunctionDeclaration);
    if (IsName("class")) return ParseClass(Kind::ClassDeclaration);
    if (IsName("const") || AtLetDeclaration()) {
        // The keyword's text is kept before the token moves on, so the node can record whether it
        // was let or const.
        const std::string_view kind = token_.text;
        Node* declaration = ParseVarDeclaration(kind, false);
        // Lexical declarations outside a loop head need values. "const x;" and "let [a];" fail
        // here, but "let a;" passes.
        RequireInitialisers(declaration);
        ExpectSemicolon();
        return Finish(declaration);
    }
    // Fail never returns, so no other branch runs after it.
    if (IsName("import") || IsName("export")) Fail("modules (import and export) are not supported", token_.start);
    if (IsName("async")) {
        const State state = Save();
        Advance();
        // Only "async function" on one line is refused. With a line break after async, it falls
        // through: async becomes an expression statement ended at the break, and the function is
        // parsed next.
        const bool asyncFunction = IsName("function") && !token_.newlineBefore;
        Restore(state);
        if (asyncFunction) Fail("async functions are not supported", token_.start);
    }
    return ParseStatement();
}

// `functionAllowed`: a function declaration may stand here (the body of an if, or a
// label outside a loop, in code that is not strict).
Node* Parser::ParseStatement(bool functionAllowed) {
    // Each statement level counts one nesting level. Source nested past kMaxNesting, or running
    // low on native stack, ends in a SyntaxError.
    Nesting nesting(*this);
    if (Is("{")) return ParseBlock();
    if (Is(";")) {
        Node* empty = Make(Kind::Empty, token_.start);
        Advance();
        return Finish(empty);
    }
    // The dispatch below compares token_.text directly, not through IsName. Refusing escaped
    // reserved words first keeps an escaped "if" or "while" from being taken as the keyword.
    RefuseEscapedKeyword();
    if (token_.kind == TokenKind::Name) {
        const std::string_view word = token_.text;
        if (word == "var") {
            Node* declaration = ParseVarDeclaration("var", false);
            RequireInitialisers(declaration);
            ExpectSemicolon();
            return Finish(declaration);
        }
        if (word == "if") return ParseIf();
        if (word == "for") return ParseFor();
        if (word == "while") return ParseWhile();
        if (word == "do") return ParseDoWhile();
        if (word == "continue") return ParseJump(Kind::Continue);
        if (word == "break") return ParseJump(Kind::Break);
        if (word == "return") return ParseReturn();
        if (word == "throw") return ParseThrow();
        if (word == "try") return ParseTry();
        if (word == "switch") return ParseSwitch();
        if (word == "with") return ParseWith();
        if (word == "debugger") {
            Node* node = Make(Kind::Debugger, token_.start);
            Advance();
            ExpectSemicolon();
            return Finish(node);
        }
        // As the body of an if, a loop or a label a function declaration is left to the
        // engine; a class, let or const declaration is not allowed there ("let" on a line
        // of its own is a name).
        if (word == "function" && functionAllowed && !context_.strict) return ParseFunction(Kind::FunctionDeclaration);
        if (word == "function" || word == "class" || word == "const")
            Fail("a declaration cannot stand here", token_.start);
        // "if (x) let\ny = 1" is an expression statement, because a semicolon is inserted after
        // let at the line break. "let [" is refused even across a line break.
        if (AtLetDeclaration()) {
            const State state = Save();
            Advance();
            const bool sameLine = !token_.newlineBefore || Is("[");
            Restore(state);
            if (sameLine) Fail("a declaration cannot stand here", token_.start);
        }
    }
    // Every remaining name, and every other token, begins an expression, which may turn out to be
    // a label.
    return ParseExpressionOrLabeled(functionAllowed);
}

Node* Parser::ParseBlock() {
    Node* block = Make(Kind::Block, token_.start);
    Expect("{");
    // This stops at "}" without consuming it, so Expect can check for and consume it.
    ParseStatementsUntilBrace(block);
    Expect("}");
    return Finish(block);
}

// The statements of a block into owner's list; of a function body (`directives`) with
// its directives.
void Parser::ParseStatementsUntilBrace(Node* owner, bool directives) {
    while (!Is("}")) {
        // Without this check, an unclosed block would read End tokens forever. Instead, it reports
        // an unexpected end of the source.
        if (token_.kind == TokenKind::End) Unexpected();
        Append(owner, ParseStatementListItem());
        // NoteDirective reports whether the directive prologue goes on. Once it returns false, no
        // later statement is looked at as a directive.
        if (directives) directives = NoteDirective(owner->list.back());
    }
}

// The declarators after var, let or const; the caller takes the semicolon.
Node* Parser::ParseVarDeclaration(std::string_view kind, bool noIn) {
    Node* declaration = Make(Kind::VarDeclaration, token_.start);
    // RequireInitialisers and the scope builder later read this text to tell var, let and const
    // apart.
    declaration->text = kind;
    Advance();
    do {
        Node* declarator = Make(Kind::VarDeclarator, token_.start);
        declarator->a = ParseBindingTarget();
        // "let let = 1" and "const let = 1" are refused. "var let" is allowed.
        if (kind != "var" && declarator->a->kind == Kind::Identifier && declarator->a->text == "let")
            Fail("'let' cannot name a lexical binding", declarator->a->start);
        // noIn stops the value at "in", so in a for head "in" is not taken as the operator.
        if (Eat("=")) declarator->b = ParseAssignment(noIn);
        Append(declaration, Finish(declarator));
    } while (Eat(","));
    return Finish(declaration);
}

// Outside the head of a for-in or for-of loop a constant and a pattern need a value.
void Parser::RequireInitialisers(const Node* declaration) const {
    for (const Node* declarator : declaration->list) {
        // "var a;" passes, while "const x;" and "var [a];" fail. The error points at the
        // declarator's end.
        if (!declarator->b && (declaration->text == "const" || declarator->a->kind != Kind::Identifier))
            Fail("a declaration without a value", declarator->end);
    }
}

Node* Parser::ParseIf() {
    Node* node = Make(Kind::If, token_.start);
    Advance();
    Expect("(");
    node->a = ParseExpression();
    Expect(")");
    node->b = ParseStatement();
    // An inner if eats an else first, so "if (a) if (b) x; else y;" gives the else to the inner
    // if.
    if (EatName("else")) node->c = ParseStatement();
    return Finish(node);
}

Node* Parser::ParseFor() {
    Node* node = Make(Kind::For, token_.start);
    Advance();
    // Records the offset of "(". The loop later records ")" in pos2, and ParseForInOf records in
    // or of in pos3.
    node->pos1 = token_.start;
    Expect("(");
    if (!Is(";")) {
        Node* init = nullptr;
        if (IsName("var") || IsName("const") || AtLetDeclaration()) {
            // noIn keeps "in" out of the declarators, so it can act as the loop keyword.
            init = ParseVarDeclaration(token_.text, true);
            // Only one declarator without a value may head for-in or for-of. "for (let a, b in o)"
            // or "for (var x = 1 in o)" goes on to Expect(";"), which fails on "in".
            if (init->list.size() == 1 && !init->list[0]->b && (IsName("of") || IsName("in")))
                return ParseForInOf(node, init);
            RequireInitialisers(init);
        } else {
            init = ParseExpression(true);
            // The parsed expression, such as "[a, b]" in "for ([a, b] of xs)", is turned into an
            // assignment target, not a binding.
            if (IsName("of") || IsName("in")) return ParseForInOf(node, ToPattern(init, false));
        }
        node->a = init;
    }
    Expect(";");
    if (!Is(";")) node->b = ParseExpression();
    Expect(";");
    if (!Is(")")) node->c = ParseExpression();
    node->pos2 = token_.start;
    Expect(")");
    // false: a loop body may not be a function declaration.
    node->d = ParseStatement(false);
    return Finish(node);
}

Node* Parser::ParseForInOf(Node* node, Node* left) {
    const bool of = IsName("of");
    node->kind = of ? Kind::ForOf : Kind::ForIn;
    node->pos3 = token_.start;
    Advance();
    node->a = left;
    // The right side of for-of is a single assignment expression, so "for (x of a, b)" fails at
    // Expect(")"). For-in accepts a comma expression.
    node->b = of ? ParseAssignment() : ParseExpression();
    node->pos2 = token_.start;
    Expect(")");
    node->d = ParseStatement(false);
    return Finish(node);
}

Node* Parser::ParseWhile() {
    Node* node = Make(Kind::While, token_.start);
    Advance();
    Expect("(");
    node->a = ParseExpression();
    Expect(")");
    node->d = ParseStatement(false);
    return Finish(node);
}

Node* Parser::ParseDoWhile() {
    Node* node = Make(Kind::DoWhile, token_.start);
    Advance();
    node->d = ParseStatement(false);
    if (!EatName("while")) Unexpected();
    Expect("(");
    node->a = ParseExpression();
    Expect(")");
    Eat(";");  // a do-while statement needs no line break before what follows
    return Finish(node);
}

Node* Parser::ParseJump(Kind kind) {
    Node* node = Make(kind, token_.start);
    Advance();
    // A label is taken only on the same line: "break\nfoo" is a plain break followed by the
    // statement foo. Whether the label exists is not checked here.
    if (token_.kind == TokenKind::Name && !token_.newlineBefore && !IsReservedWord(token_.text))
        node->a = MakeIdentifier();
    ExpectSemicolon();
    return Finish(node);
}

Node* Parser::ParseReturn() {
    // A return outside a function body is refused here, at parse time.
    if (!context_.function) Fail("return outside a function", token_.start);
    Node* node = Make(Kind::Return, token_.start);
    Advance();
    // A value is read only if something other than ";", "}" or the end follows on the same line.
    // "return\nx" returns no value, and x becomes the next statement.
    if (!Is(";") && !Is("}") && token_.kind != TokenKind::End && !token_.newlineBefore) node->a = ParseExpression();
    ExpectSemicolon();
    return Finish(node);
}

Node* Parser::ParseThrow() {
    Node* node = Make(Kind::Throw, token_.start);
    Advance();
    // Unlike return, a line break after throw is an error, not an inserted semicolon.
    if (token_.newlineBefore) Fail("a line break after throw", token_.start);
    node->a = ParseExpression();
    ExpectSemicolon();
    return Finish(node);
}

Node* Parser::ParseTry() {
    Node* node = Make(Kind::Try, token_.start);
    Advance();
    node->a = ParseBlock();
    if (IsName("catch")) {
        Node* clause = Make(Kind::CatchClause, token_.start);
        Advance();
        Expect("(");
        clause->a = ParseBindingTarget();
        Expect(")");
        clause->b = ParseBlock();
        node->b = Finish(clause);
    }
    if (EatName("finally")) node->c = ParseBlock();
    // The error is reported at the token after the try block.
    if (!node->b && !node->c) Fail("try without catch or finally", token_.start);
    return Finish(node);
}

Node* Parser::ParseSwitch() {
    Node* node = Make(Kind::Switch, token_.start);
    Advance();
    Expect("(");
    node->a = ParseExpression();
    Expect(")");
    node->pos1 = token_.start;
    Expect("{");
    // Each pass reads one case or default clause until "}" is consumed. A second default is not
    // refused here.
    while (!Eat("}")) {
        Node* clause = Make(Kind::SwitchCase, token_.start);
        if (EatName("case")) {
            clause->a = ParseExpression();
        } else if (!EatName("default")) {
            Unexpected();
        }
        Expect(":");
        // A clause's statements run until the next case, the next default, or the switch's closing
        // brace.
        while (!Is("}") && !IsName("case") && !IsName("default")) {
            if (token_.kind == TokenKind::End) Unexpected();
            Append(clause, ParseStatementListItem());
        }
        Append(node, Finish(clause));
    }
    return Finish(node);
}

Node* Parser::ParseWith() {
    // with is refused in strict code, which includes class bodies and code after "use strict".
    if (context_.strict) Fail("with in strict code", token_.start);
    Node* node = Make(Kind::With, token_.start);
    Advance();
    Expect("(");
    node->a = ParseExpression();
    Expect(")");
    node->b = ParseStatement(false);
    return Finish(node);
}

Node* Parser::ParseExpressionOrLabeled(bool functionAllowed) {
    // The start is taken before parsing, so the node begins at the expression's first token.
    const uint32_t start = token_.start;
    Node* expression = ParseExpression();
    // Only a bare identifier followed by ":" makes a label. Any other expression needs a statement
    // end.
    if (expression->kind == Kind::Identifier && Is(":")) {
        Advance();
        Node* labeled = Make(Kind::Labeled, start);
        labeled->a = expression;
        // The flag passes through, so a labeled function follows the rule of the label's own
        // position.
        labeled->b = ParseStatement(functionAllowed);
        return Finish(labeled);
    }
    Node* statement = Make(Kind::ExpressionStatement, start);
    statement->a = expression;
    ExpectSemicolon();
    return Finish(statement);
}

}  // namespace engine::es2015
