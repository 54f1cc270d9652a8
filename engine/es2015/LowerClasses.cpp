// Classes. "class A extends B { constructor(x) { super(x); } m() {} }" becomes
//   var A = __es2015.cls(__es2015.parent(B), function ($super) { __es2015.inherits(A, $super);
//     function A(x) { var $this; ($this = __es2015.superCall(this, $super, [x])); return $this; }
//     __es2015.method(A.prototype, "m", { m() {} }.m); return A; });
// with every member where it was. In a derived constructor 'this' is the object the
// parent's constructor made (for built-in parents a new object, see superCall).
#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {
namespace {

std::string QuotedKey(const Node* key) {
    if (key->kind == Kind::Identifier) return "\"" + std::string(key->text) + "\"";
    return std::string(key->text);  // a string or number literal
}

const Node* ConstructorOf(const Node* node) {
    for (const Node* member : node->list)
        if (member->text == "constructor") return member;
    return nullptr;
}

}  // namespace

// A class is called with new only.
std::string Lowerer::NewCheck(const Node* classNode) const {
    return runtime_ + ".checkNew(this, " + classNames_.at(classNode) + "); ";
}

// The name of the class's constructor function; `runtimeName` holds the expression of
// the class's name when that differs (a renamed class, an anonymous one).
std::string Lowerer::ClassName(const Node* node, std::string& runtimeName) {
    runtimeName.clear();
    if (node->a) {
        std::string name = FinalName(node->a);
        if (name != node->a->text) runtimeName = "\"" + std::string(node->a->text) + "\"";
        return name;
    }
    std::string name = OwnName(node, runtimeName);
    if (!name.empty()) return name;
    if (runtimeName.empty()) runtimeName = "\"\"";
    return FreshName("$class");
}

void Lowerer::LowerClass(Node* node) {
    std::string runtimeName;
    const std::string name = ClassName(node, runtimeName);
    const bool declaration = node->kind == Kind::ClassDeclaration;
    const bool derived = node->b != nullptr;
    std::string prelude;
    // A class without a constructor gets the runtime's, which no step shows.
    if (!ConstructorOf(node)) {
        prelude = "var " + name + " = " + runtime_ + ".defaultConstructor(\"" + name + "\", " +
                  (derived ? superName_ + ", true" : "null, false") + "); ";
    }
    if (derived) prelude += runtime_ + ".inherits(" + name + ", " + superName_ + "); ";
    classNames_[node] = name;
    // Before the members: a static member called name takes its place.
    if (!runtimeName.empty()) prelude += runtime_ + ".named(" + name + ", " + runtimeName + "); ";
    const std::string head = (declaration ? "var " + name + " = " : std::string()) + runtime_ + ".cls(";
    // The parent is checked on the line of the class head: there an error is reported,
    // and a breakpoint stops before the class is made. The function that makes the class
    // starts with its first member: a function takes every breakpoint on its lines.
    if (derived) {
        edits_.Replace(node->start, node->b->start, head + runtime_ + ".parent(");
        Walk(node->b);
        edits_.Replace(node->b->end, node->pos1 + 1, "), ");
    } else {
        edits_.Replace(node->start, node->pos1 + 1, head + "null, ");  // no parent to check
    }
    const uint32_t firstMember = node->list.empty() ? node->end - 1 : node->list.front()->start;
    edits_.Open(firstMember, "function (" + std::string(derived ? superName_ : "") + ") { " + prelude);
    edits_.Replace(node->end - 1, node->end, "return " + name + "; })" + (declaration ? ";" : ""));
    for (Node* member : node->list) LowerClassMember(member, name);
}

void Lowerer::LowerClassMember(Node* member, const std::string& name) {
    Node* function = member->b;
    if (member->text == "constructor") {
        edits_.Replace(member->start, function->pos2, "function " + name);
        LowerFunction(function);
        return;
    }
    const std::string helper = member->text == "get" ? ".getter(" : member->text == "set" ? ".setter(" : ".method(";
    const std::string open = runtime_ + helper + (member->Has(kStatic) ? name : name + ".prototype") + ", ";
    edits_.Close(member->end, ");");
    if (member->Has(kComputed)) {
        edits_.Replace(member->start, member->pos1 + 1, open);
        Walk(member->a);
        edits_.Replace(member->pos2, function->pos2, ", ");
    } else {
        edits_.Replace(member->start, function->pos2, open + QuotedKey(member->a) + ", ");
    }
    LowerFunction(function);  // writes "function" (WritesHead)
}

