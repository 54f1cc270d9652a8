// Which declaration each name of a parsed program refers to. The lowering turns let,
// const and class into var and must know which names would then collide, which
// closures see a binding of a loop, and where 'this' and 'arguments' belong. Portable.
#pragma once
#include <deque>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/es2015/Ast.h"

namespace engine::es2015 {

enum class BindingKind { Var, Function, Parameter, FunctionName, Let, Const, Class, CatchParameter };

struct Scope;

// The analysis makes a few containers for every scope and binding, hundreds of
// thousands in a long script: they come from one arena (a memory_resource that frees
// only at its end), as one heap allocation each would cost more than the analysis.
struct Binding {
    explicit Binding(std::pmr::memory_resource* arena) : declarations(arena), references(arena) {}
    std::string_view name;
    BindingKind kind = BindingKind::Var;
    Scope* scope = nullptr;
    std::pmr::vector<Node*> declarations;  // the identifiers that declare it
    std::pmr::vector<Node*> references;    // the identifiers that use it
    bool IsBlockScoped() const {
        return kind == BindingKind::Let || kind == BindingKind::Const || kind == BindingKind::Class;
    }
};

// A name with its hash, made once: a reference looks for its name in every scope out to
// its binding's.
struct HashedName {
    explicit HashedName(std::string_view name) : text(name), hash(std::hash<std::string_view>{}(name)) {}
    std::string_view text;
    size_t hash;
    bool operator==(const HashedName& other) const { return hash == other.hash && text == other.text; }
    struct Hash {
        size_t operator()(const HashedName& name) const { return name.hash; }
    };
};

struct Scope {
    explicit Scope(std::pmr::memory_resource* arena) : bindings(arena), varsWithin(arena) {}
    Node* node = nullptr;  // Program, a function, Block, For, ForIn, ForOf, Switch or CatchClause
    Scope* parent = nullptr;
    bool isFunction = false;  // the program or a function: where var declarations go
    std::pmr::unordered_map<HashedName, Binding*, HashedName::Hash> bindings;
    std::pmr::unordered_set<std::string_view> varsWithin;  // a block's: names var declares inside it

    Scope* FunctionScope() {
        Scope* scope = this;
        while (!scope->isFunction) scope = scope->parent;
        return scope;
    }
};

class Scopes {
public:
    // Analyses a program as it is parsed: Add takes each top-level statement in turn (while
    // its nodes are still in the cache), Finish then resolves the references. Add throws
    // SyntaxError for a redeclared let, const or class. The scopes and bindings live in
    // `arena`, which must outlive them; `sourceSize` sizes the tables.
    Scopes(std::pmr::memory_resource* arena, size_t sourceSize);
    void Add(Node* program, Node* statement);
    void Finish(Node* program);
    Scopes(const Scopes&) = delete;
    Scopes& operator=(const Scopes&) = delete;

    // The binding a reference resolves to; null for a global or undeclared name.
    Binding* BindingOf(const Node* identifier) const;
    // The scope in which a reference appears.
    Scope* ScopeAround(const Node* identifier) const;
    Scope* Root() const { return root_; }
    // Every identifier name of the program, for making names that collide with none.
    const std::pmr::unordered_set<std::string_view>& NamesInUse() const { return namesInUse_; }
    // Every binding, in declaration order.
    const std::pmr::deque<Binding>& AllBindings() const { return bindings_; }
    // Every identifier that refers to a binding or a global, in source order.
    const std::vector<Node*>& References() const { return references_; }

private:
    friend class ScopeBuilder;
    std::pmr::memory_resource* arena_;
    Scope* root_ = nullptr;
    std::pmr::deque<Scope> scopes_;
    std::pmr::deque<Binding> bindings_;
    // What the analysis found for an identifier, at its Node::nameEntry: a table
    // beside the tree costs far less than maps keyed by node (a long script has
    // millions of identifiers).
    struct NameEntry {
        Scope* scope = nullptr;      // a reference's scope
        Binding* binding = nullptr;  // what it declares or refers to
    };
    NameEntry& EntryOf(Node* identifier);
    const NameEntry* FindEntry(const Node* identifier) const;
    std::vector<NameEntry> names_;
    std::pmr::unordered_set<std::string_view> namesInUse_;
    std::vector<Node*> references_;
};

}  // namespace engine::es2015
