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
    if (function->kind == Kind::FunctionDeclaration && function->a) {
        LowerIdentifier(function->a);
        if (loopFunctions_.count(function)) {
            const Binding* binding = scopes_->BindingOf(function->a);
            auto renamed = renames_.find(binding);
            const std::string outer = renamed != renames_.end() ? renamed->second : std::string(binding->name);
            frame_->vars.push_back(outer);
            edits_.Close(function->end, " " + outer + " = " + FinalName(function->a) + ";");
        }
    }
    const bool arrow = function->kind == Kind::Arrow;
    const bool expressionBody = function->Has(kExpressionBody);
    if (function->pos1 != kNoPos) edits_.Remove(function->pos1, function->pos1 + 1);  // function* -> function
    const std::string name = NameFunction(function);
    if (arrow) {
        LowerArrowHead(function, name);
    } else if (IsMethodAsFunction(function)) {
        edits_.Open(function->pos2, "function " + name);
    } else if (!name.empty()) {
        edits_.Open(function->pos2, " " + name);
    }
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
        if (function->Has(kGenerator)) edits_.Replace(closing, closing + 1, " }" + GeneratorSelf(function) + "); }");
        if (frame.derivedConstructor) edits_.Replace(closing, closing + 1, " return " + thisName_ + "; }");
        for (Node* statement : function->b->list) WalkStatement(statement);
    }
    LeaveFrame(frame);
}

// "(a, b) => a + b" becomes "function (a, b) { return a + b; }" ("function name (a, b)"
// where it is named).
void Lowerer::LowerArrowHead(Node* arrow, const std::string& name) {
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
    const std::string head = name.empty() ? "function " : "function " + name + " ";
    edits_.Open(arrow->start, bareParameter ? head + "(" : head);
    if (bareParameter) edits_.Close(arrow->list.front()->end, ")");
    if (arrow->Has(kExpressionBody)) {
        edits_.Replace(arrow->pos3, arrow->pos3 + 2, "{");
        edits_.Close(arrow->end, "; }");
    } else {
        edits_.Remove(arrow->pos3, arrow->pos3 + 2);
    }
}

namespace {

// How many parameters stay parameters of the lowered function: those before the first
// with a default value or the rest parameter, which are what the function's length
// counts. A setter keeps its one parameter, which ES5.1 requires.
size_t FormalCount(const Node* function) {
    const Node* owner = function->parent;
    const bool setter = owner && ((owner->kind == Kind::Property && owner->Has(kSetter)) ||
                                  (owner->kind == Kind::MethodDefinition && owner->text == "set"));
    const NodeList& list = function->list;
    if (setter) return list.size();
    size_t count = 0;
    while (count < list.size() && list[count]->kind != Kind::AssignmentPattern && list[count]->kind != Kind::RestElement)
        ++count;
    return count;
}

}  // namespace

// Defaults and rest parameters become statements at the start of the body (`at`); so do
// the parameters after the first default, read from arguments.
void Lowerer::LowerParameters(Node* function, uint32_t at) {
    const size_t formal = FormalCount(function);
    for (size_t i = 0; i < function->list.size(); ++i) {
        Node* parameter = function->list[i];
        const uint32_t from = i == 0 ? parameter->start : function->list[i - 1]->end;
        const bool informal = i >= formal;
        if (parameter->kind == Kind::RestElement) {
            if (IsPattern(parameter->a)) {
                edits_.Remove(from, parameter->a->start);  // the pattern's own text goes with it
                LowerPatternParameter(parameter, at, false);
            } else {
                edits_.Remove(from, parameter->end);
                edits_.Open(at, "var " + std::string(parameter->a->text) + " = [].slice.call(arguments, " +
                                    std::to_string(i) + "); ");
            }
            continue;
        }
        Node* target = parameter->kind == Kind::AssignmentPattern ? parameter->a : parameter;
        if (target->kind != Kind::Identifier) {
            if (informal && from < parameter->start) edits_.Remove(from, parameter->start);
            LowerPatternParameter(parameter, at, informal);
            continue;
        }
        const std::string name(target->text);
        if (informal) {
            edits_.Remove(from, target->end);
            edits_.Open(at, "var " + name + " = arguments[" + std::to_string(i) + "]; ");
        }
        if (parameter->kind == Kind::AssignmentPattern) {
            edits_.Remove(parameter->a->end, parameter->b->start);
            edits_.Open(at, "if (" + name + " === void 0) " + name + " = ");
            Walk(parameter->b);
            edits_.Move(parameter->b->start, parameter->b->end, at);
            edits_.Open(at, "; ");
        }
    }
}

// The body runs as a function the runtime calls in a coroutine, with the same 'this' and
// arguments; the parameters stay those of the outer function.
void Lowerer::OpenGenerator(Node*) {
    edits_.Open(frame_->bodyStart, std::string(kCallerLinesDirective) + "return " + runtime_ +
                                       ".generator(this, arguments, function () { ");
}

// ", name" when the generator function can be reached by its name from inside, so that
// its generators get its prototype; empty otherwise (a method, or the name is shadowed).
std::string Lowerer::GeneratorSelf(const Node* function) const {
    if (!function->a) return {};
    const Binding* binding = scopes_->BindingOf(function->a);
    const bool reached = function->kind == Kind::FunctionExpression ? binding->kind == BindingKind::FunctionName
                                                                      : !shadowedGenerators_.count(function);
    return reached ? ", " + FinalName(function->a) : std::string();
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
