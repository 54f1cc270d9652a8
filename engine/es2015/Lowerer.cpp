// The lowering's decisions and its walk over the tree: names, 'this', declarations.
//
// let, const and class become var. A binding declared in an inner block moves to its
// function (or to the function a loop body becomes) and is renamed when its name is
// taken there. A loop whose per-iteration bindings are seen by a closure runs its body
// as a function per iteration (LowerLoops.cpp), so that each closure keeps its own.
#include "engine/es2015/Lowerer.h"

#include <unordered_map>

#include "engine/NativeStack.h"
#include "engine/es2015/Lowering.h"

namespace engine::es2015 {

Lowerer::Lowerer(std::string_view source) : source_(source), edits_(source_) {
    parser_.emplace(source_);
}

TextEdits Lowerer::Run() {
    // The scope analysis follows the parse statement by statement. Its first error waits
    // for the end of the parse, so that an error of syntax further on still comes first.
    scopes_ = std::make_unique<Scopes>(&arena_, source_.size());
    std::optional<SyntaxError> scopeError;
    program_ = parser_->ParseProgram([this, &scopeError](Node* program, Node* statement) {
        if (scopeError) return;
        try {
            scopes_->Add(program, statement);
        } catch (const SyntaxError& error) {
            scopeError = error;
        }
    });
    if (scopeError) throw *scopeError;
    scopes_->Finish(program_);
    runtime_ = kRuntimeName;
    madeNames_.insert(runtime_);
    thisName_ = FreshName("$this");
    argumentsName_ = FreshName("$arguments");
    superName_ = FreshName("$super");
    DecideWrappedLoops();
    DecideRenames();
    DecideParameterScopes();
    DecideLoopFunctions();
    DecideShadowedGenerators();
    DecideHomes();
    DecideGuards();
    Frame frame(&arena_);
    const uint32_t bom = source_.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    EnterFrame(frame, program_, AfterDirectives(program_->list, bom));
    WalkStatements(program_->list, frame.bodyStart);
    LeaveFrame(frame);
    return std::move(edits_);
}

// ---- decisions -------------------------------------------------------------------------

bool Lowerer::IsInside(const Node* node, const Node* ancestor) const {
    for (; node; node = node->parent)
        if (node == ancestor) return true;
    return false;
}

bool Lowerer::CrossesFunction(Scope* inner, Scope* outer) const {
    for (Scope* scope = inner; scope && scope != outer; scope = scope->parent)
        if (scope->isFunction) return true;
    return false;
}

// The innermost loop whose head or body holds the scope, within the same function.
Node* Lowerer::LoopAround(Scope* scope) const {
    for (; scope && !scope->isFunction; scope = scope->parent) {
        if (scope->node->IsLoop()) return scope->node;
        Node* parent = scope->node->parent;
        if (parent && parent->IsLoop() && parent->d == scope->node) return parent;
    }
    return nullptr;
}

void Lowerer::DecideWrappedLoops() {
    for (const Binding& binding : scopes_->AllBindings()) {
        if (!binding.IsBlockScoped()) continue;
        Node* loop = LoopAround(binding.scope);
        if (!loop) continue;
        for (Node* reference : binding.references) {
            if (CrossesFunction(scopes_->ScopeAround(reference), binding.scope)) {
                wrappedLoops_.insert(loop);
                break;
            }
        }
    }
}

// Where a block-scoped binding becomes a var: its function, or the function that the body
// of a wrapped loop becomes.
Node* Lowerer::HoistTarget(const Binding& binding) const {
    for (Scope* scope = binding.scope;; scope = scope->parent) {
        if (scope->isFunction) return scope->node;
        Node* parent = scope->node->parent;
        if (parent && wrappedLoops_.count(parent) && parent->d == scope->node) return parent;
    }
}

void Lowerer::DecideRenames() {
    // Block-scoped bindings that move up to a hoisting target from a scope inside it; the
    // others keep their names where they are. The decisions' sets live only here.
    std::pmr::monotonic_buffer_resource scratch;
    std::pmr::unordered_map<const Node*, std::pmr::vector<const Binding*>> nested(&scratch);
    std::pmr::vector<std::pair<const Node*, std::string_view>> ownNames(&scratch);
    for (const Binding& binding : scopes_->AllBindings()) {
        if (!binding.IsBlockScoped()) {
            if (binding.scope->isFunction) ownNames.emplace_back(binding.scope->node, binding.name);
            continue;
        }
        const Node* target = HoistTarget(binding);
        const bool topLevel = binding.scope->isFunction || binding.scope->node == target->d;
        if (topLevel) {
            ownNames.emplace_back(target, binding.name);
        } else {
            nested[target].push_back(&binding);
        }
    }
    if (nested.empty()) return;
    // Names each target that receives such bindings must leave alone: those it refers to
    // outside itself (and so may not shadow), and its own var-like bindings. Only the
    // names of the bindings that move matter, and only for those targets: a long program
    // has few of them and many references.
    std::pmr::unordered_set<std::string_view> movingNames(&scratch);
    std::pmr::unordered_map<const Node*, std::pmr::unordered_set<std::string_view>> taken(&scratch);
    for (const auto& [target, bindings] : nested) {
        taken[target];
        for (const Binding* binding : bindings) movingNames.insert(binding->name);
    }
    const auto take = [&taken](const Node* target, std::string_view name) {
        auto found = taken.find(target);
        if (found != taken.end()) found->second.insert(name);
    };
    for (const Node* reference : scopes_->References()) {
        if (!movingNames.count(reference->text)) continue;
        const Binding* binding = scopes_->BindingOf(reference);
        const Node* bindingNode = binding ? binding->scope->node : nullptr;
        // Above the binding's own scope the reference takes no name from anyone.
        for (const Node* node = reference; node && node != bindingNode; node = node->parent) {
            if (node->IsFunction() || node->kind == Kind::Program) take(node, reference->text);
            if (node->parent && node->parent->d == node && wrappedLoops_.count(node->parent))
                take(node->parent, reference->text);
        }
    }
    for (const auto& [target, name] : ownNames)
        if (movingNames.count(name)) take(target, name);
    for (auto& [target, bindings] : nested) {
        std::pmr::unordered_set<std::string_view>& names = taken[target];
        names.insert("arguments");
        // Moved to the program, an inner binding would become a global that the prelude
        // or a later script may use: it always gets a name of its own there.
        const bool global = target->kind == Kind::Program;
        for (const Binding* binding : bindings) {
            if (!global && names.insert(binding->name).second) continue;
            renames_[binding] = FreshName(binding->name);
            names.insert(renames_[binding]);
        }
    }
}

namespace {

bool HasParameterExpressions(const Node* function) {
    for (const Node* parameter : function->list)
        if (parameter->kind != Kind::Identifier) return true;
    return false;
}

// Whether a node inside `function` is in its parameters.
bool InParameters(const Node* node, const Node* function) {
    while (node->parent != function) node = node->parent;
    return node != function->a && node != function->b;
}

}  // namespace

// The default values of parameters (and the keys of their patterns) see the names around
// the function, not the declarations of its body: a body declaration they name is renamed,
// and they keep the name.
void Lowerer::DecideParameterScopes() {
    std::pmr::monotonic_buffer_resource scratch;
    std::pmr::unordered_map<const Node*, bool> withExpressions(&scratch);
    for (const Node* reference : scopes_->References()) {
        const Binding* binding = scopes_->BindingOf(reference);
        if (!binding || !binding->scope->isFunction || binding->kind == BindingKind::Parameter ||
            binding->kind == BindingKind::FunctionName)
            continue;
        const Node* function = binding->scope->node;
        if (!function->IsFunction()) continue;
        auto known = withExpressions.find(function);
        if (known == withExpressions.end())
            known = withExpressions.emplace(function, HasParameterExpressions(function)).first;
        if (!known->second || !InParameters(reference, function)) continue;
        if (!renames_.count(binding)) renames_[binding] = FreshName(binding->name);
        referenceNames_[reference] = std::string(reference->text);
    }
}

bool Lowerer::IsStrict(const Node* node) {
    for (; node; node = node->parent) {
        if (node->IsClass()) return true;
        const bool body = node->kind == Kind::Program || (node->IsFunction() && !node->Has(kExpressionBody));
        if (!body) continue;
        for (const Node* statement : node->kind == Kind::Program ? node->list : node->b->list) {
            if (statement->kind != Kind::ExpressionStatement || statement->a->kind != Kind::Literal ||
                !statement->a->Has(kString))
                break;
            const std::string_view text = statement->a->text;
            if (text.substr(1, text.size() - 2) == "use strict") return true;
        }
    }
    return false;
}

// A function declared in the body of a wrapped loop (outside strict code) is, as in a
// block, a variable of the function around the loop: it gets a name of its own inside the
// body's function, and its declaration assigns it to the outer name.
void Lowerer::DecideLoopFunctions() {
    for (const Binding& binding : scopes_->AllBindings()) {
        if (binding.kind != BindingKind::Function) continue;
        for (const Node* declaration : binding.declarations) {
            const Node* function = declaration->parent;
            const Node* loop = WrappedLoopAround(function);
            if (!loop || IsStrict(function)) continue;
            const std::string local = FreshName(binding.name);
            referenceNames_[declaration] = local;
            for (const Node* reference : binding.references)
                if (IsInside(reference, loop->d)) referenceNames_[reference] = local;
            loopFunctions_.insert(function);
        }
    }
}

// Generator declarations whose own parameters or body declare their name.
void Lowerer::DecideShadowedGenerators() {
    for (const Binding& binding : scopes_->AllBindings()) {
        const Node* function = binding.scope->node;
        if (binding.scope->isFunction && function->kind == Kind::FunctionDeclaration && function->Has(kGenerator) &&
            function->a && function->a->text == binding.name)
            shadowedGenerators_.insert(function);
    }
}

// super in a method, getter or setter of an object literal (or in an arrow inside one)
// reads from the prototype of the object: the method finds the object through itself.
void Lowerer::DecideHomes() {
    for (const Node* superNode : parser_->Supers()) {
        const Node* function = SuperFunction(superNode);
        const Node* property = function ? function->parent : nullptr;
        if (!property || property->kind != Kind::Property || property->b != function) continue;
        if (!property->Has(kMethod) && !property->Has(kGetter) && !property->Has(kSetter)) continue;
        homedMethods_.insert(function);
        homedLiterals_.insert(property->parent);
    }
}

// Each base counts on from its last fresh name: counting from 1 at every call made the
// lowering's time grow with the square of the number of names made from one base.
std::string Lowerer::FreshName(std::string_view base) {
    std::string name(base);
    int& next = nextSuffix_[name];
    while (scopes_->NamesInUse().count(name) || madeNames_.count(name))
        name = std::string(base) + "$" + std::to_string(++next);
    madeNames_.insert(name);
    return name;
}

// ---- frames ------------------------------------------------------------------------------

uint32_t Lowerer::AfterDirectives(const NodeList& statements, uint32_t start) {
    uint32_t at = start;
    for (const Node* statement : statements) {
        if (statement->kind != Kind::ExpressionStatement || statement->a->kind != Kind::Literal ||
            !statement->a->Has(kString))
            break;
        at = statement->end;
    }
    return at;
}

void Lowerer::EnterFrame(Frame& frame, Node* node, uint32_t bodyStart) {
    frame.node = node;
    frame.outer = frame_;
    frame.bodyStart = bodyStart;
    frame.declarationSlot = edits_.Reserve(bodyStart);
    frame_ = &frame;
}

void Lowerer::LeaveFrame(Frame& frame) {
    std::string text;
    const auto declare = [&text](std::string_view item) {
        text += text.empty() ? "var " : ", ";
        text += item;
    };
    if (frame.derivedConstructor) {
        declare(thisName_);
    } else if (frame.needsThis) {
        declare(thisName_);
        text += " = this";
    }
    if (frame.needsArguments) {
        declare(argumentsName_);
        text += " = arguments";
    }
    std::pmr::unordered_set<std::string_view> seen(&arena_);
    for (const std::string& var : frame.vars)
        if (seen.insert(var).second) declare(var);
    if (!text.empty()) {
        text += "; ";
        edits_.Fill(frame.declarationSlot, std::move(text));
    }
    frame_ = frame.outer;
}

// A statement's temporaries hold values only while it runs, and no other statement of the
// frame runs meanwhile but those inside it: once it is lowered, the statements after it
// use the same names again. So a long program is not made of ever more names (the engine
// allows a function 65,535 constants, and every global name is one).
std::string Lowerer::Temp(std::string_view base, bool declare) {
    std::pmr::vector<std::string>& free = frame_->freeTemps[std::string(base)];
    std::string name;
    if (free.empty()) {
        name = FreshName(base);
    } else {
        name = std::move(free.back());
        free.pop_back();
    }
    if (declare) frame_->vars.push_back(name);
    frame_->tempsInUse.emplace_back(std::string(base), name);
    return name;
}

void Lowerer::WalkStatement(Node* statement) {
    Frame& frame = *frame_;
    const size_t mark = frame.tempsInUse.size();
    Walk(statement);
    for (size_t i = mark; i < frame.tempsInUse.size(); ++i) {
        auto& [base, name] = frame.tempsInUse[i];
        frame.freeTemps[base].push_back(std::move(name));
    }
    frame.tempsInUse.resize(mark);
}

// A list of statements that starts to run at `start` (a block's, a function body's).
void Lowerer::WalkStatements(const NodeList& statements, uint32_t start) {
    MakeGeneratorFunctions(statements, start);
    for (Node* statement : statements) WalkStatement(statement);
}

// ---- the walk ------------------------------------------------------------------------------

void Lowerer::Walk(Node* node) {
    if (IsNativeStackLow(StackUse::Script)) throw SyntaxError("the source is nested too deeply", node->start);
    if (!guardedStatements_.empty() && guardedStatements_.count(node)) {
        WalkGuarded(node);
        return;
    }
    switch (node->kind) {
        case Kind::FunctionDeclaration:
        case Kind::FunctionExpression:
        case Kind::Arrow:
            LowerFunction(node);
            return;
        case Kind::ClassDeclaration:
        case Kind::ClassExpression:
            LowerClass(node);
            return;
        case Kind::For:
        case Kind::ForIn:
        case Kind::ForOf:
        case Kind::While:
        case Kind::DoWhile:
            LowerLoop(node);
            return;
        case Kind::Break:
        case Kind::Continue:
            LowerJump(node);
            return;
        case Kind::Return:
            if (Node* loop = WrappedLoopAround(node)) LowerReturnInLoopBody(node, loop);
            WalkChildren(node);
            return;
        case Kind::Identifier:
            LowerIdentifier(node);
            return;
        case Kind::This:
            LowerThis(node);
            return;
        case Kind::VarDeclaration:
            LowerVarDeclaration(node);
            return;
        case Kind::TemplateLiteral:
            LowerTemplate(node);
            return;
        case Kind::TaggedTemplate:
            LowerTaggedTemplate(node);
            return;
        case Kind::Literal:
            LowerLiteral(node);
            return;
        case Kind::Call:
            LowerCall(node);
            return;
        case Kind::New:
            LowerNew(node);
            return;
        case Kind::ArrayExpression:
            LowerArrayLiteral(node);
            return;
        case Kind::Yield:
            LowerYield(node);
            return;
        case Kind::Assign:
            if (IsPattern(node->a)) {
                LowerPatternAssignment(node);
                return;
            }
            LowerConstAssignment(node, node->a);
            WalkChildren(node);
            return;
        case Kind::Update:
            LowerConstAssignment(node, node->a);
            WalkChildren(node);
            return;
        case Kind::Member:
            if (node->a->kind == Kind::Super) {
                LowerSuperMember(node);
                return;
            }
            Walk(node->a);
            if (node->Has(kComputed)) Walk(node->b);
            return;
        case Kind::ObjectExpression:
            LowerObjectLiteral(node);
            return;
        case Kind::Labeled:
            Walk(node->b);
            return;
        case Kind::Block:
            WalkStatements(node->list, node->start + 1);
            return;
        case Kind::SwitchCase:
            if (node->a) Walk(node->a);
            if (!node->list.empty()) WalkStatements(node->list, node->list.front()->start);
            return;
        case Kind::CatchClause:
            if (IsPattern(node->a)) {
                LowerCatchPattern(node);
                return;
            }
            WalkChildren(node);
            return;
        case Kind::Super:
            throw SyntaxError("'super' outside a method", node->start);
        case Kind::MetaProperty:
            return;
        default:
            WalkChildren(node);
            return;
    }
}

void Lowerer::WalkChildren(Node* node) {
    ForEachChild(*node, [this](Node* child) { Walk(child); });
}

std::string Lowerer::FinalName(const Node* identifier) const {
    if (!referenceNames_.empty()) {
        auto own = referenceNames_.find(identifier);
        if (own != referenceNames_.end()) return own->second;
    }
    const Binding* binding = scopes_->BindingOf(identifier);
    if (binding) {
        auto renamed = renames_.find(binding);
        if (renamed != renames_.end()) return renamed->second;
    }
    return std::string(identifier->text);
}

void Lowerer::LowerIdentifier(Node* identifier) {
    std::string name = FinalName(identifier);
    if (identifier->text == "arguments" && !scopes_->BindingOf(identifier)) {
        bool captured = false;
        Frame* frame = ThisFrame(identifier, captured);
        if (captured && frame->node->kind != Kind::Program) {
            frame->needsArguments = true;
            name = argumentsName_;
        }
    }
    const Node* parent = identifier->parent;
    const bool shorthand =
        parent && parent->kind == Kind::Property && parent->Has(kShorthand) && parent->b == identifier;
    if (name == identifier->text && !(shorthand && NeedsPlainKey(parent))) return;
    edits_.Replace(identifier->start, identifier->end, shorthand ? std::string(identifier->text) + ": " + name : name);
}

// The frame whose 'this' a node sees; `captured` when an arrow, a wrapped loop body or an
// assignment run in a function of its own lies in between, so that the value must be kept
// in a variable.
Lowerer::Frame* Lowerer::ThisFrame(const Node* node, bool& captured) {
    captured = false;
    const Node* owner = nullptr;
    for (const Node *child = node, *n = node->parent; n; child = n, n = n->parent) {
        if (n->kind == Kind::Arrow || (n->IsLoop() && n->d == child && wrappedLoops_.count(n)) ||
            guardedAssignments_.count(n)) {
            captured = true;
        } else if (n->IsFunction() || n->kind == Kind::Program) {
            owner = n;
            break;
        }
    }
    for (Frame* frame = frame_; frame; frame = frame->outer)
        if (frame->node == owner) return frame;
    return frame_;
}

std::string Lowerer::ThisText(const Node* node) {
    bool captured = false;
    Frame* frame = ThisFrame(node, captured);
    if (frame->derivedConstructor) return thisName_;
    if (!captured) return "this";
    frame->needsThis = true;
    return thisName_;
}

void Lowerer::LowerThis(Node* node) {
    const std::string text = ThisText(node);
    if (text != "this") edits_.Replace(node->start, node->end, text);
}

namespace {

void CollectNames(const Node* target, std::pmr::vector<std::string>& names) {
    switch (target->kind) {
        case Kind::Identifier:
            names.emplace_back(target->text);
            break;
        case Kind::AssignmentPattern:
        case Kind::RestElement:
            CollectNames(target->a, names);
            break;
        case Kind::ArrayPattern:
            for (const Node* element : target->list)
                if (element->kind != Kind::Hole) CollectNames(element, names);
            break;
        case Kind::ObjectPattern:
            for (const Node* property : target->list) CollectNames(property->b, names);
            break;
        default:
            break;
    }
}

bool InLoopBody(const Node* node) {
    for (const Node *child = node, *n = node->parent; n && !n->IsFunction(); child = n, n = n->parent)
        if (n->IsLoop() && n->d == child) return true;
    return false;
}

}  // namespace

void Lowerer::LowerVarDeclaration(Node* node) {
    const uint32_t keywordEnd = node->start + static_cast<uint32_t>(node->text.size());
    // In a loop body that runs as a function, var keeps its meaning: the name is declared
    // in the enclosing function, and the statement only assigns.
    const bool strip = node->text == "var" && WrappedLoopAround(node);
    if (strip) {
        edits_.Remove(node->start, keywordEnd);
        for (const Node* declarator : node->list) CollectNames(declarator->a, frame_->vars);
    } else if (node->text != "var") {
        edits_.Replace(node->start, keywordEnd, "var");
    }
    const bool loopHead = node->parent && (node->parent->kind == Kind::ForIn || node->parent->kind == Kind::ForOf) &&
                          node->parent->a == node;
    for (Node* declarator : node->list) {
        if (IsPattern(declarator->a) && !loopHead) {
            LowerPatternDeclarator(declarator, !strip);
            continue;
        }
        Walk(declarator->a);
        // A let without a value starts each iteration undefined, not with the last value.
        if (!declarator->b && node->text == "let" && !loopHead && InLoopBody(node))
            edits_.Close(declarator->a->end, " = void 0");
        if (declarator->b) Walk(declarator->b);
    }
}

}  // namespace engine::es2015
