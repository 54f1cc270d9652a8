// Builds the scope tree, declares every binding where the language puts it, and then
// resolves each reference along the scope chain.
#include "engine/es2015/Scopes.h"

#include <string>

#include "engine/NativeStack.h"
#include "engine/es2015/Lexer.h"

namespace engine::es2015 {

// Statements are walked one at a time through Add, declaring bindings and noting references.
// Resolution waits for Finish, so a reference can find a declaration that comes later in the
// program.
class ScopeBuilder {
public:
    explicit ScopeBuilder(Scopes& scopes) : s_(scopes) {}

    void Add(Node* program, Node* statement) {
        // The program scope is made on first use and is a function scope, so hoisted var and
        // function declarations stop there.
        if (!s_.root_) s_.root_ = NewScope(program, nullptr, true);
        Walk(statement, s_.root_);
    }

    void Finish(Node* program) {
        if (!s_.root_) s_.root_ = NewScope(program, nullptr, true);
        // Every statement is declared before any reference is resolved, so "f(); function f() {}"
        // finds f.
        for (Node* identifier : s_.references_) Resolve(identifier, s_.EntryOf(identifier).scope);
    }

private:
    Scope* NewScope(Node* node, Scope* parent, bool isFunction) {
        s_.scopes_.emplace_back(s_.arena_);
        Scope* scope = &s_.scopes_.back();
        scope->node = node;
        scope->parent = parent;
        // isFunction marks where the climb of var and function declarations stops.
        scope->isFunction = isFunction;
        return scope;
    }

    // Kinds that may be declared again alongside one another, such as "var a; function a() {}" or
    // a var that repeats a parameter.
    static bool IsVarLike(BindingKind kind) {
        return kind == BindingKind::Var || kind == BindingKind::Function || kind == BindingKind::Parameter ||
               kind == BindingKind::FunctionName;
    }

    // A var declared in a block passes every block up to its function: none of them may
    // declare the name with let, const or class, before the var or after it.
    static void CheckVarAgainstBlocks(const Node* identifier, BindingKind kind, Scope* scope) {
        const bool var = kind == BindingKind::Var;
        const HashedName name(identifier->text);
        // For example, in "{ let x; { var x; } }" the var passes the inner block, recording x
        // there, and then finds the outer let, so it fails. In "{ { var x; } let x; }" the var
        // records x in both blocks, and the later let finds it in varsWithin.
        for (; !scope->isFunction; scope = scope->parent) {
            if (var) {
                auto found = scope->bindings.find(name);
                if (found != scope->bindings.end() && found->second->IsBlockScoped()) Redeclared(identifier);
                scope->varsWithin.insert(identifier->text);
            } else if (scope->varsWithin.count(identifier->text)) {
                Redeclared(identifier);
            }
            // let, const and class look only at the scope that declares them.
            if (!var) return;
        }
    }

    [[noreturn]] static void Redeclared(const Node* identifier) {
        throw SyntaxError("'" + std::string(identifier->text) + "' is declared twice", identifier->start);
    }

    void Declare(Node* identifier, BindingKind kind, Scope* scope) {
        if (kind == BindingKind::Var || kind == BindingKind::Let || kind == BindingKind::Const ||
            kind == BindingKind::Class)
            CheckVarAgainstBlocks(identifier, kind, scope);
        // var and function bindings go to the nearest function scope. let, const, class, catch
        // parameters and parameters stay in the given scope.
        if (kind == BindingKind::Var || kind == BindingKind::Function) scope = scope->FunctionScope();
        s_.namesInUse_.insert(identifier->text);
        // The reference is to the map's slot, which is null when the name is new here. It is
        // filled in below.
        Binding*& slot = scope->bindings[HashedName(identifier->text)];
        if (slot) {
            const bool compatible = (IsVarLike(slot->kind) && IsVarLike(kind)) ||
                                    (slot->kind == BindingKind::CatchParameter && kind == BindingKind::Var);
            if (!compatible) Redeclared(identifier);
            // A function or class expression's own name yields to a later declaration: in
            // "(function f() { var f; })" the binding becomes a Var.
            if (slot->kind == BindingKind::FunctionName) slot->kind = kind;
        } else {
            s_.bindings_.emplace_back(s_.arena_);
            slot = &s_.bindings_.back();
            slot->name = identifier->text;
            slot->kind = kind;
            slot->scope = scope;
        }
        // A repeated var keeps a single binding with one declaration per occurrence.
        slot->declarations.push_back(identifier);
        // A declaring identifier gets its binding directly. It is never put on the reference list.
        s_.EntryOf(identifier).binding = slot;
    }

