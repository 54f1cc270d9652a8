// Functions: arrow functions, default and rest parameters, generators and yield.
//
// An arrow becomes a function expression; its 'this' and 'arguments' are those of the
// enclosing function, kept in variables there. A generator's body runs as a coroutine
// of the engine (the runtime's gen): yield hands a value to the caller and waits.
#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {

bool Lowerer::IsDerivedConstructor(const Node* function) const {
    const Node* member = function->parent;
    return member && member->kind == Kind::MethodDefinition && member->text == "constructor" && member->b == function &&
           member->parent && member->parent->b;
}

void Lowerer::LowerFunction(Node* function) {
    const bool arrow = function->kind == Kind::Arrow;
    const bool expressionBody = function->Has(kExpressionBody);
    if (function->pos1 != kNoPos) edits_.Remove(function->pos1, function->pos1 + 1);  // function* -> function
    if (arrow) LowerArrowHead(function);
    Frame frame;
    frame.derivedConstructor = IsDerivedConstructor(function);
    const uint32_t bodyStart =
        expressionBody ? function->b->start : AfterDirectives(function->b->list, function->b->start + 1);
    EnterFrame(frame, function, bodyStart);
    const Node* member = function->parent;
    if (member && member->kind == Kind::MethodDefinition && member->text == "constructor")
        edits_.Open(bodyStart, NewCheck(member->parent));
    LowerParameters(function, bodyStart);
    if (function->Has(kGenerator)) OpenGenerator(function);
    if (expressionBody) {
        edits_.Open(bodyStart, "return ");
        Walk(function->b);
    } else {
        // The closing brace itself is rewritten: in an empty body the texts opened at the
        // start would otherwise follow what closes it.
        const uint32_t closing = function->b->end - 1;
        if (function->Has(kGenerator)) edits_.Replace(closing, closing + 1, " }); }");
        if (frame.derivedConstructor) edits_.Replace(closing, closing + 1, " return " + thisName_ + "; }");
        for (Node* statement : function->b->list) WalkStatement(statement);
    }
    LeaveFrame(frame);
}

// "(a, b) => a + b" becomes "function (a, b) { return a + b; }".
void Lowerer::LowerArrowHead(Node* arrow) {
    // At the start of a statement a function expression would read as a declaration.
    const Node* outer = arrow;
    while (outer->parent && outer->parent->start == arrow->start && outer->parent->kind != Kind::ExpressionStatement)
        outer = outer->parent;
    const bool startsStatement = outer->parent && outer->parent->kind == Kind::ExpressionStatement;
    if (startsStatement) {
        edits_.Open(arrow->start, "(");
        edits_.Close(arrow->end, ")");
    }
    const bool bareParameter = source_[arrow->start] != '(';
    edits_.Open(arrow->start, bareParameter ? "function (" : "function ");
    if (bareParameter) edits_.Close(arrow->list.front()->end, ")");
    if (arrow->Has(kExpressionBody)) {
        edits_.Replace(arrow->pos3, arrow->pos3 + 2, "{");
        edits_.Close(arrow->end, "; }");
    } else {
        edits_.Remove(arrow->pos3, arrow->pos3 + 2);
    }
}

// Defaults and rest parameters become statements at the start of the body (`at`).
void Lowerer::LowerParameters(Node* function, uint32_t at) {
    for (size_t i = 0; i < function->list.size(); ++i) {
        Node* parameter = function->list[i];
        if (parameter->kind == Kind::AssignmentPattern && parameter->a->kind == Kind::Identifier) {
            const std::string name(parameter->a->text);
            edits_.Remove(parameter->a->end, parameter->b->start);
            edits_.Open(at, "if (" + name + " === void 0) " + name + " = ");
            Walk(parameter->b);
            edits_.Move(parameter->b->start, parameter->b->end, at);
            edits_.Open(at, "; ");
        } else if (parameter->kind == Kind::RestElement) {
            const uint32_t from = i == 0 ? parameter->start : function->list[i - 1]->end;
            if (IsPattern(parameter->a)) {
                edits_.Remove(from, parameter->a->start);  // the pattern's own text goes with it
                LowerPatternParameter(parameter, at);
            } else {
                edits_.Remove(from, parameter->end);
                edits_.Open(at, "var " + std::string(parameter->a->text) + " = [].slice.call(arguments, " +
                                    std::to_string(i) + "); ");
            }
        } else if (parameter->kind != Kind::Identifier) {
            LowerPatternParameter(parameter, at);
        }
    }
}

// The body runs as a function the runtime calls in a coroutine, with the same 'this' and
// arguments; the parameters stay those of the outer function.
void Lowerer::OpenGenerator(Node*) {
    edits_.Open(frame_->bodyStart, "return " + runtime_ + ".generator(this, arguments, function () { ");
}

void Lowerer::LowerYield(Node* node) {
    const std::string helper = runtime_ + (node->Has(kDelegate) ? ".yieldAll(" : ".yieldValue(");
    if (!node->a) {
        edits_.Replace(node->start, node->end, helper + ")");
        return;
    }
    edits_.Replace(node->start, node->a->start, helper);
    edits_.Close(node->end, ")");
    Walk(node->a);
}

}  // namespace engine::es2015
