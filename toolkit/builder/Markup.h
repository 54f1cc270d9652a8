// The layout document: reads the XML subset layouts are written in and hands out its
// elements and attributes. Portable: no Windows headers.
//
// Syntax read: whitespace (codes up to 32) between elements, after "<", around attributes
// and before the ">" of an end tag; elements "<name attrs>...</name>" and "<name attrs/>";
// names of letters, digits, "_", ":" (and characters outside ASCII), compared with letter
// case; attribute values always in double quotes, with the references &amp; &lt; &gt;
// &quot; &apos; decoded (any other "&" stays); "<!" ... "->" and "<?" ... "?>" skipped
// wherever an element may start; text content skipped. Up to 64 attributes per element are
// kept, later ones are not seen. Several top-level elements may follow each other; the first
// is the root. A document without any element does not load ("Expected start tag").
//
// Threads: a document and its nodes are used by one thread at a time; documents share nothing.
#pragma once
#include <cstddef>
#include <string_view>

#include "toolkit/UIString.h"
#include "toolkit/builder/MarkupParser.h"

namespace DuiLib {

class CMarkup;

// Encodings of CMarkup::LoadFromMem. Layouts are UTF-8.
enum MarkupEncoding { kMarkupEncodingUtf8 = 0 };

// Where a parse stopped: offset in UTF-16 units from the start of the text (after a UTF-8
// byte-order mark), line and column counted from 1. "\r\n" and "\n" both end a line, so a
// position reads the same in either line-end style. All zero when no parse failed.
struct MarkupPosition {
    size_t offset = 0;
    int line = 0;
    int column = 0;
};

// A handle to one element of a CMarkup. Copy it freely; it is valid while its document is
// neither reloaded nor destroyed (a stale handle reads as invalid or as another element,
// never out of bounds). A default-constructed node is invalid. On an invalid node the
// navigation functions give invalid nodes, GetName gives "" and the counts give 0.
class CMarkupNode {
public:
    CMarkupNode() = default;

    bool IsValid() const;
    CMarkupNode GetParent() const;
    CMarkupNode GetSibling() const;  // next element of the same parent (or of the top level)
    CMarkupNode GetChild() const;    // first child element
    CMarkupNode GetChild(const wchar_t* name) const;  // first child element with that name
    bool HasSiblings() const;
    bool HasChildren() const;

    const wchar_t* GetName() const;

    // Attributes in document order, duplicates included. Out-of-range indexes and absent
    // names give null. The texts live as long as the document's current load.
    bool HasAttributes() const;
    bool HasAttribute(const wchar_t* name) const;
    int GetAttributeCount() const;
    const wchar_t* GetAttributeName(int index) const;
    const wchar_t* GetAttributeValue(int index) const;
    const wchar_t* GetAttributeValue(const wchar_t* name) const;  // the first one of that name

private:
    friend class CMarkup;
    CMarkupNode(const CMarkup* document, int element) : document_(document), element_(element) {}
    const markup::Element* ElementData() const;
    const markup::Attribute* AttributeData(int index) const;

    const CMarkup* document_ = nullptr;  // not owned
    int element_ = -1;
};

class CMarkup {
public:
    CMarkup() = default;
    CMarkup(const CMarkup&) = delete;  // nodes point at their document
    CMarkup& operator=(const CMarkup&) = delete;

    // Parses a zero-terminated text (null counts as empty). Returns false and records the
    // error when it is no well-formed layout document; the document is then empty.
    bool Load(const wchar_t* text);

    // Parses `size` bytes of the given encoding (only kMarkupEncodingUtf8). Three leading
    // bytes EF BB BF are skipped when the data is longer than 2 bytes; invalid UTF-8 becomes
    // U+FFFD; the text ends at its first zero character. Otherwise as Load.
    bool LoadFromMem(const void* data, size_t size, int encoding = kMarkupEncodingUtf8);

    // Empties the document and forgets the last error.
    void Release();

    // Empties the document and records a failure that happened before parsing, for loaders
    // that read the bytes ("Error opening file" with the path as location, for example).
    void SetLastError(std::wstring_view message, std::wstring_view location);

    bool IsValid() const { return !tree_.elements.empty(); }
    // UTF-16 units of the document's text.
    size_t GetTextLength() const { return tree_.text.size(); }
    CMarkupNode GetRoot() const;

    // The last failure: for a parse error one of the parser's fixed texts ("Expected start
    // tag" ...) with the location "line L, column C"; for a loader failure what the loader
    // gave. Empty when the last load succeeded.
    const CDuiString& GetLastErrorMessage() const { return errorMessage_; }
    const CDuiString& GetLastErrorLocation() const { return errorLocation_; }
    const MarkupPosition& GetLastErrorPosition() const { return errorPosition_; }

private:
    friend class CMarkupNode;
    bool ParseText();
    void RecordParseError(const markup::ParseError& error);

    markup::Tree tree_;
    CDuiString errorMessage_;
    CDuiString errorLocation_;
    MarkupPosition errorPosition_;
};

}  // namespace DuiLib
