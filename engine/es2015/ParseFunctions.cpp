// Functions, arrow functions, classes and binding patterns.
#include "engine/es2015/Parser.h"

#include <utility>

namespace engine::es2015 {

Node* Parser::ParseFunction(Kind kind) {
    Node* function = Make(kind, token_.start);
    Advance();
    // pos1 records the offset of the generator's "*".
    if (Is("*")) {
        function->flags |= kGenerator;
        function->pos1 = token_.start;
        Advance();
    }
    if (token_.kind == TokenKind::Name && !Is("(")) {
        // A generator expression's name is in the generator; a declaration's outside it.
        const bool yieldReserved =
            kind == Kind::FunctionExpression ? function->Has(kGenerator) : context_.generator;
        if (IsReservedWord(token_.text) || (context_.strict && IsStrictReservedWord(token_.text)) ||
            (yieldReserved && token_.text == "yield"))
            Unexpected();
        function->a = MakeIdentifier();
    }
    // The outer context is restored only after the body, because CheckParameters must see a "use
    // strict" in the body.
    const FunctionContext outer = EnterFunction(function->Has(kGenerator));
    ParseParameters(function);
    function->b = ParseFunctionBody(function);
    // Plain functions are not checked for unique names, so function f(a, a) {} passes while its
    // parameters are simple.
    CheckParameters(function, false);
    context_ = outer;
    return Finish(function);
}

// The function of a method, from its parameter list on.
Node* Parser::ParseMethodFunction(uint32_t start, bool generator) {
    Node* function = Make(Kind::FunctionExpression, start);
    if (generator) function->flags |= kGenerator;
    const FunctionContext outer = EnterFunction(generator);
    ParseParameters(function);
    function->b = ParseFunctionBody(function);
    // Methods are checked with unique set, so a repeated parameter name always fails here.
    CheckParameters(function, true);
    context_ = outer;
    return Finish(function);
}

// Enters a function's parameters and body; returns the context to restore after them.
Parser::FunctionContext Parser::EnterFunction(bool generator) {
    const FunctionContext outer = context_;
    // Strictness is inherited from the outer context; the other three fields get fixed values.
    context_ = FunctionContext{generator, true, outer.strict, false};
    return outer;
}

namespace {

// Follows defaults (their targets only, not the default expression), rest elements, array elements
// other than holes, and object property values. For {a, b: [c, d = e]} it collects a, c and d.
void CollectBoundNames(const Node* target, std::vector<const Node*>& names) {
    switch (target->kind) {
        case Kind::Identifier:
            names.push_back(target);
            break;
        case Kind::AssignmentPattern:
        case Kind::RestElement:
            CollectBoundNames(target->a, names);
            break;
        case Kind::ArrayPattern:
            for (const Node* element : target->list)
                if (element->kind != Kind::Hole) CollectBoundNames(element, names);
            break;
        case Kind::ObjectPattern:
            for (const Node* property : target->list) CollectBoundNames(property->b, names);
            break;
        default:
            break;
    }
}

bool IsUseStrict(const Node* statement) {
    if (statement->kind != Kind::ExpressionStatement || statement->a->kind != Kind::Literal ||
        !statement->a->Has(kString))
        return false;
    const std::string_view text = statement->a->text;
    // Only these exact texts count, quotes included.
    return text == "'use strict'" || text == "\"use strict\"";
}

}  // namespace

// A function whose parameters are not all plain names cannot make itself strict, and
// has no two parameters of one name; nor have arrows and methods (`unique`).
void Parser::CheckParameters(const Node* function, bool unique) {
    bool simple = true;
    for (const Node* parameter : function->list) simple = simple && parameter->kind == Kind::Identifier;
    // A body that is only an expression has no directives to check.
    if (!simple && !function->Has(kExpressionBody)) {
        for (const Node* statement : function->b->list) {
            // The directives end at the first statement that is not a string-literal expression
            // statement.
            if (statement->kind != Kind::ExpressionStatement || !statement->a->Has(kString)) break;
            if (IsUseStrict(statement))
                Fail("a function with default, rest or pattern parameters cannot be made strict", statement->start);
        }
    }
    // Duplicate checking is skipped for simple parameters when names may repeat, and for lists of
    // fewer than two. For (a, a) => 0, unique is set and there are two names, so the check runs
    // and fails.
    if (simple && (!unique || function->list.size() < 2)) return;
    // boundNames_ is reused as a scratch list across calls and cleared each time.
    std::vector<const Node*>& names = boundNames_;
    names.clear();
    for (const Node* parameter : function->list) CollectBoundNames(parameter, names);
    // Every pair is compared, and the error is reported at the later of the two names.
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (names[j]->text == names[i]->text) Fail("a parameter name appears twice", names[i]->start);
}

// A "use strict" directive makes the rest of its function or script strict code. False
// when the statement is no directive (and so ends the directives).
bool Parser::NoteDirective(const Node* statement) {
    // Setting context_.strict also reaches nested functions, because EnterFunction copies
    // strictness inward.
    if (IsUseStrict(statement)) context_.strict = true;
    return statement->kind == Kind::ExpressionStatement && statement->a->kind == Kind::Literal &&
           statement->a->Has(kString);
}

void Parser::ParseParameters(Node* function) {
    // pos2 and pos3 record the offsets of "(" and ")".
    function->pos2 = token_.start;
    context_.parameters = true;
    Expect("(");
    while (!Is(")")) {
        if (Is("...")) {
            Node* rest = Make(Kind::RestElement, token_.start);
            Advance();
            rest->a = ParseBindingTarget();
            Append(function, Finish(rest));
            // The rest parameter must come last: (...a, b) fails here.
            if (!Is(")")) Unexpected();
            break;
        }
        Append(function, ParseBindingElement());
        if (!Is(")")) Expect(",");
    }
    function->pos3 = token_.start;
    context_.parameters = false;
    Advance();
}

Node* Parser::ParseFunctionBody(Node*) {
    Nesting nesting(*this);
    Node* block = Make(Kind::Block, token_.start);
    Expect("{");
    ParseStatementsUntilBrace(block, true);
    Expect("}");
    return Finish(block);
}

Node* Parser::ParseArrowBody(Node* arrow) {
    // pos3 records the offset of "=>".
    arrow->pos3 = token_.start;
    Advance();  // =>
    // An arrow is never a generator, so yield inside its body is not the operator.
    const FunctionContext outer = EnterFunction(false);
    if (Is("{")) {
        arrow->b = ParseFunctionBody(arrow);
    } else {
        arrow->flags |= kExpressionBody;
        // The body is one assignment expression, so x => a, b is read as (x => a), b.
        arrow->b = ParseAssignment();
    }
    CheckParameters(arrow, true);
    context_ = outer;
    return Finish(arrow);
}

Node* Parser::ParseClass(Kind kind) {
    Node* node = Make(kind, token_.start);
    Advance();
    if (IsIdentifier()) {
        // A class is strict code.
        if (IsStrictReservedWord(token_.text) || IsName("eval") || IsName("arguments")) Unexpected();
        node->a = MakeIdentifier();
    }
    if (IsName("extends")) {
        node->pos2 = token_.start;
        Advance();
        // The heritage is a left-hand-side expression with calls allowed, as in class A extends
        // f() {}. pos2 records the offset of "extends" and pos1 that of "{".
        node->b = ParseLeftHandSide();
    }
    node->pos1 = token_.start;
    Expect("{");
    const FunctionContext outer = context_;
    // The class body is strict code; the outer context is restored after the closing brace.
    context_.strict = true;
    bool constructor = false;
    while (!Eat("}")) {
        // Stray semicolons between members are skipped.
        if (Eat(";")) continue;
        if (token_.kind == TokenKind::End) Unexpected();
        Node* member = ParseClassMember();
        // std::exchange returns the old flag, so the second member named constructor fails. A
        // static method named constructor never gets this text.
        if (member->text == "constructor" && std::exchange(constructor, true))
            Fail("a class has one constructor", member->start);
        Append(node, member);
    }
    context_ = outer;
    return Finish(node);
}

Node* Parser::ParseClassMember() {
    Node* member = Make(Kind::MethodDefinition, token_.start);
    member->text = "method";
    // "static", "get" and "set" are keys themselves when a parameter list follows them.
    const auto keyWord = [&](std::string_view word) {
        if (!IsName(word)) return false;
        const State state = Save();
        Advance();
        const bool isKey = Is("(");
        Restore(state);
        return !isKey;
    };
    if (keyWord("static")) {
        member->flags |= kStatic;
        Advance();
    }
    bool generator = false;
    if (Eat("*")) {
        generator = true;
    } else if (keyWord("get") || keyWord("set")) {
        // member->text becomes "get" or "set", which later picks the accessor check.
        member->text = token_.text;
        Advance();
    }
    ParsePropertyKey(member);
    const bool namedConstructor = !member->Has(kComputed) && KeyIs(member->a, "constructor");
    if (namedConstructor && !member->Has(kStatic)) {
        // A constructor must be a plain method, so get constructor() {} and *constructor() {}
        // fail.
        if (generator || member->text != "method")
            Fail("the constructor cannot be a generator or an accessor", member->start);
        member->text = "constructor";
    }
    // The check also covers a key written as the string 'prototype'.
    if (member->Has(kStatic) && !member->Has(kComputed) && KeyIs(member->a, "prototype"))
        Fail("a static member cannot be called prototype", member->start);
    member->b = ParseMethodFunction(token_.start, generator);
    if (member->text == "get" || member->text == "set") CheckAccessorParameters(member->b, member->text == "set");
    return Finish(member);
}

// A getter takes no parameter, a setter exactly one (not a rest parameter).
void Parser::CheckAccessorParameters(const Node* function, bool setter) const {
    const size_t count = function->list.size();
    const bool rest = count && function->list.back()->kind == Kind::RestElement;
    // For set x(...v), count is 1 but the parameter is a rest element, so it fails. For get x(a),
    // count is 1, so it fails.
    if (setter ? count != 1 || rest : count != 0)
        Fail(setter ? "a setter takes one parameter" : "a getter takes no parameters", function->start);
}

// A key's name, also when written as a string literal.
bool Parser::KeyIs(const Node* key, std::string_view name) {
    const std::string_view text = key->text;
    if (key->kind == Kind::Identifier) return text == name;
    // The literal's text keeps its quotes. For "'constructor'", the size is 11 + 2, and the
    // characters inside the quotes match. The quote characters themselves are not checked, and
    // escapes are not decoded.
    return key->Has(kString) && text.size() == name.size() + 2 && text.substr(1, name.size()) == name;
}

Node* Parser::ParseBindingTarget() {
    if (Is("[")) return ParseArrayPattern();
    if (Is("{")) return ParseObjectPattern();
    // Any other token cannot be bound.
    if (!IsIdentifier()) Unexpected();
    return MakeIdentifier();
}

Node* Parser::ParseBindingElement() {
    const uint32_t start = token_.start;
    Node* target = ParseBindingTarget();
    if (!Is("=")) return target;
    Advance();
    // The pattern starts where the target started.
    Node* pattern = Make(Kind::AssignmentPattern, start);
    pattern->a = target;
    pattern->b = ParseAssignment();
    return Finish(pattern);
}

Node* Parser::ParseArrayPattern() {
    Nesting nesting(*this);
    Node* pattern = Make(Kind::ArrayPattern, token_.start);
    // The pattern is listed in ast_.arrayPatterns, as ToPattern also does for converted array
    // literals.
    ast_.arrayPatterns.push_back(pattern);
    Advance();
    while (!Is("]")) {
        // Holes are made exactly as in array literals.
        if (Is(",")) {
            Node* hole = Make(Kind::Hole, token_.start);
            hole->end = token_.start;
            Append(pattern, hole);
            Advance();
            continue;
        }
        if (Is("...")) {
            Node* rest = Make(Kind::RestElement, token_.start);
            Advance();
            rest->a = ParseBindingTarget();
            Append(pattern, Finish(rest));
            // A rest element must come last, so [...a, b] and [...a,] fail.
            if (!Is("]")) Unexpected();
            break;
        }
        Append(pattern, ParseBindingElement());
        if (!Is("]")) Expect(",");
    }
    Advance();
    return Finish(pattern);
}

Node* Parser::ParseObjectPattern() {
    Nesting nesting(*this);
    Node* pattern = Make(Kind::ObjectPattern, token_.start);
    Advance();
    while (!Is("}")) {
        Node* property = Make(Kind::Property, token_.start);
        ParsePropertyKey(property);
        // A renamed property such as {a: b = 1} takes a full binding element.
        if (Eat(":")) {
            property->b = ParseBindingElement();
        } else {
            // Shorthand needs a plain, non-reserved word, so {if}, {[k]} and {"a"} fail here.
            if (property->a->kind != Kind::Identifier || property->Has(kComputed) || IsReservedWord(property->a->text))
                Unexpected();
            property->flags |= kShorthand;
            Node* value = Make(Kind::Identifier, property->a->start);
            value->text = property->a->text;
            value->end = property->a->end;
            if (Is("=")) {
                Node* withDefault = Make(Kind::AssignmentPattern, value->start);
                Advance();
                withDefault->a = value;
                withDefault->b = ParseAssignment();
                value = Finish(withDefault);
            }
            property->b = value;
        }
        Append(pattern, Finish(property));
        if (!Is("}")) Expect(",");
    }
    Advance();
    return Finish(pattern);
}

// Reads an expression again as the target of an assignment (binding: as a parameter of
// an arrow function, where only names and patterns may stand).
Node* Parser::ToPattern(Node* expression, bool binding) {
    switch (expression->kind) {
        // Names, and expressions that are already patterns, are returned unchanged.
        case Kind::Identifier:
        case Kind::ArrayPattern:
        case Kind::ObjectPattern:
            return expression;
        case Kind::Member:
        case Kind::Call:  // left to the engine, which reports it when it runs
            if (binding) Fail("invalid parameter", expression->start);
            return expression;
        case Kind::Paren: {
            const Node* inner = expression->a;
            while (inner->kind == Kind::Paren) inner = inner->a;
            if (binding || (inner->kind != Kind::Identifier && inner->kind != Kind::Member))
                Fail("invalid assignment target", expression->start);
            return expression;
        }
        case Kind::ArrayExpression:
            // The conversion changes the node in place, so the parent's pointer stays valid.
            expression->kind = Kind::ArrayPattern;
            ast_.arrayPatterns.push_back(expression);
            for (Node*& element : expression->list) {
                if (element->kind == Kind::Spread) {
                    // The rest element comes last and has no default value.
                    if (element != expression->list.back() || element->a->kind == Kind::Assign)
                        Fail("invalid rest element", element->start);
                    // In [a, ...b] = x, b becomes a RestElement. [...b, a] and [...b = 1] fail.
                    element->kind = Kind::RestElement;
                    element->a = ToPattern(element->a, binding);
                } else if (element->kind != Kind::Hole) {
                    element = ToPattern(element, binding);
                }
            }
            return expression;
        case Kind::ObjectExpression:
            expression->kind = Kind::ObjectPattern;
            for (Node* property : expression->list) {
                if (property->Has(kMethod) || property->Has(kGetter) || property->Has(kSetter))
                    Fail("invalid destructuring target", property->start);
                // A shorthand default such as {a = 1} is already an AssignmentPattern and is
                // handled by its own case.
                property->b = ToPattern(property->b, binding);
            }
            return expression;
        case Kind::Assign:
            // Only "=" becomes a default value, so [a += 1] = x breaks out and fails.
            if (expression->text != "=") break;
            expression->kind = Kind::AssignmentPattern;
            expression->a = ToPattern(expression->a, binding);
            return expression;
        case Kind::AssignmentPattern:
            expression->a = ToPattern(expression->a, binding);
            return expression;
        default:
            break;
    }
    // Anything else, such as a literal in 1 = 2, fails.
    Fail(binding ? "invalid parameter" : "invalid assignment target", expression->start);
}

}  // namespace engine::es2015
