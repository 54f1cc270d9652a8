// Object literals: the property forms the engine does not take as they are.
//
// The engine knows methods and shorthand properties, but reads a method or shorthand
// named get or set as the start of an accessor, takes no method named by a keyword, and
// knows no computed method or accessor key. Such a method becomes "key: function (...)";
// an object with a computed accessor becomes one call that defines its parts in order:
//   { a: 1, get [k]() {}, b: 2 }  ->  __es2015.literal({ a: 1, }, "get", k, function () {}, { b: 2 })
#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {
namespace {

// Words the engine's compiler reads as keywords (also those of strict code) or, before
// '(' or ',', as the start of an accessor.
bool EngineReadsAsKeyword(std::string_view name) {
    return IsStrictReservedWord(name) || name == "get" || name == "set";
}

bool IsComputedAccessor(const Node* property) {
    return property->Has(kComputed) && (property->Has(kGetter) || property->Has(kSetter));
}

}  // namespace

bool Lowerer::NeedsPlainKey(const Node* property) {
    return !property->Has(kComputed) && property->a->kind == Kind::Identifier &&
           EngineReadsAsKeyword(property->a->text);
}

void Lowerer::LowerObjectLiteral(Node* object) {
    bool split = false;
    for (const Node* property : object->list) split = split || IsComputedAccessor(property);
    if (split) {
        edits_.Open(object->start, runtime_ + ".literal(");
        edits_.Close(object->end, ")");
    }
    for (size_t i = 0; i < object->list.size(); ++i) {
        Node* property = object->list[i];
        if (!IsComputedAccessor(property)) {
            LowerProperty(property);
            continue;
        }
        // The parts before it close as one object; those after it open the next.
        const uint32_t next = i + 1 < object->list.size() ? object->list[i + 1]->start : object->end - 1;
        const uint32_t comma = FindCommaOrNone(property->end, next);
        if (comma == kNoPos) {
            edits_.Close(property->end, ", {");
        } else {
            edits_.Replace(comma, comma + 1, ", {");
        }
        edits_.Replace(property->start, property->pos1 + 1,
                       std::string("}, \"") + (property->Has(kGetter) ? "get" : "set") + "\", ");
        Walk(property->a);
        edits_.Replace(property->pos2, property->b->start, ", function ");
        Walk(property->b);
    }
}

// A method the engine cannot take as it is: its function follows the key ("key: function
// (...)", see LowerFunction).
bool Lowerer::IsMethodAsFunction(const Node* function) {
    const Node* property = function->parent;
    return property && property->kind == Kind::Property && property->b == function && property->Has(kMethod) &&
           (property->Has(kComputed) || NeedsPlainKey(property));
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