    void DeclarePattern(Node* target, BindingKind kind, Scope* scope) {
        switch (target->kind) {
            case Kind::Identifier:
                Declare(target, kind, scope);
                break;
            case Kind::ArrayPattern:
                for (Node* element : target->list)
                    if (element->kind != Kind::Hole) DeclarePattern(element, kind, scope);
                break;
            case Kind::ObjectPattern:
                for (Node* property : target->list) {
                    // Computed keys and default values are expressions, walked as references in
                    // the same scope as the declared names.
                    if (property->Has(kComputed)) Walk(property->a, scope);
                    DeclarePattern(property->b, kind, scope);
                }
                break;
            case Kind::RestElement:
                DeclarePattern(target->a, kind, scope);
                break;
            case Kind::AssignmentPattern:
                DeclarePattern(target->a, kind, scope);
                Walk(target->b, scope);
                break;
            default:
                Walk(target, scope);
                break;
        }
    }

    void Reference(Node* identifier, Scope* scope) {
        // The scope is stored in the identifier's entry so that Finish can resolve the reference
        // later.
        s_.EntryOf(identifier).scope = scope;
        s_.references_.push_back(identifier);
    }

    void Resolve(Node* identifier, Scope* scope) {
        const HashedName name(identifier->text);
        // The first scope holding the name wins, so an inner declaration shadows outer ones.
        for (; scope; scope = scope->parent) {
            auto found = scope->bindings.find(name);
            if (found != scope->bindings.end()) {
                s_.EntryOf(identifier).binding = found->second;
                found->second->references.push_back(identifier);
                return;
            }
        }
        // A declared name is in use from its declaration; a global only from here.
        s_.namesInUse_.insert(identifier->text);
    }

    void WalkFunction(Node* function, Scope* scope) {
        // A declared function's name is bound outside the function, then hoisted by Declare. An
        // expression's name is bound only inside it, so in "var g = function f() {}; f" the last f
        // does not resolve.
        if (function->kind == Kind::FunctionDeclaration && function->a)
            Declare(function->a, BindingKind::Function, scope);
        Scope* inner = NewScope(function, scope, true);
        if (function->kind == Kind::FunctionExpression && function->a)
            Declare(function->a, BindingKind::FunctionName, inner);
        // Parameters share the function scope with the body, so "function (a) { var a; }" is
        // allowed and "function (a) { let a; }" is a redeclaration.
        for (Node* parameter : function->list) DeclarePattern(parameter, BindingKind::Parameter, inner);
        // A block body is walked statement by statement in the function scope, not as a Block, so
        // no extra scope sits between the parameters and the body's declarations.
        if (function->b->kind == Kind::Block && !function->Has(kExpressionBody)) {
            for (Node* statement : function->b->list) Walk(statement, inner);
        } else {
            Walk(function->b, inner);
        }
    }

    void WalkClass(Node* node, Scope* scope) {
        if (node->kind == Kind::ClassDeclaration && node->a) Declare(node->a, BindingKind::Class, scope);
        Scope* inner = scope;
        if (node->kind == Kind::ClassExpression && node->a) {
            inner = NewScope(node, scope, false);
            Declare(node->a, BindingKind::FunctionName, inner);
        }
        // The part walked in the outer scope does not see a class expression's own name. Members
        // are walked in the inner scope.
        if (node->b) Walk(node->b, scope);
        for (Node* member : node->list) {
            if (member->Has(kComputed)) Walk(member->a, inner);
            Walk(member->b, inner);
        }
    }

    void WalkChildren(Node* node, Scope* scope) {
        ForEachChild(*node, [&](Node* child) { Walk(child, scope); });
    }

    // An assignment target outside a declaration: its names are references.
    void WalkTarget(Node* target, Scope* scope) {
        switch (target->kind) {
            case Kind::ObjectPattern:
                for (Node* property : target->list) {
                    if (property->Has(kComputed)) Walk(property->a, scope);
                    WalkTarget(property->b, scope);
                }
                break;
            case Kind::ArrayPattern:
            case Kind::RestElement:
            case Kind::AssignmentPattern:
                ForEachChild(*target, [&](Node* child) {
                    // In a default like "[a = b] = c", the default b is read as an expression
                    // while a stays a target.
                    if (child == target->b && target->kind == Kind::AssignmentPattern) {
                        Walk(child, scope);
                    } else {
                        WalkTarget(child, scope);
                    }
                });
                break;
            default:
                Walk(target, scope);
                break;
        }
    }

    void WalkVarDeclaration(Node* node, Scope* scope) {
        // ParseVarDeclaration stored the keyword's text on the node.
        const BindingKind kind = node->text == "let"     ? BindingKind::Let
                                 : node->text == "const" ? BindingKind::Const
                                                         : BindingKind::Var;
        for (Node* declarator : node->list) {
            DeclarePattern(declarator->a, kind, scope);
            // The value is walked after the names are declared, in the same scope.
            if (declarator->b) Walk(declarator->b, scope);
        }
    }

