// Functions: arrow functions, default and rest parameters, generators and yield.
//
// An arrow becomes a function expression; its 'this' and 'arguments' are those of the
// enclosing function, kept in variables there. A generator's body runs as a coroutine
// of the engine (the runtime's gen): yield hands a value to the caller and waits.
#include "engine/es2015/Lowerer.h"

#include <algorithm>
#include <iterator>

namespace engine::es2015 {
namespace {

// A class's method or accessor other than a generator: it becomes a method of a literal,
// "{ m(a) {} }.m", which, as the language has it, has no prototype and cannot be called
// with new; the engine also makes one at a third of a function expression's cost.
bool IsPlainClassMethod(const Node* function) {
    const Node* owner = function->parent;
    return owner->kind == Kind::MethodDefinition && owner->b == function && owner->text != "constructor" &&
           !function->Has(kGenerator);
}

// Names the engine refuses as a method of a literal (in strict code too) besides the
// words reserved in strict code, or reads as something else there.
constexpr std::string_view kNoLiteralMethodNames[] = {"get", "set", "__proto__", "eval", "arguments"};

// The key of that literal: a method's own name where it is a plain one, so that the engine
// names the function as the class does and the runtime need not rename it.
std::string LiteralMethodKey(const Node* function) {
    const Node* owner = function->parent;
    const Node* key = owner->a;
    if (owner->text != "method" || owner->Has(kComputed) || key->kind != Kind::Identifier) return "m";
    const std::string_view name = key->text;
    const bool refused = IsStrictReservedWord(name) || name.find('\\') != std::string_view::npos ||
                         std::find(std::begin(kNoLiteralMethodNames), std::end(kNoLiteralMethodNames), name) !=
                             std::end(kNoLiteralMethodNames);
    return refused ? "m" : std::string(name);
}

}  // namespace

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
    std::string name = NameFunction(function);
    std::string open, close;
    const std::string self = NameSelf(function, name, open, close);
    if (arrow) {
        LowerArrowHead(function, name);
    } else if (open.empty() && name.empty() && IsPlainClassMethod(function)) {
        const std::string key = LiteralMethodKey(function);
        edits_.Open(function->pos2, "{ " + key);
        edits_.Close(function->end, " }." + key);
    } else if (WritesHead(function)) {
        edits_.Open(function->pos2, open + "function " + name);
    } else {
        if (!open.empty()) edits_.Open(function->start, open);
        if (!name.empty()) edits_.Open(function->pos2, " " + name);
    }
    if (!close.empty()) edits_.Close(function->end, close);
    Frame frame(&arena_);
    frame.derivedConstructor = IsDerivedConstructor(function);
    const uint32_t bodyStart =
        expressionBody ? function->b->start : AfterDirectives(function->b->list, function->b->start + 1);
    // A directive counts only before every other statement: the declarations and the
    // parameters' code the frame adds go after it.
    if (function->Has(kGenerator)) edits_.Open(bodyStart, kCallerLinesDirective);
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
        if (function->Has(kGenerator))
            edits_.Replace(closing, closing + 1, " }, " + (self.empty() ? "void 0" : self) + ", new.target); }");
        if (frame.derivedConstructor) edits_.Replace(closing, closing + 1, " return " + thisName_ + "; }");
        WalkStatements(function->b->list, bodyStart);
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
// arguments; the parameters stay those of the outer function. A body that never mentions
// 'arguments' is passed none: the engine makes the object at every call that names it.
void Lowerer::OpenGenerator(Node* function) {
    const char* arguments = Mentions(function->b, "arguments") ? "arguments" : "void 0";
    edits_.Open(frame_->bodyStart, "return " + runtime_ + ".generator(this, " + arguments + ", function () { ");
}

// The name through which a function reaches itself from inside, where it must: a generator
// function for its generators' prototype, a method of an object literal that uses super
// for its home object (see DecideHomes). Empty for other functions. A declaration is
// reached by its name, or where a parameter shadows that, by a variable made for it (see
// MakeGeneratorFunctions). A function expression is given a name of its own where it has
// none that reaches it: `name` becomes what its head declares, and `open` and `close` go
// around it, to make a generator a generator function where it is made and to give the
// function the name it shows (the runtime's generatorFunction and named).
std::string Lowerer::NameSelf(Node* function, std::string& name, std::string& open, std::string& close) {
    const bool generator = function->Has(kGenerator);
    if (!generator && !homedMethods_.count(function)) return {};
    if (function->kind == Kind::FunctionDeclaration) return selfNames_.at(function);
    const Node* owner = function->parent;
    if (owner->kind == Kind::Property && owner->b == function && owner->Has(kMethod) && !WritesHead(function))
        return {};  // a method that keeps its form
    std::string self, display;
    if (function->a && scopes_->BindingOf(function->a)->kind == BindingKind::FunctionName) {
        self = FinalName(function->a);
    } else if (function->a) {
        self = FreshName("$self");
        display = "\"" + std::string(function->a->text) + "\"";
        edits_.Replace(function->a->start, function->a->end, self);
    } else {
        self = FreshName("$self");
        display = DisplayName(function, name);
        name = self;
    }
    selfNames_[function] = self;
    if (generator) {
        open = runtime_ + ".generatorFunction(";
    } else if (!display.empty()) {
        open = runtime_ + ".named(";
    }
    if (!open.empty()) close = display.empty() ? ")" : ", " + display + ")";
    return self;
}

// The name a function given a name of its own shows, as an expression; empty where the
// runtime names it anyway (a class member, an accessor of an object literal, a name that
// is no identifier).
std::string Lowerer::DisplayName(const Node* function, const std::string& name) {
    if (!name.empty()) return "\"" + name + "\"";
    const Node* owner = function->parent;
    const bool member = owner->b == function &&
                        (owner->kind == Kind::MethodDefinition ||
                         (owner->kind == Kind::Property && (owner->Has(kGetter) || owner->Has(kSetter))));
    return NamingSite(function) || member ? std::string() : "\"\"";
}

// A function declaration's name is bound from the start of the statements around it: a
// generator declaration is made a generator function there, before any of them runs.
void Lowerer::MakeGeneratorFunctions(const NodeList& statements, uint32_t start) {
    std::string text;
    for (Node* statement : statements) {
        if (statement->kind != Kind::FunctionDeclaration || !statement->Has(kGenerator)) continue;
        std::string self = FinalName(statement->a);
        if (shadowedGenerators_.count(statement)) {
            const std::string alias = FreshName("$self");
            frame_->vars.push_back(alias);
            self = "(" + alias + " = " + self + ")";
            selfNames_[statement] = alias;
        } else {
            selfNames_[statement] = self;
        }
        text += runtime_ + ".generatorFunction(" + self + "); ";
    }
    if (!text.empty()) edits_.Open(start, text);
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
