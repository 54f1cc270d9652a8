// The lowering's working state, shared by its parts (Lower*.cpp): the tree and its
// scopes, the decisions taken before any edit (which loops get a function per
// iteration, which bindings are renamed, which functions keep 'this' for inner arrows),
// and the edits. Internal to engine/es2015.
#pragma once
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/es2015/Ast.h"
#include "engine/es2015/Parser.h"
#include "engine/es2015/Scopes.h"
#include "engine/es2015/TextEdits.h"

namespace engine::es2015 {

// Opens the functions the lowering adds around lines of the script: a loop body made into
// a function, a generator's outer function, whose own code is all on its head line. It is
// the engine's directive against tail calls to the function, which changes nothing for
// these; the engine's debugger takes it to mean that the function's lines are its caller's
// (cmake/Duktape.cmake), so that a step goes through the function as through the lines
// around it and never stops on the line where it starts.
inline constexpr char kCallerLinesDirective[] = "\"use duk notail\"; ";

class Lowerer {
public:
    explicit Lowerer(std::string_view source);
    // The edits that lower the source. They refer to the source alone, so the tree and
    // the decisions can go (with the lowerer) before the edited text is made.
    TextEdits Run();

private:
    // A function (or the program, or the body of a loop turned into a function) while
    // its edits are made. Its lists live in the lowering's arena: a long script has
    // thousands of frames, and a heap allocation each cost more than their work.
    struct Frame {
        explicit Frame(std::pmr::memory_resource* arena) : vars(arena), tempsInUse(arena), freeTemps(arena) {}
        Node* node = nullptr;  // Program, a function, or a wrapped loop
        Frame* outer = nullptr;
        bool derivedConstructor = false;
        size_t declarationSlot = 0;     // where its var declarations go
        uint32_t bodyStart = 0;         // where lowered parameters and declarations go
        bool needsThis = false;         // inner arrows use its 'this'
        bool needsArguments = false;    // inner arrows use its 'arguments'
        std::pmr::vector<std::string> vars;  // names it must declare
        // Temporaries of the statements being lowered (base and name), innermost last,
        // and by base those that finished statements left free for the next ones.
        std::pmr::vector<std::pair<std::string, std::string>> tempsInUse;
        std::pmr::unordered_map<std::string, std::pmr::vector<std::string>> freeTemps;
    };

    using Fragments = std::vector<TextEdits::Fragment>;

    // ---- decisions (Lowerer.cpp)
    void DecideWrappedLoops();
    void DecideRenames();
    void DecideParameterScopes();
    void DecideLoopFunctions();
    void DecideShadowedGenerators();
    void DecideHomes();
    static bool IsStrict(const Node* node);
    Node* HoistTarget(const Binding& binding) const;
    Node* LoopAround(Scope* scope) const;
    bool IsInside(const Node* node, const Node* ancestor) const;
    bool CrossesFunction(Scope* inner, Scope* outer) const;
    std::string FreshName(std::string_view base);

    // ---- the walk (Lowerer.cpp)
    void Walk(Node* node);
    void WalkChildren(Node* node);
    void WalkStatement(Node* statement);
    void WalkStatements(const NodeList& statements, uint32_t start);
    void LowerIdentifier(Node* identifier);
    void LowerThis(Node* node);
    void LowerVarDeclaration(Node* node);
    std::string FinalName(const Node* identifier) const;
    Frame* ThisFrame(const Node* node, bool& captured);
    std::string ThisText(const Node* node);
    void EnterFrame(Frame& frame, Node* node, uint32_t bodyStart);
    void LeaveFrame(Frame& frame);
    // A name of the innermost frame that no statement being lowered uses, declared by
    // the frame unless the caller declares it where it is assigned.
    std::string Temp(std::string_view base, bool declare = true);
    static uint32_t AfterDirectives(const NodeList& statements, uint32_t start);

