// Functions, arrow functions, classes and binding patterns.
#include "engine/es2015/Parser.h"

namespace engine::es2015 {

Node* Parser::ParseFunction(Kind kind) {
    Node* function = Make(kind, token_.start);
    Advance();
    if (Is("*")) {
        function->flags |= kGenerator;
        function->pos1 = token_.start;
        Advance();
    }
    if (token_.kind == TokenKind::Name && !Is("(")) {
        if (IsReservedWord(token_.text)) Unexpected();
        function->a = MakeIdentifier();
    }
    const FunctionContext outer = context_;
    context_ = FunctionContext{function->Has(kGenerator), true};
    ParseParameters(function);
    function->b = ParseFunctionBody(function);
    context_ = outer;
    return Finish(function);
}

// The function of a method, from its parameter list on.
Node* Parser::ParseMethodFunction(uint32_t start, bool generator) {
    Node* function = Make(Kind::FunctionExpression, start);
    if (generator) function->flags |= kGenerator;
    const FunctionContext outer = context_;
    context_ = FunctionContext{generator, true};
    ParseParameters(function);
    function->b = ParseFunctionBody(function);
    context_ = outer;
    return Finish(function);
}

void Parser::ParseParameters(Node* function) {
    function->pos2 = token_.start;
    Expect("(");
    while (!Is(")")) {
        if (Is("...")) {
            Node* rest = Make(Kind::RestElement, token_.start);
            Advance();
            rest->a = ParseBindingTarget();
            function->list.push_back(Finish(rest));
            if (!Is(")")) Unexpected();
            break;
        }
        function->list.push_back(ParseBindingElement());
        if (!Is(")")) Expect(",");
    }
    function->pos3 = token_.start;
    Advance();
}

Node* Parser::ParseFunctionBody(Node*) {
    Nesting nesting(*this);
    return ParseBlock();
}

Node* Parser::ParseArrowBody(Node* arrow) {
    arrow->pos3 = token_.start;
    Advance();  // =>
    const FunctionContext outer = context_;
    context_ = FunctionContext{false, true};
    if (Is("{")) {
        arrow->b = ParseFunctionBody(arrow);
    } else {
        arrow->flags |= kExpressionBody;
        arrow->b = ParseAssignment();
    }
    context_ = outer;
    return Finish(arrow);
}

Node* Parser::ParseClass(Kind kind) {
    Node* node = Make(kind, token_.start);
    Advance();
    if (IsIdentifier()) node->a = MakeIdentifier();
    if (IsName("extends")) {
        node->pos2 = token_.start;
        Advance();
        node->b = ParseLeftHandSide();
    }
    node->pos1 = token_.start;
    Expect("{");
    while (!Eat("}")) {
        if (Eat(";")) continue;
        if (token_.kind == TokenKind::End) Unexpected();
        node->list.push_back(ParseClassMember());
    }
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
        member->text = token_.text;
        Advance();
    }
    ParsePropertyKey(member);
    const bool namedConstructor =
        !member->Has(kComputed) && (member->a->text == "constructor" || member->a->text == "'constructor'" ||
                                    member->a->text == "\"constructor\"");
    if (namedConstructor && !member->Has(kStatic)) {
        if (generator || member->text != "method")
            Fail("the constructor cannot be a generator or an accessor", member->start);
        member->text = "constructor";
    }
    member->b = ParseMethodFunction(token_.start, generator);
    return Finish(member);
}

Node* Parser::ParseBindingTarget() {
    if (Is("[")) return ParseArrayPattern();
    if (Is("{")) return ParseObjectPattern();
    if (!IsIdentifier()) Unexpected();
    return MakeIdentifier();
}

Node* Parser::ParseBindingElement() {
    const uint32_t start = token_.start;
    Node* target = ParseBindingTarget();
    if (!Is("=")) return target;
    Advance();
    Node* pattern = Make(Kind::AssignmentPattern, start);
    pattern->a = target;
    pattern->b = ParseAssignment();
    return Finish(pattern);
}

Node* Parser::ParseArrayPattern() {
    Nesting nesting(*this);
    Node* pattern = Make(Kind::ArrayPattern, token_.start);
    ast_.arrayPatterns.push_back(pattern);
    Advance();
    while (!Is("]")) {
        if (Is(",")) {
            Node* hole = Make(Kind::Hole, token_.start);
            hole->end = token_.start;
            pattern->list.push_back(hole);
            Advance();
            continue;
        }
        if (Is("...")) {
            Node* rest = Make(Kind::RestElement, token_.start);
            Advance();
            rest->a = ParseBindingTarget();
            pattern->list.push_back(Finish(rest));
            if (!Is("]")) Unexpected();
            break;
        }
        pattern->list.push_back(ParseBindingElement());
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
        if (Eat(":")) {
            property->b = ParseBindingElement();
        } else {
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
        pattern->list.push_back(Finish(property));
        if (!Is("}")) Expect(",");
    }
    Advance();
    return Finish(pattern);
}

// Reads an expression again as the target of an assignment (binding: as a parameter of
// an arrow function, where only names and patterns may stand).
Node* Parser::ToPattern(Node* expression, bool binding) {
    switch (expression->kind) {
        case Kind::Identifier:
        case Kind::ArrayPattern:
        case Kind::ObjectPattern:
            return expression;
        case Kind::Member:
        case Kind::Paren:
            if (binding) Fail("invalid parameter", expression->start);
            return expression;
        case Kind::ArrayExpression:
            expression->kind = Kind::ArrayPattern;
            ast_.arrayPatterns.push_back(expression);
            for (Node*& element : expression->list) {
                if (element->kind == Kind::Spread) {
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
                property->b = ToPattern(property->b, binding);
            }
            return expression;
        case Kind::Assign:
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
    if (binding) Fail("invalid parameter", expression->start);
    return expression;
}

}  // namespace engine::es2015
