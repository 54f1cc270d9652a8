// Object literals: the property forms the engine does not take as they are.
//
// The engine knows methods and shorthand properties, but reads a method or shorthand
// named get or set as the start of an accessor, takes no method named by a keyword, and
// knows no computed method or accessor key. Such a method becomes "key: function (...)";
// an object with a computed accessor becomes one call that defines its parts in order:
//   { a: 1, get [k]() {}, b: 2 }  ->  __es2015.literal({ a: 1, }, "get", k, function () {}, { b: 2 })
// An object whose methods use super is their home: the runtime's homed tells them so.
#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {
namespace {

// Words the engine's compiler reads as keywords (also those of strict code) or, before
// '(' or ',', as the start of an accessor.
bool EngineReadsAsKeyword(std::string_view name) {
    return IsStrictReservedWord(name) || name == "get" || name == "set";
}

bool IsAccessor(const Node* property) {
    return property->Has(kGetter) || property->Has(kSetter);
}

}  // namespace

// An accessor with a computed key, or one that uses super, which must be named to reach
// itself.
bool Lowerer::IsSplitAccessor(const Node* property) const {
    return IsAccessor(property) && (property->Has(kComputed) || homedMethods_.count(property->b));
}

// Whether LowerFunction writes the head of a method's function ("function name"), after
// the text that its key became.
bool Lowerer::WritesHead(const Node* function) const {
    const Node* owner = function->parent;
    if (owner->b != function) return false;  // a computed key, say
    if (owner->kind == Kind::MethodDefinition) return owner->text != "constructor";
    return owner->kind == Kind::Property && (IsMethodAsFunction(function) || IsSplitAccessor(owner));
}

bool Lowerer::NeedsPlainKey(const Node* property) {
    return !property->Has(kComputed) && property->a->kind == Kind::Identifier &&
           EngineReadsAsKeyword(property->a->text);
}

void Lowerer::LowerObjectLiteral(Node* object) {
    if (homedLiterals_.count(object)) {
        edits_.Open(object->start, runtime_ + ".homed(");
        edits_.Close(object->end, ")");
    }
    bool split = false, prototyped = false;
    for (const Node* property : object->list) {
        split = split || IsSplitAccessor(property);
        prototyped = prototyped || IsPrototypeSetter(property);
    }
    if (prototyped) {
        edits_.Open(object->start, runtime_ + ".prototyped(");
        edits_.Close(object->end, ")");
    }
    if (split) {
        edits_.Open(object->start, runtime_ + ".literal(");
        edits_.Close(object->end, ")");
    }
    for (size_t i = 0; i < object->list.size(); ++i) {
        Node* property = object->list[i];
        if (IsSplitAccessor(property)) {
            LowerSplitAccessor(object, i);
        } else if (IsPrototypeSetter(property)) {
            edits_.Replace(property->a->start, property->a->end, "[" + runtime_ + ".prototypeKey]");
            Walk(property->b);
        } else {
            LowerProperty(property);
        }
    }
}

// "__proto__: value" sets the object's prototype, which the engine's literal does not do
// (it makes a property of that name): the runtime's prototyped does it with the value
// found under its own key.
bool Lowerer::IsPrototypeSetter(const Node* property) {
    const uint32_t forms = kComputed | kShorthand | kMethod | kGetter | kSetter;
    return (property->flags & forms) == 0 && IsProtoKey(property->a);
}

// The accessor object->list[i] in a literal split into parts (see the top).
void Lowerer::LowerSplitAccessor(Node* object, size_t i) {
    Node* property = object->list[i];
    // The parts before it close as one object; those after it open the next.
    const uint32_t next = i + 1 < object->list.size() ? object->list[i + 1]->start : object->end - 1;
    const uint32_t comma = FindCommaOrNone(property->end, next);
    if (comma == kNoPos) {
        edits_.Close(property->end, ", {");
    } else {
        edits_.Replace(comma, comma + 1, ", {");
    }
    const std::string kind = std::string("}, \"") + (property->Has(kGetter) ? "get" : "set") + "\", ";
    Node* key = property->a;
    if (property->Has(kComputed)) {
        edits_.Replace(property->start, property->pos1 + 1, kind);
        Walk(key);
        edits_.Replace(property->pos2, property->b->start, ", ");
    } else {
        edits_.Replace(property->start, key->start, kind);
        if (key->kind == Kind::Identifier) {
            edits_.Replace(key->start, key->end, "\"" + std::string(key->text) + "\"");
        } else {
            Walk(key);
        }
        edits_.Open(property->b->start, ", ");
    }
    Walk(property->b);  // its head: WritesHead
}

// A method the engine cannot take as it is, or one that must be named to reach itself (a
// generator, or one that uses super, see NameSelf): its function follows the key ("key:
// function (...)", see LowerFunction). A key under which such a function would not be
// named (__proto__, a number the lowering rewrites) keeps the method as it is.
bool Lowerer::IsMethodAsFunction(const Node* function) const {
    const Node* property = function->parent;
    if (!property || property->kind != Kind::Property || property->b != function || !property->Has(kMethod))
        return false;
    if (property->Has(kComputed) || NeedsPlainKey(property)) return true;
    return (function->Has(kGenerator) || homedMethods_.count(function)) && !IsProtoKey(property->a) &&
           !property->a->Has(kNeedsRewrite);
}

void Lowerer::LowerProperty(Node* property) {
    // *name() {}: the engine knows methods, not generator methods (the body is lowered).
    if (property->Has(kMethod) && property->b->Has(kGenerator)) edits_.Remove(property->start, property->start + 1);
    if (IsMethodAsFunction(property->b)) edits_.Open(property->b->start, ": ");
    if (property->Has(kComputed)) {
        KeepComputedKey(property);
        Walk(property->a);
    }
    Walk(property->b);
}

}  // namespace engine::es2015