    // ---- functions (LowerFunctions.cpp)
    void LowerFunction(Node* function);
    void LowerArrowHead(Node* arrow, const std::string& name);
    void LowerParameters(Node* function, uint32_t at);
    void OpenGenerator(Node* function);
    std::string NameSelf(Node* function, std::string& name, std::string& open, std::string& close);
    std::string DisplayName(const Node* function, const std::string& name);
    void MakeGeneratorFunctions(const NodeList& statements, uint32_t start);
    void LowerYield(Node* node);
    bool IsDerivedConstructor(const Node* function) const;

    // ---- classes (LowerClasses.cpp)
    void LowerClass(Node* node);
    void LowerClassMember(Node* member, const std::string& name);
    void LowerSuperCall(Node* call);
    void LowerSuperMember(Node* member);
    void LowerSuperAssignment(Node* member, const std::string& target);
    std::string SuperTarget(const Node* superNode, bool& inConstructor);
    static const Node* SuperFunction(const Node* superNode);
    std::string ClassName(const Node* node, std::string& runtimeName);
    std::string NewCheck(const Node* classNode) const;

    // ---- object literals (LowerObjects.cpp)
    void LowerObjectLiteral(Node* object);
    void LowerProperty(Node* property);
    static bool NeedsPlainKey(const Node* property);  // "key: value" where the engine misreads the key
    static bool IsPrototypeSetter(const Node* property);
    void LowerSplitAccessor(Node* object, size_t i);
    bool IsMethodAsFunction(const Node* function) const;
    bool IsSplitAccessor(const Node* property) const;  // defined by the runtime's literal
    bool WritesHead(const Node* function) const;

    // ---- names of anonymous functions and classes (LowerNames.cpp)
    static bool IsAnonymousDefinition(const Node* node);
    static bool IsProtoKey(const Node* key);
    const Node* NamingSite(const Node* node) const;
    static const Node* SiteIdentifier(const Node* site);
    std::string SiteNameValue(const Node* site) const;
    void KeepComputedKey(Node* property);
    bool Mentions(const Node* node, std::string_view name);
    const std::vector<Node*>& ReferencesByStart();
    std::string OwnName(const Node* node, std::string& runtimeName);
    std::string NameFunction(Node* function);

    // ---- loops (LowerLoops.cpp)
    // How the body of a wrapped loop was left, for the code after its call.
    struct LoopExits {
        std::string result;  // the variable holding what the body's function returned
        bool breaks = false;
        bool returns = false;
        std::vector<std::pair<char, std::string>> outer;  // 'b'reak or 'c'ontinue, and a label
    };
    void LowerLoop(Node* loop);
    static bool HasPatternHead(const Node* loop);
    void LowerForOfOrPatternIn(Node* loop);
    std::string BindText(Node* loop, const std::string& value, uint32_t at);
    void BindPattern(Node* pattern, const std::string& value, uint32_t at, const std::string& keyword, bool declare);
    void WrapLoopBody(Node* loop, const std::function<void(uint32_t)>& bindInside);
    void LowerJump(Node* jump);
    void LowerReturnInLoopBody(Node* node, Node* loop);
    std::string JumpText(Node* from, char kind, std::string_view label, Node* target);
    Node* WrappedLoopAround(const Node* node) const;
    Node* JumpTarget(const Node* jump) const;
    Node* LabelTarget(const Node* from, std::string_view label) const;
    std::vector<std::string> HeadNames(const Node* loop) const;
    bool AssignsHead(const Node* node, const Node* loop) const;

    // ---- expressions (LowerExpressions.cpp)
    void LowerTemplate(Node* node);
    void LowerTaggedTemplate(Node* node);
    void LowerLiteral(Node* node);
    void LowerCall(Node* call);
    void LowerNew(Node* node);
    void LowerArrayLiteral(Node* node);
    void LowerSpreadItems(const NodeList& items);
    void LowerConstAssignment(Node* node, Node* target);
    bool HasSpread(const NodeList& items) const;
    std::string SimpleText(Node* node);
    uint32_t FindComma(uint32_t from, uint32_t to) const;
    uint32_t FindCommaOrNone(uint32_t from, uint32_t to) const;  // kNoPos when there is none

