// The syntax tree the ES2015 lowering parses into. Nodes keep byte offsets into the
// source, because the lowering edits the source text instead of printing the tree:
// everything it does not rewrite stays exactly where it was. Portable.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::es2015 {

constexpr uint32_t kNoPos = UINT32_MAX;

// The role of a node's fields per kind (a, b, c, d, list, text, pos1..pos3):
enum class Kind : uint8_t {
    Program,              // list: statements
    Block,                // list: statements; start/end: the braces
    Empty,                //
    ExpressionStatement,  // a: expression
    VarDeclaration,       // text: "var", "let" or "const"; list: VarDeclarators
    VarDeclarator,        // a: target (Identifier or pattern); b: initialiser or null
    FunctionDeclaration,  // functions: a: name or null; list: parameters; b: body (Block, or the
    FunctionExpression,   //   expression of an arrow with ExpressionBody); pos1: '*' of a generator;
    Arrow,                //   pos2: '(' before the parameters (an arrow's single bare parameter: its
                          //   start); pos3: '=>' of an arrow, ')' after the parameters otherwise
    ClassDeclaration,     // classes: a: name or null; b: superclass or null; list: MethodDefinitions;
    ClassExpression,      //   pos1: '{' of the body; pos2: 'extends'
    MethodDefinition,     // a: key; b: FunctionExpression; text: "method", "get", "set" or
                          //   "constructor"; flags Static, Computed; pos1: '[' and pos2: ']' of a
                          //   computed key
    If,                   // a: test; b: consequent; c: alternate or null
    For,                  // a: init or null; b: test or null; c: update or null; d: body;
                          //   pos1: '('; pos2: ')'
    ForIn,                // a: left (VarDeclaration or target); b: right; d: body; pos1: '(';
    ForOf,                //   pos2: ')'; pos3: the keyword "in" or "of"
    While,                // a: test; d: body
    DoWhile,              // d: body; a: test
    Return,               // a: argument or null
    Break,                // a: label or null
    Continue,             // a: label or null
    Throw,                // a: argument
    Try,                  // a: block; b: CatchClause or null; c: finaliser or null
    CatchClause,          // a: parameter; b: body
    Switch,               // a: discriminant; list: SwitchCases
    SwitchCase,           // a: test, null for default; list: statements
    Labeled,              // a: label (Identifier); b: statement
    With,                 // a: object; b: body
    Debugger,             //
    Identifier,           // text: the name
    Literal,              // text: the source text; flags NeedsRewrite for 0o, 0b and \u{...}
    TemplateLiteral,      // list: TemplateElement, expression, TemplateElement, ... TemplateElement
    TemplateElement,      // start/end: the piece with its delimiters; pos1/pos2: its raw text
    TaggedTemplate,       // a: tag; b: TemplateLiteral
    ArrayExpression,      // list: elements (Hole for an elision, Spread)
    ObjectExpression,     // list: Properties
    Property,             // a: key; b: value; flags Computed, Shorthand, Method, Getter, Setter;
                          //   pos1: '[' and pos2: ']' of a computed key
    This,                 //
    Super,                //
    MetaProperty,         // text: "new.target"
    Member,               // a: object; b: property (Identifier after '.'); flag Computed
    Call,                 // a: callee; list: arguments; pos1: '('; pos2: ')'
    New,                  // a: callee; list: arguments; pos1: '(' and pos2: ')' when present
    Spread,               // a: argument
    Unary,                // text: operator; a: argument
    Update,               // text: operator; a: argument; flag Prefix
    Binary,               // text: operator; a: left; b: right (also && and ||)
    Assign,               // text: operator; a: target; b: value
    Conditional,          // a: test; b: consequent; c: alternate
    Sequence,             // list: expressions
    Yield,                // a: argument or null; flag Delegate
    Paren,                // a: the expression in parentheses
    ArrayPattern,         // list: elements (Hole, targets, AssignmentPattern, RestElement)
    ObjectPattern,        // list: Properties whose values are targets
    AssignmentPattern,    // a: target; b: default value
    RestElement,          // a: target
    Hole,                 // an elision in an array literal or pattern
};

enum NodeFlag : uint32_t {
    kGenerator = 1u << 0,
    kExpressionBody = 1u << 1,  // an arrow whose body is an expression
    kStatic = 1u << 2,
    kComputed = 1u << 3,
    kShorthand = 1u << 4,
    kMethod = 1u << 5,
    kGetter = 1u << 6,
    kSetter = 1u << 7,
    kPrefix = 1u << 8,
    kDelegate = 1u << 9,
    kNeedsRewrite = 1u << 10,
    kString = 1u << 11,  // a string literal (directive prologues are made of these)
};

