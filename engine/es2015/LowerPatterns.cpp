// Destructuring. "var {a, b: [c, d = 1]} = obj" becomes
//   var $whole = obj, $object = __es2015.object($whole), a = $object.a, $cursor =
//   __es2015.cursor($object.b), c = $cursor.take(), $value = $cursor.take(), $value = $value
//   === void 0 ? 1 : $value, d = $value, $cursor = $cursor.close()
// The pattern's text goes; default values, computed keys and member targets move to where
// the assignments are written (on one line, so the lines after them stay in place).
// An array pattern takes values from its cursor one at a time, only as many as it has
// elements, and closes the iterator when values are left. When the script's own code in
// the pattern fails (a default value, a target, a nested pattern), the cursors still open
// are closed too: the statement holding the pattern runs in
//   try { ... } catch ($error) { __es2015.abandon($error, $cursor, ...); }
// or, where no statement can hold a try, the assignment in a function of its own.
#include "engine/es2015/Lowerer.h"

#include <algorithm>

namespace engine::es2015 {
namespace {

TextEdits::Fragment Text(std::string text) {
    TextEdits::Fragment fragment;
    fragment.text = std::move(text);
    return fragment;
}

TextEdits::Fragment Moved(const Node* node) {
    TextEdits::Fragment fragment;
    fragment.moveStart = node->start;
    fragment.moveEnd = node->end;
    return fragment;
}

// The parts of a pattern that are expressions and stay (to be moved).
void CollectKept(Node* target, std::vector<Node*>& kept) {
    switch (target->kind) {
        case Kind::AssignmentPattern:
            CollectKept(target->a, kept);
            kept.push_back(target->b);
            break;
        case Kind::RestElement:
            CollectKept(target->a, kept);
            break;
        case Kind::ArrayPattern:
            for (Node* element : target->list)
                if (element->kind != Kind::Hole) CollectKept(element, kept);
            break;
        case Kind::ObjectPattern:
            for (Node* property : target->list) {
                if (property->Has(kComputed)) kept.push_back(property->a);
                CollectKept(property->b, kept);
            }
            break;
        case Kind::Identifier:
            break;
        default:  // a member expression as the target of an assignment
            kept.push_back(target);
            break;
    }
}

// An element an array pattern takes without running code of the script: a name, an
// elision, or a rest element into a name.
bool IsPlainElement(const Node* element) {
    if (element->kind == Kind::RestElement) element = element->a;
    return element->kind == Kind::Identifier || element->kind == Kind::Hole;
}

// Whether code of the script runs while an array pattern in `target` has its iterator
// open, so that a failure there must close it.
bool RunsCodeWhileIterating(const Node* target) {
    switch (target->kind) {
        case Kind::ArrayPattern:
            return !std::all_of(target->list.begin(), target->list.end(), IsPlainElement);
        case Kind::ObjectPattern:
            return std::any_of(target->list.begin(), target->list.end(),
                               [](const Node* property) { return RunsCodeWhileIterating(property->b); });
        case Kind::AssignmentPattern:
        case Kind::RestElement:
            return RunsCodeWhileIterating(target->a);
        default:
            return false;
    }
}

// Whether `child` is a part of the pattern `parent` (and not a value computed in it).
bool IsPatternPart(const Node* parent, const Node* child) {
    switch (parent->kind) {
        case Kind::ArrayPattern:
        case Kind::ObjectPattern:
        case Kind::RestElement:
            return true;
        case Kind::AssignmentPattern:
            return parent->a == child;
        case Kind::Property:
            return parent->b == child && parent->parent->kind == Kind::ObjectPattern;
        default:
            return false;
    }
}

bool IsLoopHead(const Node* node) {
    const Node* loop = node->parent;
    return (loop->kind == Kind::For || loop->kind == Kind::ForIn || loop->kind == Kind::ForOf) && loop->a == node;
}

bool IsExpression(const Node* node) {
    switch (node->kind) {
        case Kind::TemplateLiteral:
        case Kind::TaggedTemplate:
        case Kind::ArrayExpression:
        case Kind::ObjectExpression:
        case Kind::Member:
        case Kind::Call:
        case Kind::New:
        case Kind::Spread:
        case Kind::Unary:
        case Kind::Update:
        case Kind::Binary:
        case Kind::Assign:
        case Kind::Conditional:
        case Kind::Sequence:
        case Kind::Yield:
        case Kind::Paren:
            return true;
        case Kind::Property:
            return node->parent->kind == Kind::ObjectExpression;
        default:
            return false;
    }
}

}  // namespace

bool Lowerer::IsPattern(const Node* node) {
    return node->kind == Kind::ArrayPattern || node->kind == Kind::ObjectPattern;
}

void Lowerer::ClearPattern(Node* pattern) {
    std::vector<Node*> kept;
    CollectKept(pattern, kept);
    std::sort(kept.begin(), kept.end(), [](const Node* x, const Node* y) { return x->start < y->start; });
    uint32_t at = pattern->start;
    for (Node* node : kept) {
        if (node->start > at) edits_.Remove(at, node->start);
        Walk(node);
        at = node->end;
    }
    if (pattern->end > at) edits_.Remove(at, pattern->end);
}

// Appends "name = value" items (the first without a leading comma) that take `value`
// apart as `target` says.
void Lowerer::Destructure(Node* target, const std::string& value, PatternParts& out, bool first) {
    const std::string separator = first ? "" : ", ";
    Fragments& fragments = out.fragments;
    switch (target->kind) {
        case Kind::Identifier: {
            const std::string name = FinalName(target);
            out.names.push_back(name);
            fragments.push_back(Text(separator + name + " = " + value));
            return;
        }
        case Kind::AssignmentPattern: {
            const std::string temp = Temp("$value");
            fragments.push_back(Text(separator + temp + " = " + value + ", " + temp + " = " + temp + " === void 0 ? "));
            fragments.push_back(Moved(target->b));
            fragments.push_back(Text(" : " + temp));
            Destructure(target->a, temp, out, false);
            return;
        }
        case Kind::ArrayPattern: {
            const std::string cursor = Temp("$cursor");
            out.cursors.push_back(cursor);
            fragments.push_back(Text(separator + cursor + " = " + runtime_ + ".cursor(" + value + ")"));
            bool rest = false;
            for (Node* element : target->list) {
                if (element->kind == Kind::RestElement) {
                    Destructure(element->a, cursor + ".rest()", out, false);
                    rest = true;
                } else if (element->kind == Kind::Hole) {
                    fragments.push_back(Text(", " + cursor + " = " + cursor + ".skip()"));
                } else {
                    Destructure(element, cursor + ".take()", out, false);
                }
            }
            if (!rest) fragments.push_back(Text(", " + cursor + " = " + cursor + ".close()"));
            return;
        }
        case Kind::ObjectPattern: {
            const std::string temp = Temp("$object");
            fragments.push_back(Text(separator + temp + " = " + runtime_ + ".object(" + value + ")"));
            for (Node* property : target->list) {
                std::string access;
                if (property->Has(kComputed)) {
                    const std::string key = Temp("$key");
                    fragments.push_back(Text(", " + key + " = "));
                    fragments.push_back(Moved(property->a));
                    access = temp + "[" + key + "]";
                } else if (property->a->kind == Kind::Identifier) {
                    access = temp + "." + std::string(property->a->text);
                } else {
                    access = temp + "[" + std::string(property->a->text) + "]";
                }
                Destructure(property->b, access, out, false);
            }
            return;
        }
        default: {  // a member expression
            fragments.push_back(Text(separator));
            fragments.push_back(Moved(target));
            fragments.push_back(Text(" = " + value));
            return;
        }
    }
}

// ---- closing iterators on errors ---------------------------------------------------------

void Lowerer::DecideGuards() {
    for (Node* pattern : parser_->ArrayPatterns()) {
        if (!RunsCodeWhileIterating(pattern)) continue;
        Node* top = pattern;
        while (top->parent && IsPatternPart(top->parent, top)) top = top->parent;
        Node* context = top->parent;
        if (context->kind == Kind::Assign && context->a == top) {
            DecideAssignmentGuard(context);
        } else if (context->kind == Kind::VarDeclarator && !IsLoopHead(context->parent)) {
            guardedStatements_.insert(context->parent);
            guardedPatterns_.insert(top);
        }
        // Otherwise a parameter, a catch clause's or a loop head's pattern, which gets a
        // try where it is taken apart.
    }
}

// The statement whose try closes the cursors of an assignment's pattern: the one around
// it in the same function, if it is one that only holds expressions.
void Lowerer::DecideAssignmentGuard(Node* assign) {
    Node* node = assign;
    while (IsExpression(node->parent)) node = node->parent;
    Node* statement = node->parent;
    if (statement->kind == Kind::VarDeclarator && statement->b == node && !IsLoopHead(statement->parent))
        statement = statement->parent;
    if (statement->kind == Kind::ExpressionStatement || statement->kind == Kind::Return ||
        statement->kind == Kind::Throw || statement->kind == Kind::VarDeclaration) {
        guardedStatements_.insert(statement);
        guardedPatterns_.insert(assign->a);
    } else {
        guardedAssignments_.insert(assign);
    }
}

void Lowerer::WalkGuarded(Node* statement) {
    guardedStatements_.erase(statement);
    edits_.Open(statement->start, "try { ");
    const size_t closing = edits_.ReserveClose(statement->end);
    std::vector<std::string> cursors;
    std::vector<std::string>* outer = guardCursors_;
    guardCursors_ = &cursors;
    Walk(statement);
    guardCursors_ = outer;
    edits_.Fill(closing, " " + AbandonText(cursors));
}

// The catch holds no code of the script, so every such catch names its error alike: a
// name for each would add a constant per statement and run a long program out of them.
std::string Lowerer::AbandonText(const std::vector<std::string>& cursors) {
    if (abandonedName_.empty()) abandonedName_ = FreshName("$error");
    const std::string& error = abandonedName_;
    std::string text = "} catch (" + error + ") { " + runtime_ + ".abandon(" + error;
    for (const std::string& cursor : cursors) text += ", " + cursor;
    return text + "); }";
}

// Statement text taken apart where it stands (from `from` on): in a try when the
// pattern needs one.
void Lowerer::GuardStatementParts(Node* pattern, PatternParts& parts, size_t from) {
    if (!RunsCodeWhileIterating(pattern)) return;
    parts.fragments.insert(parts.fragments.begin() + static_cast<std::ptrdiff_t>(from), Text("try { "));
    parts.fragments.push_back(Text(AbandonText(parts.cursors) + " "));
}

void Lowerer::KeepCursors(Node* pattern, const PatternParts& parts) {
    if (guardedPatterns_.count(pattern))
        guardCursors_->insert(guardCursors_->end(), parts.cursors.begin(), parts.cursors.end());
}

// ---- the places patterns stand -----------------------------------------------------------

void Lowerer::LowerPatternDeclarator(Node* declarator, bool declare) {
    if (!declarator->b) throw SyntaxError("a destructuring declaration needs a value", declarator->start);
    const std::string whole = Temp("$whole");
    PatternParts parts;
    ClearPattern(declarator->a);
    edits_.Open(declarator->a->start, whole);
    Destructure(declarator->a, whole, parts, false);
    edits_.CloseFragments(declarator->end, parts.fragments);
    if (!declare) frame_->vars.insert(frame_->vars.end(), parts.names.begin(), parts.names.end());
    KeepCursors(declarator->a, parts);
    Walk(declarator->b);
}

// [a, b] = [b, a] becomes ($whole = [b, a], ..., a = $cursor.take(), ..., $whole); in a
// function of its own, (function () { try { return (...); } catch ... })(), when no
// statement around it can hold the try.
void Lowerer::LowerPatternAssignment(Node* assign) {
    const std::string whole = Temp("$whole");
    const bool ownFunction = guardedAssignments_.count(assign) != 0;
    PatternParts parts;
    ClearPattern(assign->a);
    edits_.Remove(assign->a->end, assign->b->start);
    edits_.Open(assign->start, (ownFunction ? "(function () { try { return (" : "(") + whole + " = ");
    Destructure(assign->a, whole, parts, false);
    parts.fragments.push_back(Text(", " + whole + ")"));
    if (ownFunction) parts.fragments.push_back(Text("; " + AbandonText(parts.cursors) + " })()"));
    edits_.CloseFragments(assign->end, parts.fragments);
    KeepCursors(assign->a, parts);
    Walk(assign->b);
}

// function f({a, b} = {}) becomes function f() { var $param = arguments[0]; if ($param ===
// void 0) $param = {}; var $object = ..., a = ..., b = ...; ... (`informal`: no longer a
// parameter of the lowered function; without a default, function f($param) { ...).
void Lowerer::LowerPatternParameter(Node* parameter, uint32_t at, bool informal) {
    const std::string name = FreshName("$param");
    PatternParts parts;
    Node* target = parameter;
    const auto& list = parameter->parent->list;
    const std::string index = std::to_string(std::find(list.begin(), list.end(), parameter) - list.begin());
    if (parameter->kind == Kind::RestElement) {
        target = parameter->a;
        ClearPattern(target);
        parts.fragments.push_back(
            Text("var " + name + " = [].slice.call(arguments, " + index + "); "));
    } else {
        if (informal) parts.fragments.push_back(Text("var " + name + " = arguments[" + index + "]; "));
        if (parameter->kind == Kind::AssignmentPattern) {
            target = parameter->a;
            parts.fragments.push_back(Text("if (" + name + " === void 0) " + name + " = "));
            parts.fragments.push_back(Moved(parameter->b));
            parts.fragments.push_back(Text("; "));
        }
        ClearPattern(parameter);
        if (!informal) edits_.Open(parameter->start, name);
    }
    const size_t from = parts.fragments.size();
    parts.fragments.push_back(Text("var "));
    Destructure(target, name, parts, true);
    parts.fragments.push_back(Text("; "));
    GuardStatementParts(target, parts, from);
    edits_.OpenFragments(at, parts.fragments);
}

void Lowerer::LowerCatchPattern(Node* clause) {
    const std::string name = FreshName("$error");
    PatternParts parts;
    ClearPattern(clause->a);
    edits_.Open(clause->a->start, name);
    parts.fragments.push_back(Text("var "));
    Destructure(clause->a, name, parts, true);
    parts.fragments.push_back(Text("; "));
    GuardStatementParts(clause->a, parts, 0);
    edits_.OpenFragments(clause->b->start + 1, parts.fragments);
    Walk(clause->b);
}

}  // namespace engine::es2015
