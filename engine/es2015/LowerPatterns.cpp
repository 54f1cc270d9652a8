// Destructuring. "var {a, b: [c, d = 1]} = obj" becomes
//   var $d = obj, $object = __es2015.object($d), a = $object.a, $array =
//   __es2015.arrayOf($object.b), c = $array[0], $value = $array[1], $value = $value === void 0
//   ? 1 : $value, d = $value
// The pattern's text goes; default values, computed keys and member targets move to where
// the assignments are written (on one line, so the lines after them stay in place).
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
// apart as `target` says; the names assigned go to `names`.
void Lowerer::Destructure(Node* target, const std::string& value, Fragments& out, std::vector<std::string>& names,
                          bool first) {
    const std::string separator = first ? "" : ", ";
    switch (target->kind) {
        case Kind::Identifier: {
            const std::string name = FinalName(target);
            names.push_back(name);
            out.push_back(Text(separator + name + " = " + value));
            return;
        }
        case Kind::AssignmentPattern: {
            const std::string temp = Temp("$value");
            out.push_back(Text(separator + temp + " = " + value + ", " + temp + " = " + temp + " === void 0 ? "));
            out.push_back(Moved(target->b));
            out.push_back(Text(" : " + temp));
            Destructure(target->a, temp, out, names, false);
            return;
        }
        case Kind::ArrayPattern: {
            const std::string temp = Temp("$array");
            out.push_back(Text(separator + temp + " = " + runtime_ + ".arrayOf(" + value + ")"));
            for (size_t i = 0; i < target->list.size(); ++i) {
                Node* element = target->list[i];
                const std::string index = std::to_string(i);
                if (element->kind == Kind::RestElement) {
                    Destructure(element->a, temp + ".slice(" + index + ")", out, names, false);
                } else if (element->kind != Kind::Hole) {
                    Destructure(element, temp + "[" + index + "]", out, names, false);
                }
            }
            return;
        }
        case Kind::ObjectPattern: {
            const std::string temp = Temp("$object");
            out.push_back(Text(separator + temp + " = " + runtime_ + ".object(" + value + ")"));
            for (Node* property : target->list) {
                std::string access;
                if (property->Has(kComputed)) {
                    const std::string key = Temp("$key");
                    out.push_back(Text(", " + key + " = "));
                    out.push_back(Moved(property->a));
                    access = temp + "[" + key + "]";
                } else if (property->a->kind == Kind::Identifier) {
                    access = temp + "." + std::string(property->a->text);
                } else {
                    access = temp + "[" + std::string(property->a->text) + "]";
                }
                Destructure(property->b, access, out, names, false);
            }
            return;
        }
        default: {  // a member expression
            out.push_back(Text(separator));
            out.push_back(Moved(target));
            out.push_back(Text(" = " + value));
            return;
        }
    }
}

void Lowerer::LowerPatternDeclarator(Node* declarator, bool declare) {
    if (!declarator->b) throw SyntaxError("a destructuring declaration needs a value", declarator->start);
    const std::string whole = Temp("$whole");
    Fragments fragments;
    std::vector<std::string> names;
    ClearPattern(declarator->a);
    edits_.Open(declarator->a->start, whole);
    Destructure(declarator->a, whole, fragments, names, false);
    edits_.CloseFragments(declarator->end, fragments);
    if (!declare) frame_->vars.insert(frame_->vars.end(), names.begin(), names.end());
    Walk(declarator->b);
}

// [a, b] = [b, a] becomes ($whole = [b, a], ..., a = $array[0], b = $array[1], $whole).
void Lowerer::LowerPatternAssignment(Node* assign) {
    const std::string whole = Temp("$whole");
    Fragments fragments;
    std::vector<std::string> names;
    ClearPattern(assign->a);
    edits_.Remove(assign->a->end, assign->b->start);
    edits_.Open(assign->start, "(" + whole + " = ");
    Destructure(assign->a, whole, fragments, names, false);
    fragments.push_back(Text(", " + whole + ")"));
    edits_.CloseFragments(assign->end, fragments);
    Walk(assign->b);
}

// function f({a, b} = {}) becomes function f($param) { if ($param === void 0) $param = {};
// var $object = ..., a = ..., b = ...; ...
void Lowerer::LowerPatternParameter(Node* parameter, uint32_t at) {
    const std::string name = FreshName("$param");
    Fragments fragments;
    std::vector<std::string> names;
    Node* target = parameter;
    if (parameter->kind == Kind::RestElement) {
        const auto& list = parameter->parent->list;
        const size_t index = std::find(list.begin(), list.end(), parameter) - list.begin();
        target = parameter->a;
        ClearPattern(target);
        fragments.push_back(Text("var " + name + " = [].slice.call(arguments, " + std::to_string(index) + "); "));
    } else {
        if (parameter->kind == Kind::AssignmentPattern) {
            target = parameter->a;
            fragments.push_back(Text("if (" + name + " === void 0) " + name + " = "));
            fragments.push_back(Moved(parameter->b));
            fragments.push_back(Text("; "));
        }
        ClearPattern(parameter);
        edits_.Open(parameter->start, name);
    }
    fragments.push_back(Text("var "));
    Destructure(target, name, fragments, names, true);
    fragments.push_back(Text("; "));
    edits_.OpenFragments(at, fragments);
}

void Lowerer::LowerCatchPattern(Node* clause) {
    const std::string name = FreshName("$error");
    Fragments fragments;
    std::vector<std::string> names;
    ClearPattern(clause->a);
    edits_.Open(clause->a->start, name);
    fragments.push_back(Text("var "));
    Destructure(clause->a, name, fragments, names, true);
    fragments.push_back(Text("; "));
    edits_.OpenFragments(clause->b->start + 1, fragments);
    Walk(clause->b);
}

}  // namespace engine::es2015
