// Names of anonymous functions and classes. A function or class expression without a
// name takes the name of the binding, parameter or property it is assigned to
// ("var f = () => 1" is named "f"). Where that name is an identifier the function does
// not mention, the lowering writes a named function expression, which costs the least
// when it is made; otherwise the runtime's named sets the name after it is made.
#include <algorithm>

#include "engine/es2015/Lowerer.h"

namespace engine::es2015 {
namespace {

// A name that may name a function expression, in strict code or not.
bool IsBindableName(std::string_view name) {
    return !IsStrictReservedWord(name) && name != "eval" && name != "arguments";
}

}  // namespace

bool Lowerer::IsProtoKey(const Node* key) {
    const std::string_view text = key->text;
    return text == "__proto__" || text == "'__proto__'" || text == "\"__proto__\"";
}

bool Lowerer::IsAnonymousDefinition(const Node* node) {
    return !node->a && (node->kind == Kind::FunctionExpression || node->kind == Kind::Arrow ||
                        node->kind == Kind::ClassExpression);
}

// What names an anonymous function or class where it stands: the identifier it is
// assigned to or declared as, or the property it is the value of; null elsewhere.
const Node* Lowerer::NamingSite(const Node* node) const {
    const Node* child = node;
    const Node* parent = node->parent;
    while (parent && parent->kind == Kind::Paren) {
        child = parent;
        parent = parent->parent;
    }
    if (!parent || parent->b != child) return nullptr;
    switch (parent->kind) {
        case Kind::VarDeclarator:
        case Kind::AssignmentPattern:
            return parent->a->kind == Kind::Identifier ? parent->a : nullptr;
        case Kind::Assign:
            return parent->text == "=" && parent->a->kind == Kind::Identifier ? parent->a : nullptr;
        case Kind::Property: {
            // The engine names the methods it keeps and the runtime accessors with computed
            // keys; __proto__ sets the prototype.
            if (parent->parent->kind != Kind::ObjectExpression || parent->Has(kShorthand)) return nullptr;
            if (parent->Has(kGetter) || parent->Has(kSetter)) return nullptr;
            if (parent->Has(kMethod) && !IsMethodAsFunction(child)) return nullptr;
            if (!parent->Has(kComputed) && (IsProtoKey(parent->a) || parent->a->Has(kNeedsRewrite))) return nullptr;
            return parent;
        }
        default:
            return nullptr;
    }
}

// The identifier a naming site gives, or null when its name is not an identifier.
const Node* Lowerer::SiteIdentifier(const Node* site) {
    if (site->kind == Kind::Identifier) return site;
    return !site->Has(kComputed) && site->a->kind == Kind::Identifier ? site->a : nullptr;
}

// The name a site gives, as an expression of the lowered text.
std::string Lowerer::SiteNameValue(const Node* site) const {
    if (const Node* identifier = SiteIdentifier(site)) return "\"" + std::string(identifier->text) + "\"";
    if (!site->Has(kComputed)) return std::string(site->a->text);  // a string or number literal
    return keyTemps_.at(site);
}

// A computed key whose value names a function is kept in a variable for the name.
void Lowerer::KeepComputedKey(Node* property) {
    if (!IsAnonymousDefinition(property->b) || NamingSite(property->b) != property) return;
    const std::string temp = Temp("$key");
    keyTemps_[property] = temp;
    edits_.Open(property->a->start, temp + " = " + runtime_ + ".key(");
    edits_.Close(property->a->end, ")");
}

bool Lowerer::Mentions(const Node* node, std::string_view name) {
    // In source order, the references inside the node are one run of them.
    const std::vector<Node*>& references = ReferencesByStart();
    auto reference = std::lower_bound(references.begin(), references.end(), node->start,
                                      [](const Node* r, uint32_t at) { return r->start < at; });
    for (; reference != references.end() && (*reference)->start < node->end; ++reference) {
        const std::string_view text = (*reference)->text;
        // A direct eval could mention any name.
        if (text == name || text == "eval") return true;
    }
    return false;
}

// The scope analysis lists references as it meets them, which is source order; should a
// construct be walked out of order, a sorted copy is made once.
const std::vector<Node*>& Lowerer::ReferencesByStart() {
    if (referencesByStart_) return *referencesByStart_;
    const std::vector<Node*>& references = scopes_->References();
    const auto byStart = [](const Node* x, const Node* y) { return x->start < y->start; };
    referencesByStart_ = &references;
    if (!std::is_sorted(references.begin(), references.end(), byStart)) {
        sortedReferences_ = references;
        std::stable_sort(sortedReferences_.begin(), sortedReferences_.end(), byStart);
        referencesByStart_ = &sortedReferences_;
    }
    return *referencesByStart_;
}

// The name an anonymous function or class gets from its site as a name it may declare
// itself; empty when it has none, or when the runtime names it (`runtimeName` then holds
// the name's expression).
std::string Lowerer::OwnName(const Node* node, std::string& runtimeName) {
    runtimeName.clear();
    if (!IsAnonymousDefinition(node)) return {};
    const Node* site = NamingSite(node);
    if (!site) return {};
    const Node* identifier = SiteIdentifier(site);
    if (identifier && IsBindableName(identifier->text) && !Mentions(node, identifier->text))
        return std::string(identifier->text);
    runtimeName = SiteNameValue(site);
    return {};
}

// The name a function expression or arrow declares in its head ("function name(");
// one that cannot be written there is set by the runtime around the expression.
std::string Lowerer::NameFunction(Node* function) {
    std::string runtimeName;
    std::string name = OwnName(function, runtimeName);
    if (!runtimeName.empty()) {
        edits_.Open(function->start, runtime_ + ".named(");
        edits_.Close(function->end, ", " + runtimeName + ")");
    }
    return name;
}

}  // namespace engine::es2015