    void Walk(Node* node, Scope* scope) {
        // The native stack is checked at every node, so deep nesting ends in a SyntaxError.
        if (IsNativeStackLow(StackUse::Script)) throw SyntaxError("the source is nested too deeply", node->start);
        switch (node->kind) {
            case Kind::FunctionDeclaration:
            case Kind::FunctionExpression:
            case Kind::Arrow:
                WalkFunction(node, scope);
                return;
            case Kind::ClassDeclaration:
            case Kind::ClassExpression:
                WalkClass(node, scope);
                return;
            case Kind::Block:
                WalkChildren(node, NewScope(node, scope, false));
                return;
            case Kind::For:
            case Kind::ForIn:
            case Kind::ForOf: {
                // The loop scope holds the head's let and const, so "for (let i = 0; ...)" keeps i
                // out of the enclosing scope.
                Scope* loop = NewScope(node, scope, false);
                if (node->kind != Kind::For && node->a->kind != Kind::VarDeclaration) {
                    WalkTarget(node->a, loop);
                    Walk(node->b, loop);
                    Walk(node->d, loop);
                    return;
                }
                WalkChildren(node, loop);
                return;
            }
            case Kind::Switch: {
                Walk(node->a, scope);
                // The discriminant is read outside, while all clauses share one scope. "case 1:
                // let x; case 2: let x;" is therefore a redeclaration.
                Scope* cases = NewScope(node, scope, false);
                for (Node* clause : node->list) WalkChildren(clause, cases);
                return;
            }
            case Kind::CatchClause: {
                // The catch parameter gets a scope of its own around the catch block.
                Scope* clause = NewScope(node, scope, false);
                DeclarePattern(node->a, BindingKind::CatchParameter, clause);
                Walk(node->b, clause);
                return;
            }
            case Kind::VarDeclaration:
                WalkVarDeclaration(node, scope);
                return;
            case Kind::Identifier:
                Reference(node, scope);
                return;
            case Kind::Member:
                Walk(node->a, scope);
                // A non-computed property name is not a reference: "a.b" refers only to a.
                if (node->Has(kComputed)) Walk(node->b, scope);
                return;
            case Kind::Property:
            case Kind::MethodDefinition:
                if (node->Has(kComputed)) Walk(node->a, scope);
                Walk(node->b, scope);
                return;
            case Kind::Labeled:
                // Label names and the names after break and continue refer to no binding.
                Walk(node->b, scope);
                return;
            case Kind::Break:
            case Kind::Continue:
            case Kind::MetaProperty:
                return;
            case Kind::Assign:
                // A destructuring assignment's names are references, not declarations.
                WalkTarget(node->a, scope);
                Walk(node->b, scope);
                return;
            default:
                WalkChildren(node, scope);
                return;
        }
    }

    Scopes& s_;
};

Scopes::Scopes(std::pmr::memory_resource* arena, size_t sourceSize)
    : arena_(arena), scopes_(arena), bindings_(arena), namesInUse_(arena) {
    // Room for one identifier per 12 source bytes, about what long programs hold: the
    // lists then grow without copies (room never used costs no memory).
    names_.reserve(sourceSize / 12);
    references_.reserve(sourceSize / 12);
}

void Scopes::Add(Node* program, Node* statement) {
    ScopeBuilder(*this).Add(program, statement);
}

void Scopes::Finish(Node* program) {
    ScopeBuilder(*this).Finish(program);
}

Scopes::NameEntry& Scopes::EntryOf(Node* identifier) {
    // kNoPos marks an identifier without an entry. The entry is created on first use, and its
    // index is kept on the node.
    if (identifier->nameEntry == kNoPos) {
        identifier->nameEntry = static_cast<uint32_t>(names_.size());
        names_.emplace_back();
    }
    return names_[identifier->nameEntry];
}

const Scopes::NameEntry* Scopes::FindEntry(const Node* identifier) const {
    // Unlike EntryOf, this creates nothing. It returns null for identifiers the builder never saw.
    return identifier->nameEntry == kNoPos ? nullptr : &names_[identifier->nameEntry];
}

Binding* Scopes::BindingOf(const Node* identifier) const {
    const NameEntry* entry = FindEntry(identifier);
    // The result is null for unseen identifiers, and for references left unresolved as globals.
    return entry ? entry->binding : nullptr;
}

Scope* Scopes::ScopeAround(const Node* identifier) const {
    const NameEntry* entry = FindEntry(identifier);
    return entry ? entry->scope : nullptr;
}

}  // namespace engine::es2015
