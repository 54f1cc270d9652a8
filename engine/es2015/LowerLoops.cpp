// Loops: for...of, for...in with a pattern, and loops whose body runs as a function per
// iteration.
//
// "for (const x of list) BODY" becomes
//   try { for (var $cursor = __es2015.cursor(list); $cursor.step(); ) { var x = $cursor.value;
//   BODY } } catch ($error) { __es2015.abandon($error, $cursor); } finally { if ($cursor)
//   $cursor.close(); }
// so that a loop left by break, return or an error closes its iterator (labels of the loop
// stay on it, inside the try). A body that no break, continue or return can leave has no
// finally: the loop then ends with its cursor done or by an error, which the catch handles,
// and a finally clause costs the engine's compiler as much as several statements. "for ([k, v] in object) BODY" becomes
//   for (var $property in object) { k = ..., v = ...; BODY }
// A loop whose per-iteration bindings are seen by a closure gets a fresh function per
// iteration, so that each closure keeps the values of its own iteration:
//   for (var i = 0; i < n; i++) { $r = (function (i) { BODY })(i); if ($r === 1) break; ... }
// Inside it, a break or continue of the loop returns a code, a return returns {v: value},
// and the code after the call does the jump (or passes it on to a wrapped loop outside).
// The function opens with kCallerLinesDirective.
#include "engine/es2015/Lowerer.h"

#include <algorithm>