struct Node;

// The children a node keeps in order (statements, arguments, elements ...): a view of
// items in storage that the Ast owns, filled through Ast::Append.
class NodeList {
public:
    Node** begin() { return items_; }
    Node** end() { return items_ + size_; }
    Node* const* begin() const { return items_; }
    Node* const* end() const { return items_ + size_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Node* operator[](size_t index) const { return items_[index]; }
    Node* front() const { return items_[0]; }
    Node* back() const { return items_[size_ - 1]; }

private:
    friend class Ast;
    Node** items_ = nullptr;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

struct Node {
    Kind kind = Kind::Empty;
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t flags = 0;
    std::string_view text;
    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    Node* d = nullptr;
    NodeList list;
    uint32_t pos1 = kNoPos;
    uint32_t pos2 = kNoPos;
    uint32_t pos3 = kNoPos;
    uint32_t nameEntry = kNoPos;  // Identifier: its entry in the scope analysis (Scopes.h), once made
    Node* parent = nullptr;

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
    bool IsFunction() const {
        return kind == Kind::FunctionDeclaration || kind == Kind::FunctionExpression || kind == Kind::Arrow;
    }
    bool IsClass() const { return kind == Kind::ClassDeclaration || kind == Kind::ClassExpression; }
    bool IsLoop() const {
        return kind == Kind::For || kind == Kind::ForIn || kind == Kind::ForOf || kind == Kind::While ||
               kind == Kind::DoWhile;
    }
};

// Owns the nodes of one parse and their lists; pointers stay valid for its life. Nodes
// and list items come in blocks: a long script has millions of nodes and hundreds of
// thousands of lists, and one allocation each cost more than the parse.
class Ast {
public:
    void Append(NodeList& list, Node* item) {
        if (list.size_ == list.capacity_) Grow(list);
        list.items_[list.size_++] = item;
    }
    void Assign(NodeList& list, const std::vector<Node*>& items) {
        for (Node* item : items) Append(list, item);
    }
    Node* Make(Kind kind, uint32_t start) {
        if (used_ == kBlockNodes) {
            blocks_.push_back(std::make_unique<Node[]>(kBlockNodes));
            used_ = 0;
        }
        Node* node = &blocks_.back()[used_++];
        node->kind = kind;
        node->start = start;
        return node;
    }
    Node* root = nullptr;
    std::vector<Node*> arrayPatterns;  // every array pattern, for the lowering's decisions
    std::vector<Node*> supers;         // every 'super', likewise

private:
    // A full list moves to twice the room; what it leaves behind is not reused (at most
    // as much again as the lists hold).
    void Grow(NodeList& list) {
        const uint32_t capacity = list.capacity_ ? list.capacity_ * 2 : 2;
        Node** items = Items(capacity);
        std::copy(list.items_, list.items_ + list.size_, items);
        list.items_ = items;
        list.capacity_ = capacity;
    }
    Node** Items(size_t count) {
        if (count > kBlockItems / 4) {
            itemBlocks_.emplace_back(new Node*[count]);
            return itemBlocks_.back().get();
        }
        if (itemsLeft_ < count) {
            itemBlocks_.emplace_back(new Node*[kBlockItems]);
            nextItems_ = itemBlocks_.back().get();
            itemsLeft_ = kBlockItems;
        }
        Node** items = nextItems_;
        nextItems_ += count;
        itemsLeft_ -= count;
        return items;
    }

    static constexpr size_t kBlockNodes = 256;
    static constexpr size_t kBlockItems = 16384;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    size_t used_ = kBlockNodes;  // in the last block
    std::vector<std::unique_ptr<Node*[]>> itemBlocks_;
    Node** nextItems_ = nullptr;  // the free room of the last full-sized item block
    size_t itemsLeft_ = 0;
};

// Calls visit(child) for each direct child in source order.
template <class Visit>
void ForEachChild(const Node& node, Visit visit) {
    Node* const fields[] = {node.a, node.b, node.c, node.d};
    if (node.kind == Kind::DoWhile) {
        if (node.d) visit(node.d);
        if (node.a) visit(node.a);
        return;
    }
    // Functions and classes: name, then parameters or members, then body.
    if (node.IsFunction() || node.IsClass()) {
        if (node.a) visit(node.a);
        if (node.IsClass() && node.b) visit(node.b);
        for (Node* item : node.list) visit(item);
        if (node.IsFunction() && node.b) visit(node.b);
        return;
    }
    for (Node* field : fields)
        if (field) visit(field);
    for (Node* item : node.list) visit(item);
}

}  // namespace engine::es2015
