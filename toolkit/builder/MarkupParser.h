// The layout reader's parser and the element tree it fills. Internal to CMarkup (Markup.h):
// other code reads documents through CMarkup and CMarkupNode.
// Portable: no Windows headers. A tree belongs to one document; no shared state.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace DuiLib::markup {

// Attributes of one element beyond this many are checked for syntax but not kept.
inline constexpr int kMaxAttributes = 64;

// An element. Offsets point into Tree::text; indexes into Tree::elements (-1: none).
struct Element {
    size_t name = 0;
    size_t nameLength = 0;
    int parent = -1;
    int firstChild = -1;
    int lastChild = -1;  // makes appending a child O(1) while parsing
    int nextSibling = -1;
    int firstAttribute = 0;  // an element's attributes are contiguous in Tree::attributes
    int attributeCount = 0;
};

// An attribute: name and value as offsets into Tree::text (the value decoded once the whole
// text has parsed).
struct Attribute {
    size_t name = 0;
    size_t nameLength = 0;
    size_t value = 0;
    size_t valueLength = 0;
};

// The document. After a successful Parse every name and value is zero-terminated in place,
// so `text.c_str() + offset` is a C string; elements[0], when present, is the first element
// of the document (the root), and top-level elements are linked through nextSibling.
struct Tree {
    std::wstring text;
    std::vector<Element> elements;
    std::vector<Attribute> attributes;

    // Empties the tree, keeping the allocated capacity for the next document.
    void Clear();
};

// Why and where parsing stopped: one of the fixed English texts below and the offset in
// Tree::text (UTF-16 units) of the character where the problem was found.
struct ParseError {
    const wchar_t* message = nullptr;
    size_t offset = 0;
};

inline constexpr wchar_t kExpectedStartTag[] = L"Expected start tag";
inline constexpr wchar_t kErrorParsingElementName[] = L"Error parsing element name";
inline constexpr wchar_t kErrorParsingAttributes[] = L"Error while parsing attributes";
inline constexpr wchar_t kExpectedAttributeValue[] = L"Expected attribute value";
inline constexpr wchar_t kErrorParsingAttributeString[] = L"Error while parsing attribute string";
inline constexpr wchar_t kExpectedStartTagClosing[] = L"Expected start-tag closing";
inline constexpr wchar_t kExpectedEndTagStart[] = L"Expected end-tag start";
inline constexpr wchar_t kUnmatchedClosingTag[] = L"Unmatched closing tag";

// Parses tree.text (everything else of the tree is rebuilt). On success rewrites the text in
// place (decoded references, zero terminators); on failure returns false, fills `error`,
// leaves the text unchanged and the element and attribute lists unspecified (the caller
// clears them). Iterative, so nesting depth costs no stack.
bool Parse(Tree& tree, ParseError& error);

}  // namespace DuiLib::markup