// The function whose 'super' an arrow or a method sees: the innermost around it that is
// no arrow; null outside functions.
const Node* Lowerer::SuperFunction(const Node* superNode) {
    const Node* function = superNode->parent;
    while (function && (!function->IsFunction() || function->kind == Kind::Arrow)) function = function->parent;
    return function;
}

// What 'super' stands for in a method: the parent's prototype (or the parent itself in a
// static method); Object.prototype and Function.prototype for a class without a parent;
// in a method of an object literal, the prototype of the object (its home, see DecideHomes).
std::string Lowerer::SuperTarget(const Node* superNode, bool& inConstructor) {
    const Node* function = SuperFunction(superNode);
    const Node* member = function ? function->parent : nullptr;
    inConstructor = false;
    if (member && member->kind == Kind::Property && homedMethods_.count(function)) {
        auto self = selfNames_.find(function);
        if (self == selfNames_.end())
            throw SyntaxError("'super' in a method named __proto__ or by a number literal", superNode->start);
        return runtime_ + ".superOf(" + self->second + ")";
    }
    if (!member || member->kind != Kind::MethodDefinition)
        throw SyntaxError("'super' outside a method", superNode->start);
    inConstructor = member->text == "constructor";
    const bool isStatic = member->Has(kStatic);
    if (!member->parent->b) return isStatic ? "Function.prototype" : "Object.prototype";
    return isStatic ? superName_ : superName_ + ".prototype";
}

// super(...) in a derived constructor.
void Lowerer::LowerSuperCall(Node* call) {
    bool inConstructor = false;
    SuperTarget(call->a, inConstructor);
    if (!inConstructor || !IsDerivedConstructor(frame_->node))
        throw SyntaxError("'super(...)' outside the constructor of a derived class", call->start);
    const std::string open = "(" + thisName_ + " = " + runtime_ + ".superCall(this, " + superName_ + ", ";
    if (HasSpread(call->list)) {
        edits_.Replace(call->start, call->pos1 + 1, open);
        LowerSpreadItems(call->list);
        edits_.Replace(call->pos2, call->end, "))");
    } else {
        edits_.Replace(call->start, call->pos1 + 1, open + "[");
        for (Node* argument : call->list) Walk(argument);
        edits_.Replace(call->pos2, call->end, "]))");
    }
}

// super.name and super[key]: a call of one is the parent's method called with 'this'
// (see LowerCall); a read passes 'this' to a getter, and so does an assignment to a setter
// ("super.x = v" otherwise sets x of 'this').
void Lowerer::LowerSuperMember(Node* member) {
    bool inConstructor = false;
    const std::string target = SuperTarget(member->a, inConstructor);
    Node* parent = member->parent;
    const bool called = parent && parent->kind == Kind::Call && parent->a == member;
    const bool assigned =
        parent && (parent->kind == Kind::Assign || parent->kind == Kind::Update) && parent->a == member;
    if (assigned && parent->text == "=") {
        LowerSuperAssignment(member, target);
        return;
    }
    if (called || assigned) {
        edits_.Replace(member->a->start, member->a->end, target);
        if (member->Has(kComputed)) Walk(member->b);
        return;
    }
    const std::string open = runtime_ + ".superGet(" + target + ", ";
    const std::string close = ", " + ThisText(member) + ")";
    if (!member->Has(kComputed)) {
        edits_.Replace(member->start, member->end, open + "\"" + std::string(member->b->text) + "\"" + close);
        return;
    }
    edits_.Replace(member->start, member->b->start, open);
    Walk(member->b);
    edits_.Replace(member->b->end, member->end, close);
}

// "super.x = v" -> "__es2015.superSet(target, "x", v, this)"; the value is walked with the
// assignment.
void Lowerer::LowerSuperAssignment(Node* member, const std::string& target) {
    const Node* assign = member->parent;
    const std::string open = runtime_ + ".superSet(" + target + ", ";
    if (member->Has(kComputed)) {
        edits_.Replace(member->start, member->b->start, open);
        Walk(member->b);
        edits_.Replace(member->b->end, assign->b->start, ", ");
    } else {
        edits_.Replace(member->start, assign->b->start, open + "\"" + std::string(member->b->text) + "\", ");
    }
    edits_.Close(assign->end, ", " + ThisText(member) + ")");
}

}  // namespace engine::es2015