    // ---- destructuring (LowerPatterns.cpp)
    // What taking a pattern apart writes.
    struct PatternParts {
        Fragments fragments;                // "name = value" items
        std::vector<std::string> names;     // the names they assign
        std::vector<std::string> cursors;   // the cursors of its array patterns, the outer first
    };
    void DecideGuards();
    void DecideAssignmentGuard(Node* assign);
    void WalkGuarded(Node* statement);
    void LowerPatternDeclarator(Node* declarator, bool declare);
    void LowerPatternAssignment(Node* assign);
    void LowerPatternParameter(Node* parameter, uint32_t at, bool informal);
    void LowerCatchPattern(Node* clause);
    void Destructure(Node* target, const std::string& value, PatternParts& out, bool first);
    void GuardStatementParts(Node* pattern, PatternParts& parts, size_t from);
    std::string AbandonText(const std::vector<std::string>& cursors);
    void KeepCursors(Node* pattern, const PatternParts& parts);
    void ClearPattern(Node* pattern);
    static bool IsPattern(const Node* node);

    std::string_view source_;  // not owned: the caller's, for the lowering's life
    // Where the scope analysis and the decisions keep their many small containers (a
    // long script makes hundreds of thousands): freed all at once with the lowerer.
    std::pmr::monotonic_buffer_resource arena_;
    std::optional<Parser> parser_;  // owns the tree
    Node* program_ = nullptr;
    std::unique_ptr<Scopes> scopes_;
    TextEdits edits_;
    std::pmr::unordered_set<std::string> madeNames_{&arena_};  // the names FreshName made
    std::pmr::unordered_map<std::string, int> nextSuffix_{&arena_};  // by base: the suffix FreshName tried last
    std::pmr::unordered_set<const Node*> wrappedLoops_{&arena_};  // loops whose body runs as a function per iteration
    std::pmr::unordered_map<const Binding*, std::string> renames_{&arena_};
    std::pmr::unordered_map<const Node*, std::string> referenceNames_{&arena_};  // names of references that differ from their binding's
    std::pmr::unordered_set<const Node*> shadowedGenerators_{&arena_};  // generator declarations that declare their own name inside
    // Object literals with methods that use super (their home object), and those methods.
    std::pmr::unordered_set<const Node*> homedLiterals_{&arena_};
    std::pmr::unordered_set<const Node*> homedMethods_{&arena_};
    // The names through which generator functions and the methods of homedMethods_ reach
    // themselves from inside.
    std::pmr::unordered_map<const Node*, std::string> selfNames_{&arena_};
    std::pmr::unordered_set<const Node*> loopFunctions_{&arena_};  // declarations in wrapped loop bodies that assign the outer name
    std::pmr::unordered_map<const Node*, LoopExits> loopExits_{&arena_};
    std::pmr::unordered_map<const Node*, std::string> classNames_{&arena_};  // the name each class's constructor has
    std::pmr::unordered_map<const Node*, std::string> keyTemps_{&arena_};    // computed keys kept for a function's name
    const std::vector<Node*>* referencesByStart_ = nullptr;  // made on demand
    std::vector<Node*> sortedReferences_;  // the references by start, when the analysis lists them otherwise
    // Array patterns whose iterator must be closed when the script's code in them (a
    // default value, a target, a nested pattern) fails: statements that run in a try
    // for that, the cursors of the one being walked, assignments that run in a function
    // of their own (no statement of theirs can hold a try), and the patterns (whole, as
    // they stand in a declaration or assignment) whose cursors go to their statement's try.
    // Patterns of parameters, catch clauses and loop heads get a try where they are taken
    // apart.
    std::pmr::unordered_set<const Node*> guardedStatements_{&arena_};
    std::vector<std::string>* guardCursors_ = nullptr;
    std::pmr::unordered_set<const Node*> guardedAssignments_{&arena_};
    std::pmr::unordered_set<const Node*> guardedPatterns_{&arena_};
    Frame* frame_ = nullptr;
    std::string runtime_;        // kRuntimeName
    std::string thisName_;       // the name that keeps an outer 'this'
    std::string argumentsName_;  // ... and 'arguments'
    std::string superName_;      // the parameter naming a class's parent
    std::string abandonedName_;  // the error of the catches that abandon iterators; made on demand
};

}  // namespace engine::es2015
