// Expressions, literals and templates.
#include "engine/es2015/Parser.h"

namespace engine::es2015 {
namespace {

// The precedence of the binary operator `token` is, 0 for none.
int BinaryPrecedence(const Token& token) {
    // "instanceof" and "in" share level 7 with the relational punctuators. A word written with an
    // escape is only a name, never an operator, so it gets 0.
    if (token.kind == TokenKind::Name)
        return !token.escaped && (token.text == "instanceof" || token.text == "in") ? 7 : 0;
    if (token.kind != TokenKind::Punctuator) return 0;
    // Levels rise with binding strength, from "||" at 1 to the multiplicative operators at 10.
    // ParseBinary climbs through them from the minimum it is given.
    switch (token.punctuator) {
        case PunctuatorCode("||"):
            return 1;
        case PunctuatorCode("&&"):
            return 2;
        case PunctuatorCode("|"):
            return 3;
        case PunctuatorCode("^"):
            return 4;
        case PunctuatorCode("&"):
            return 5;
        case PunctuatorCode("=="):
        case PunctuatorCode("!="):
        case PunctuatorCode("==="):
        case PunctuatorCode("!=="):
            return 6;
        case PunctuatorCode("<"):
        case PunctuatorCode(">"):
        case PunctuatorCode("<="):
        case PunctuatorCode(">="):
            return 7;
        case PunctuatorCode("<<"):
        case PunctuatorCode(">>"):
        case PunctuatorCode(">>>"):
            return 8;
        case PunctuatorCode("+"):
        case PunctuatorCode("-"):
            return 9;
        case PunctuatorCode("*"):
        case PunctuatorCode("/"):
        case PunctuatorCode("%"):
            return 10;
        default:
            return 0;
    }
}

// "++" and "--" are not here: ParseUnary turns them into Update nodes before it asks this
// function.
bool IsUnaryOperator(const Token& token) {
    if (token.kind == TokenKind::Name) return token.text == "delete" || token.text == "void" || token.text == "typeof";
    return token.kind == TokenKind::Punctuator &&
           (token.punctuator == PunctuatorCode("+") || token.punctuator == PunctuatorCode("-") ||
            token.punctuator == PunctuatorCode("~") || token.punctuator == PunctuatorCode("!"));
}

}  // namespace

// A lone assignment comes back unwrapped, so a Sequence node exists only when at least one comma
// follows. noIn is passed to every operand so that "in" is never read as an operator below this
// level.
Node* Parser::ParseExpression(bool noIn) {
    const uint32_t start = token_.start;
    Node* first = ParseAssignment(noIn);
    if (!Is(",")) return first;
    // The Sequence starts at the first operand's start, because that operand was parsed before the
    // node was made.
    Node* sequence = Make(Kind::Sequence, start);
    Append(sequence, first);
    while (Eat(",")) Append(sequence, ParseAssignment(noIn));
    return Finish(sequence);
}

Node* Parser::ParseAssignment(bool noIn) {
    Nesting nesting(*this);
    // yield is an operator only inside a generator. Elsewhere it falls through to ParseConditional
    // as an ordinary name.
    if (context_.generator && IsName("yield")) {
        // context_.parameters is true while ParseParameters reads a list, so a default such as
        // function* g(a = yield) {} fails here.
        if (context_.parameters) Fail("yield in a parameter list", token_.start);
        return ParseYield(noIn);
    }
    const uint32_t start = token_.start;
    Node* left = ParseConditional(noIn);
    // The parsed left side becomes an assignment target only when an assignment operator follows
    // it.
    if (!AtAssignmentOperator()) return left;
    Node* assign = Make(Kind::Assign, start);
    assign->text = token_.text;
    // Only plain "=" can destructure. In [a, b] = x the array literal is rewritten into an
    // ArrayPattern, while a compound operator such as "+=" keeps its left side as an expression.
    assign->a = token_.text == "=" ? ToPattern(left, false) : left;
    Advance();
    // The right side is parsed by recursion, so a = b = c groups as a = (b = c).
    assign->b = ParseAssignment(noIn);
    return Finish(assign);
}

// "yield" ends where its operand would: at a line break, or before a token that cannot
// start an expression.
Node* Parser::ParseYield(bool noIn) {
    Node* node = Make(Kind::Yield, token_.start);
    Advance();
    // A line break right after yield ends it with no operand, so "yield" and an expression on the
    // next line are separate.
    if (token_.newlineBefore) return Finish(node);
    // With yield* the operand is required, so after the star the code goes straight to the
    // ParseAssignment below.
    if (Eat("*")) {
        node->flags |= kDelegate;
    } else if (Is(")") || Is("]") || Is("}") || Is(",") || Is(";") || Is(":") || token_.kind == TokenKind::End ||
               (token_.kind == TokenKind::Template && token_.piece != TemplatePiece::Whole &&
                token_.piece != TemplatePiece::Head) ||
               IsName("in")) {
        // Each of these tokens closes an enclosing construct, so this yield has no operand. A
        // template piece that is neither Whole nor Head is the "}" that ends a substitution.
        return Finish(node);
    }
    node->a = ParseAssignment(noIn);
    return Finish(node);
}

Node* Parser::ParseConditional(bool noIn) {
    const uint32_t start = token_.start;
    // The test is parsed from the loosest binary level, so a || b ? c : d tests a || b.
    Node* test = ParseBinary(1, noIn);
    if (!Is("?")) return test;
    Advance();
    Node* node = Make(Kind::Conditional, start);
    node->a = test;
    // The middle branch always allows "in" because "?" and ":" enclose it; only the last branch
    // inherits noIn.
    node->b = ParseAssignment(false);
    Expect(":");
    node->c = ParseAssignment(noIn);
    return Finish(node);
}

// Precedence climbing. For a - b * c, the right side of "-" (level 9) is parsed with minimum 10,
// so "*" binds inside it: a - (b * c). For a - b - c, that inner call stops at the second "-", and
// the loop builds (a - b) - c.
Node* Parser::ParseBinary(int minPrecedence, bool noIn) {
    const uint32_t start = token_.start;
    Node* left = ParseUnary();
    while (true) {
        const int precedence = BinaryPrecedence(token_);
        // Parsing stops at a token that is no binary operator, at an operator looser than the
        // caller's minimum (the caller folds it), or at "in" under noIn.
        if (precedence == 0 || precedence < minPrecedence || (noIn && IsName("in"))) return left;
        // Every Binary node starts at the first operand's start, so nested left-leaning nodes
        // share one start offset.
        Node* node = Make(Kind::Binary, start);
        node->text = token_.text;
        Advance();
        node->a = left;
        node->b = ParseBinary(precedence + 1, noIn);
        left = Finish(node);
    }
}

Node* Parser::ParseUnary() {
    Nesting nesting(*this);
    RefuseEscapedKeyword();
    const uint32_t start = token_.start;
    // The operand of a prefix update is any unary expression. Whether it can be assigned to is not
    // checked here.
    if (Is("++") || Is("--")) {
        Node* node = Make(Kind::Update, start);
        node->text = token_.text;
        node->flags |= kPrefix;
        Advance();
        // Recursion makes chained prefixes nest from right to left, as in - - x or !typeof x.
        node->a = ParseUnary();
        return Finish(node);
    }
    if (IsUnaryOperator(token_)) {
        Node* node = Make(Kind::Unary, start);
        node->text = token_.text;
        Advance();
        node->a = ParseUnary();
        return Finish(node);
    }
    return ParsePostfix();
}

Node* Parser::ParsePostfix() {
    const uint32_t start = token_.start;
    Node* operand = ParseLeftHandSide();
    // A "++" or "--" after a line break does not apply to the operand before it. The expression
    // ends there, and the operator belongs to what follows.
    if ((Is("++") || Is("--")) && !token_.newlineBefore) {
        Node* node = Make(Kind::Update, start);
        node->text = token_.text;
        node->a = operand;
        Advance();
        return Finish(node);
    }
    return operand;
}

Node* Parser::ParseLeftHandSide(bool allowCalls) {
    // Starting with ParseNew lets the member tail continue after a new expression, so new F().g()
    // calls g on the new object.
    Node* object = IsName("new") ? ParseNew() : ParsePrimary();
    return ParseMemberTail(object, allowCalls);
}

Node* Parser::ParseNew() {
    Nesting nesting(*this);
    const uint32_t start = token_.start;
    Advance();
    // After "new." only new.target is accepted.
    if (Eat(".")) {
        if (!IsName("target")) Unexpected();
        Advance();
        Node* meta = Make(Kind::MetaProperty, start);
        meta->text = "new.target";
        return Finish(meta);
    }
    Node* node = Make(Kind::New, start);
    // Calls are refused while the callee is parsed, so in new a.b(c) the list (c) belongs to the
    // New node rather than to a call of a.b. Without parentheses, new F gets no arguments.
    node->a = ParseLeftHandSide(false);
    if (Is("(")) ParseArguments(node);
    return Finish(node);
}

// Each access, template or call is folded onto `object` from left to right, and every node starts
// where the base expression started. Example: a.b[c]`t`(d).
Node* Parser::ParseMemberTail(Node* object, bool allowCalls) {
    const uint32_t start = object->start;
    while (true) {
        if (Eat(".")) {
            Node* member = Make(Kind::Member, start);
            member->a = object;
            member->b = MakeIdentifier();  // any word, also a reserved one
            object = Finish(member);
        } else if (Is("[")) {
            Advance();
            Node* member = Make(Kind::Member, start);
            member->flags |= kComputed;
            member->a = object;
            member->b = ParseExpression();
            Expect("]");
            object = Finish(member);
        } else if (token_.kind == TokenKind::Template &&
                   (token_.piece == TemplatePiece::Whole || token_.piece == TemplatePiece::Head)) {
            // A template that directly follows an expression is a tagged template; only a Whole or
            // Head piece can begin one.
            Node* tagged = Make(Kind::TaggedTemplate, start);
            tagged->a = object;
            tagged->b = ParseTemplate();
            object = Finish(tagged);
        } else if (allowCalls && Is("(")) {
            Node* call = Make(Kind::Call, start);
            call->a = object;
            ParseArguments(call);
            object = Finish(call);
        } else {
            return object;
        }
    }
}

Node* Parser::ParseArguments(Node* call) {
    // pos1 and pos2 record the source offsets of the opening and closing parentheses.
    call->pos1 = token_.start;
    Expect("(");
    while (!Is(")")) {
        if (Is("...")) {
            Node* spread = Make(Kind::Spread, token_.start);
            Advance();
            spread->a = ParseAssignment();
            Append(call, Finish(spread));
        } else {
            Append(call, ParseAssignment());
        }
        // A trailing comma is accepted: in f(a,) the comma is eaten, then the loop sees ")" and
        // stops.
        if (!Is(")")) Expect(",");
    }
    call->pos2 = token_.start;
    Advance();
    return call;
}

Node* Parser::ParsePrimary() {
    const uint32_t start = token_.start;
    switch (token_.kind) {
        case TokenKind::Name:
            return ParseNamePrimary();
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::RegExp: {
            Node* literal = Make(Kind::Literal, start);
            literal->text = token_.text;
            if (token_.needsRewrite) literal->flags |= kNeedsRewrite;
            if (token_.kind == TokenKind::String) literal->flags |= kString;
            Advance();
            return Finish(literal);
        }
        case TokenKind::Template:
            return ParseTemplate();
        case TokenKind::Punctuator:
            // "/" or "/=" cannot be division where an operand must start, so the token is lexed
            // again as a regular expression and parsing restarts on the new token.
            if (Is("/") || Is("/=")) {
                RelexAsRegExp();
                return ParsePrimary();
            }
            if (Is("(")) return ParseParenOrArrow();
            if (Is("[")) return ParseArrayLiteral();
            if (Is("{")) return ParseObjectLiteral();
            break;
        case TokenKind::End:
            break;
    }
    Unexpected();
}

Node* Parser::ParseNamePrimary() {
    RefuseEscapedKeyword();
    const uint32_t start = token_.start;
    const std::string_view word = token_.text;
    if (word == "function") return ParseFunction(Kind::FunctionExpression);
    if (word == "class") return ParseClass(Kind::ClassExpression);
    // Every Super node is also recorded in ast_.supers.
    if (word == "this" || word == "super") {
        Node* node = Make(word == "this" ? Kind::This : Kind::Super, start);
        if (node->kind == Kind::Super) ast_.supers.push_back(node);
        Advance();
        return Finish(node);
    }
    if (word == "null" || word == "true" || word == "false") {
        Node* literal = Make(Kind::Literal, start);
        literal->text = word;
        Advance();
        return Finish(literal);
    }
    // Only a look-ahead: the tokens are rewound afterwards, and "async" otherwise goes on as an
    // ordinary identifier.
    if (word == "async") {
        // "async function" and "async x =>"; "async (x) =>" fails at its arrow.
        const State state = Save();
        Advance();
        // A line break after "async" leaves it a plain name.
        bool asyncFunction = !token_.newlineBefore && IsName("function");
        if (!token_.newlineBefore && IsIdentifier()) {
            Advance();
            // This overwrites the first guess: "async x" without "=>" after it keeps async as a
            // name.
            asyncFunction = Is("=>");
        }
        Restore(state);
        if (asyncFunction) Fail("async functions are not supported", start);
    }
    if (!IsIdentifier()) Unexpected();
    Node* identifier = MakeIdentifier();
    // A single unparenthesised parameter, as in x => x + 1. pos2 is set to the arrow's start, as
    // ParseParenOrArrow also does.
    if (Is("=>") && !token_.newlineBefore) {
        Node* arrow = Make(Kind::Arrow, start);
        arrow->pos2 = start;
        Append(arrow, identifier);
        return ParseArrowBody(arrow);
    }
    return identifier;
}

Node* Parser::ParseArrayLiteral() {
    Node* array = Make(Kind::ArrayExpression, token_.start);
    Advance();
    while (!Is("]")) {
        // A comma with no element before it becomes a zero-width Hole at the comma. In [a,,b],
        // Expect eats the comma after a, and the second comma makes the hole. [a,] has no hole, as
        // its length is 1.
        if (Is(",")) {
            Node* hole = Make(Kind::Hole, token_.start);
            hole->end = token_.start;
            Append(array, hole);
            Advance();
            continue;
        }
        if (Is("...")) {
            Node* spread = Make(Kind::Spread, token_.start);
            Advance();
            spread->a = ParseAssignment();
            Append(array, Finish(spread));
        } else {
            Append(array, ParseAssignment());
        }
        if (!Is("]")) Expect(",");
    }
    Advance();
    return Finish(array);
}

Node* Parser::ParseObjectLiteral() {
    Node* object = Make(Kind::ObjectExpression, token_.start);
    Advance();
    while (!Is("}")) {
        Append(object, ParseProperty());
        // A trailing comma before "}" is accepted here too.
        if (!Is("}")) Expect(",");
    }
    Advance();
    return Finish(object);
}

Node* Parser::ParseProperty() {
    Node* property = Make(Kind::Property, token_.start);
    // A generator method, as in {*g() {}}.
    if (Eat("*")) {
        ParsePropertyKey(property);
        property->flags |= kMethod;
        property->b = ParseMethodFunction(token_.start, true);
        return Finish(property);
    }
    if (IsName("get") || IsName("set")) {
        const bool getter = IsName("get");
        Advance();
        // "get" or "set" followed by one of these tokens is itself the key, as in {get: 1}, {get()
        // {}}, {get} or {get = 1}. Otherwise the word starts an accessor such as {get x() {}}.
        if (!Is(",") && !Is(":") && !Is("(") && !Is("}") && !Is("=")) {
            ParsePropertyKey(property);
            property->flags |= getter ? kGetter : kSetter;
            property->b = ParseMethodFunction(token_.start, false);
            CheckAccessorParameters(property->b, !getter);
            return Finish(property);
        }
        // The key node is built by hand, because the word's token has already been consumed.
        property->a = Make(Kind::Identifier, property->start);
        property->a->text = getter ? "get" : "set";
        Finish(property->a);
    } else {
        ParsePropertyKey(property);
    }
    if (Eat(":")) {
        property->b = ParseAssignment();
    } else if (Is("(")) {
        property->flags |= kMethod;
        property->b = ParseMethodFunction(token_.start, false);
    } else if (property->a->kind == Kind::Identifier && !property->Has(kComputed)) {
        // {a} and, in a pattern, {a = 1}
        property->flags |= kShorthand;
        // The value is a separate Identifier with the key's text and span, so ToPattern can later
        // replace property->b without touching the key.
        Node* value = Make(Kind::Identifier, property->a->start);
        value->text = property->a->text;
        value->end = property->a->end;
        // Reserved words may be keys ({if: 1}) but not shorthand values, so {if} fails.
        if (IsReservedWord(value->text)) Fail("unexpected '" + std::string(value->text) + "'", value->start);
        // {a = 1} is accepted as an AssignmentPattern, for an object literal that ToPattern will
        // later read as a pattern.
        if (Is("=")) {
            Node* pattern = Make(Kind::AssignmentPattern, value->start);
            Advance();
            pattern->a = value;
            pattern->b = ParseAssignment();
            value = Finish(pattern);
        }
        property->b = value;
    } else {
        Unexpected();
    }
    return Finish(property);
}

// Reads the key of a property or class member into owner->a.
Node* Parser::ParsePropertyKey(Node* owner) {
    if (Is("[")) {
        owner->flags |= kComputed;
        // For a computed key, pos1 and pos2 record the offsets of "[" and "]".
        owner->pos1 = token_.start;
        Advance();
        owner->a = ParseAssignment();
        owner->pos2 = token_.start;
        Expect("]");
        return owner->a;
    }
    // Any word, reserved ones included, can be a key, as in {if: 1}.
    if (token_.kind == TokenKind::Name) return owner->a = MakeIdentifier();
    if (token_.kind == TokenKind::String || token_.kind == TokenKind::Number) {
        Node* literal = Make(Kind::Literal, token_.start);
        literal->text = token_.text;
        if (token_.needsRewrite) literal->flags |= kNeedsRewrite;
        if (token_.kind == TokenKind::String) literal->flags |= kString;
        Advance();
        return owner->a = Finish(literal);
    }
    Unexpected();
}

Node* Parser::ParseTemplate() {
    // Elements and substitutions alternate, starting and ending with an element. For `a${x}b${y}c`
    // the list is: a, x, b, y, c. A Whole piece has no substitutions.
    Node* templ = Make(Kind::TemplateLiteral, token_.start);
    while (true) {
        Node* element = Make(Kind::TemplateElement, token_.start);
        element->end = token_.end;
        // pos1 and pos2 keep the raw source span of the piece, next to its start and end.
        element->pos1 = token_.rawStart;
        element->pos2 = token_.rawEnd;
        Append(templ, element);
        const TemplatePiece piece = token_.piece;
        Advance();
        if (piece == TemplatePiece::Whole || piece == TemplatePiece::Tail) break;
        Append(templ, ParseExpression());
        // After the substitution, the current token is the closing "}". It is read again as the
        // next template piece, a middle or a tail.
        RelexAsTemplateContinuation();
    }
    return Finish(templ);
}

// "(" starts a parenthesised expression, or the parameters of an arrow function when
// "=>" follows the closing parenthesis.
Node* Parser::ParseParenOrArrow() {
    const uint32_t start = token_.start;
    Advance();
    // The contents are parsed as expressions, because whether this is an arrow's parameter list is
    // known only at ")".
    std::vector<Node*> items;
    Node* rest = nullptr;
    while (!Is(")")) {
        if (Is("...")) {
            rest = Make(Kind::RestElement, token_.start);
            Advance();
            // A rest element can only be an arrow parameter; it must come last, and without a
            // following "=>" it fails below.
            rest->a = ParseBindingTarget();
            Finish(rest);
            if (!Is(")")) Unexpected();
            break;
        }
        items.push_back(ParseAssignment());
        if (!Is(")")) Expect(",");
    }
    const uint32_t close = token_.start;
    Advance();
    if (Is("=>") && !token_.newlineBefore) {
        Node* arrow = Make(Kind::Arrow, start);
        arrow->pos2 = start;
        // Each item is read again as a binding. For example, in ([a, b] = [], c) => 0 the first
        // item becomes an AssignmentPattern around an ArrayPattern.
        for (Node* item : items) Append(arrow, ToPattern(item, true));
        if (rest) Append(arrow, rest);
        return ParseArrowBody(arrow);
    }
    // "()" or a rest element that is not followed by "=>" is reported at the closing parenthesis.
    if (rest || items.empty()) Fail("unexpected ')'", close);
    Node* paren = Make(Kind::Paren, start);
    if (items.size() == 1) {
        paren->a = items[0];
    } else {
        // Several items form a Sequence that spans from the first item's start to the last item's
        // end, inside the Paren.
        Node* sequence = Make(Kind::Sequence, items.front()->start);
        ast_.Assign(sequence->list, items);
        sequence->end = items.back()->end;
        paren->a = sequence;
    }
    return Finish(paren);
}

}  // namespace engine::es2015