namespace engine::es2015 {
namespace {

void NamesOf(const Node* target, std::vector<std::string>& names, const Scopes& scopes,
             const std::pmr::unordered_map<const Binding*, std::string>& renames) {
    switch (target->kind) {
        case Kind::Identifier: {
            const Binding* binding = scopes.BindingOf(target);
            auto renamed = binding ? renames.find(binding) : renames.end();
            names.push_back(renamed != renames.end() ? renamed->second : std::string(target->text));
            break;
        }
        case Kind::AssignmentPattern:
        case Kind::RestElement:
            NamesOf(target->a, names, scopes, renames);
            break;
        case Kind::ArrayPattern:
            for (const Node* element : target->list)
                if (element->kind != Kind::Hole) NamesOf(element, names, scopes, renames);
            break;
        case Kind::ObjectPattern:
            for (const Node* property : target->list) NamesOf(property->b, names, scopes, renames);
            break;
        default:
            break;
    }
}

// Whether a jump or return in `node` (outside inner functions) leaves `loop`: a return, a
// break of the loop or of a statement around it, a continue of a loop around it.
template <class TargetOf>
bool LeavesLoop(const Node* node, const Node* loop, const TargetOf& targetOf) {
    if (node->IsFunction()) return false;
    if (node->kind == Kind::Return) return true;
    if (node->kind == Kind::Break || node->kind == Kind::Continue) {
        const Node* target = targetOf(node);
        if (node->kind == Kind::Continue && target == loop) return false;
        for (const Node* n = target; n; n = n->parent)
            if (n == loop->d) return false;
        return true;
    }
    bool leaves = false;
    ForEachChild(*node, [&](Node* child) { leaves = leaves || LeavesLoop(child, loop, targetOf); });
    return leaves;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

}  // namespace

std::vector<std::string> Lowerer::HeadNames(const Node* loop) const {
    std::vector<std::string> names;
    const Node* head = loop->a;
    if ((loop->kind == Kind::For || loop->kind == Kind::ForIn) && head && head->kind == Kind::VarDeclaration &&
        head->text != "var" && !HasPatternHead(loop)) {
        for (const Node* declarator : head->list) NamesOf(declarator->a, names, *scopes_, renames_);
    }
    return names;
}

// A for...in or for...of loop whose head is a pattern, declared or assigned.
bool Lowerer::HasPatternHead(const Node* loop) {
    const Node* head = loop->a;
    if (loop->kind != Kind::ForIn && loop->kind != Kind::ForOf) return false;
    return IsPattern(head) || (head->kind == Kind::VarDeclaration && IsPattern(head->list.front()->a));
}

void Lowerer::LowerLoop(Node* loop) {
    if (loop->kind == Kind::ForOf || HasPatternHead(loop)) {
        LowerForOfOrPatternIn(loop);
        return;
    }
    for (Node* part : {loop->a, loop->b, loop->c})
        if (part) Walk(part);
    if (wrappedLoops_.count(loop)) {
        WrapLoopBody(loop, {});
    } else {
        Walk(loop->d);
    }
}

// "var a = value.a, ...; " at `at`; with `declare` the names go to the function's
// declarations (where `keyword` does not declare them). A pattern that assigns to names
// declared elsewhere declares none: a local var would hide an outer binding it assigns.
void Lowerer::BindPattern(Node* pattern, const std::string& value, uint32_t at, const std::string& keyword,
                          bool declare) {
    PatternParts parts;
    ClearPattern(pattern);
    TextEdits::Fragment head;
    head.text = keyword;
    parts.fragments.push_back(head);
    Destructure(pattern, value, parts, true);
    TextEdits::Fragment end;
    end.text = "; ";
    parts.fragments.push_back(end);
    GuardStatementParts(pattern, parts, 0);
    edits_.OpenFragments(at, parts.fragments);
    if (declare) frame_->vars.insert(frame_->vars.end(), parts.names.begin(), parts.names.end());
}

// The statement that assigns the current value to the head's binding.
std::string Lowerer::BindText(Node* loop, const std::string& value, uint32_t at) {
    Node* head = loop->a;
    if (head->kind == Kind::VarDeclaration) {
        Node* target = head->list.front()->a;
        const bool strip = head->text == "var" && WrappedLoopAround(loop);
        if (IsPattern(target)) {
            edits_.Remove(head->start, target->start);
            BindPattern(target, value, at, strip ? "" : "var ", strip);
            return {};
        }
        edits_.Remove(head->start, head->end);
        const std::string name = FinalName(target);
        if (strip) frame_->vars.push_back(name);
        return (strip ? "" : "var ") + name + " = " + value + "; ";
    }
    if (IsPattern(head)) {
        BindPattern(head, value, at, "", false);
        return {};
    }
    // An assignment target: a name or a member expression, moved to the body.
    Walk(head);
    edits_.Move(head->start, head->end, at);
    return " = " + value + "; ";
}

// for...of, and for...in with a pattern: the head becomes a variable of the loop (the
// cursor, the property name), which a statement at the start of the body assigns to the
// head's own target.
void Lowerer::LowerForOfOrPatternIn(Node* loop) {
    const bool of = loop->kind == Kind::ForOf;
    // Declared in the loop's head. A cursor this name had in an earlier statement is done
    // (its loop ended, closed or abandoned it), so closing it again does nothing.
    const std::string variable = Temp(of ? "$cursor" : "$property", false);
    Node* body = loop->d;
    const bool wrapped = wrappedLoops_.count(loop) != 0;
    const bool block = body->kind == Kind::Block;
    // Where the binding statement goes: the start of the body (inside its function when
    // the body is wrapped).
    const uint32_t at = block ? body->start + 1 : body->start;
    if (of) {
        const Node* statement = loop;
        while (statement->parent->kind == Kind::Labeled) statement = statement->parent;
        edits_.Open(statement->start, "try { ");
        const bool leaves = LeavesLoop(body, loop, [this](const Node* jump) { return JumpTarget(jump); });
        const std::string close = leaves ? " finally { if (" + variable + ") " + variable + ".close(); }" : "";
        edits_.Close(loop->end, " " + AbandonText({variable}) + close);
    }
    if (!block && !wrapped) {
        edits_.Open(body->start, "{ ");
        edits_.Close(body->end, " }");
    }
    edits_.Replace(loop->pos1 + 1, loop->a->start, "");
    if (of) {
        edits_.Replace(loop->a->end, loop->b->start, "var " + variable + " = " + runtime_ + ".cursor(");
        Walk(loop->b);
        edits_.Replace(loop->b->end, loop->pos2 + 1, "); " + variable + ".step(); )");
    } else {
        edits_.Open(loop->pos3, "var " + variable + " ");
        Walk(loop->b);
    }
    const std::string value = of ? variable + ".value" : variable;
    if (wrapped) {
        WrapLoopBody(loop, [&](uint32_t bindAt) {
            const std::string text = BindText(loop, value, bindAt);
            if (!text.empty()) edits_.Open(bindAt, text);
        });
        return;
    }
    const std::string text = BindText(loop, value, at);
    if (!text.empty()) edits_.Open(at, text);
    Walk(body);
}

// Whether the body assigns a binding of the loop's head (outside inner functions).
bool Lowerer::AssignsHead(const Node* node, const Node* loop) const {
    if (node->IsFunction()) return false;
    if (node->kind == Kind::Assign || node->kind == Kind::Update) {
        const Binding* binding = node->a->kind == Kind::Identifier ? scopes_->BindingOf(node->a) : nullptr;
        if (binding && binding->scope->node == loop) return true;
    }
    bool found = false;
    ForEachChild(*node, [&](Node* child) { found = found || AssignsHead(child, loop); });
    return found;
}

void Lowerer::WrapLoopBody(Node* loop, const std::function<void(uint32_t)>& bindInside) {
    Node* body = loop->d;
    const bool block = body->kind == Kind::Block;
    const std::vector<std::string> heads = HeadNames(loop);
    const std::string names = Joined(heads);
    LoopExits& exits = loopExits_[loop];
    exits.result = Temp("$r");
    // The loop updates its bindings between iterations: what the body assigned to them
    // comes back after the call.
    const bool copyBack = loop->kind == Kind::For && !heads.empty() && AssignsHead(body, loop);
    std::string copied;
    if (copyBack) copied = Temp("$copied");
    std::string open = "{ " + exits.result + " = (function (" + names + ") ";
    if (copyBack || !block) open += "{ " + std::string(kCallerLinesDirective);
    if (copyBack) open += "try ";
    if (copyBack && !block) open += "{ ";
    edits_.Open(body->start, open);
    if (block && !copyBack) edits_.Open(body->start + 1, kCallerLinesDirective);
    const size_t closing = edits_.ReserveClose(body->end);
    if (bindInside) bindInside(block ? body->start + 1 : body->start);
    Walk(body);
    std::string close;
    if (copyBack && !block) close += " }";
    if (copyBack) close += " finally { " + copied + " = [" + names + "]; }";
    if (copyBack || !block) close += " }";
    close += ")(" + names + "); ";
    if (copyBack)
        for (size_t i = 0; i < heads.size(); ++i) close += heads[i] + " = " + copied + "[" + std::to_string(i) + "]; ";
    std::string checks;
    if (exits.breaks) checks += "if (" + exits.result + " === 1) break; ";
    for (const auto& [kind, label] : exits.outer) {
        checks += "if (" + exits.result + " === \"" + kind + ":" + label + "\") " +
                  JumpText(loop, kind, label, nullptr) + " ";
    }
    if (exits.returns)
        checks += "if (typeof " + exits.result + " === \"object\") " + JumpText(loop, 'r', "", nullptr) + " ";
    if (!checks.empty()) close += "if (" + exits.result + " !== void 0) { " + checks + "} ";
    close += "}";
    edits_.Fill(closing, close);
}

Node* Lowerer::WrappedLoopAround(const Node* node) const {
    for (const Node *child = node, *n = node->parent; n && !n->IsFunction(); child = n, n = n->parent)
        if (n->IsLoop() && n->d == child && wrappedLoops_.count(n)) return const_cast<Node*>(n);
    return nullptr;
}

Node* Lowerer::LabelTarget(const Node* from, std::string_view label) const {
    for (const Node* n = from->parent; n && !n->IsFunction(); n = n->parent)
        if (n->kind == Kind::Labeled && n->a->text == label) return n->b;
    return nullptr;
}

// The statement a break or continue leaves: its labelled statement, or the innermost loop
// (or switch, for a break).
Node* Lowerer::JumpTarget(const Node* jump) const {
    if (jump->a) return LabelTarget(jump, jump->a->text);
    for (const Node* n = jump->parent; n && !n->IsFunction(); n = n->parent)
        if (n->IsLoop() || (jump->kind == Kind::Break && n->kind == Kind::Switch)) return const_cast<Node*>(n);
    return nullptr;
}

// A jump placed at `from` (a user's statement, or the code after a wrapped loop's call):
// plain when it stays inside the innermost wrapped body around `from`, else a return of
// the code that the code after that body's call turns back into the jump.
std::string Lowerer::JumpText(Node* from, char kind, std::string_view label, Node* target) {
    Node* wrapped = WrappedLoopAround(from);
    const std::string labelText = label.empty() ? "" : " " + std::string(label);
    if (kind == 'r') {
        if (!wrapped) return "return " + loopExits_[from].result + ".v;";
        loopExits_[wrapped].returns = true;
        return "return " + loopExits_[from].result + ";";
    }
    const std::string plain = std::string(kind == 'b' ? "break" : "continue") + labelText + ";";
    if (!wrapped) return plain;
    if (!target) target = LabelTarget(from, label);
    if (target && IsInside(target, wrapped->d)) return plain;
    LoopExits& exits = loopExits_[wrapped];
    if (target == wrapped) {
        if (kind == 'c') return "return;";
        exits.breaks = true;
        return "return 1;";
    }
    const std::pair<char, std::string> code{kind, std::string(label)};
    if (std::find(exits.outer.begin(), exits.outer.end(), code) == exits.outer.end()) exits.outer.push_back(code);
    return "return \"" + std::string(1, kind) + ":" + std::string(label) + "\";";
}

void Lowerer::LowerJump(Node* jump) {
    if (!WrappedLoopAround(jump)) return;
    const char kind = jump->kind == Kind::Break ? 'b' : 'c';
    const std::string text = JumpText(jump, kind, jump->a ? jump->a->text : std::string_view(), JumpTarget(jump));
    const bool plain = text.compare(0, 6, "return") != 0;
    if (!plain) edits_.Replace(jump->start, jump->end, text);
}

void Lowerer::LowerReturnInLoopBody(Node* node, Node* loop) {
    loopExits_[loop].returns = true;
    const uint32_t keywordEnd = node->start + 6;
    if (!node->a) {
        edits_.Replace(node->start, keywordEnd, "return { v: void 0 }");
        return;
    }
    edits_.Replace(node->start, node->a->start, "return { v: ");
    edits_.Close(node->a->end, " }");
}

}  // namespace engine::es2015
