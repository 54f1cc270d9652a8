// The layout reader's parser: the XML subset layouts are written in, in one pass without
// recursion and without allocating per character.
#include "toolkit/builder/MarkupParser.h"

#include <algorithm>
#include <string_view>

#include "toolkit/core/ValueSyntax.h"

namespace DuiLib::markup {

void Tree::Clear() {
    text.clear();
    elements.clear();
    attributes.clear();
}

namespace {

// Letters, digits, "_" and ":". Characters outside ASCII count as letters, so names in
// other scripts reach the builder callback instead of failing the whole document.
bool IsNameChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
           c == L':' || c >= 0x80;
}

struct Reference {
    std::wstring_view text;  // between "&" and ";" inclusive of ";"
    wchar_t character;
};

constexpr Reference kReferences[] = {
    {L"amp;", L'&'}, {L"lt;", L'<'}, {L"gt;", L'>'}, {L"quot;", L'"'}, {L"apos;", L'\''},
};

// Decodes the five references of text[from, to) in place; returns the decoded length.
size_t DecodeReferences(std::wstring& text, size_t from, size_t to) {
    size_t first = std::wstring_view(text).substr(from, to - from).find(L'&');
    if (first == std::wstring_view::npos) return to - from;
    size_t read = from + first;
    size_t write = read;
    while (read < to) {
        wchar_t c = text[read++];
        if (c == L'&') {
            std::wstring_view rest(text.data() + read, to - read);
            for (const Reference& ref : kReferences) {
                if (rest.substr(0, ref.text.size()) == ref.text) {
                    c = ref.character;
                    read += ref.text.size();
                    break;
                }
            }
        }
        text[write++] = c;
    }
    return write - from;
}

class Parser {
public:
    explicit Parser(Tree& tree) : tree_(tree), text_(tree.text), end_(tree.text.size()) {}

    bool Run(ParseError& error);

private:
    bool AtEnd() const { return pos_ >= end_; }
    bool At(wchar_t c) const { return pos_ < end_ && text_[pos_] == c; }
    void SkipBlanks() {
        while (pos_ < end_ && IsLayoutBlank(text_[pos_])) ++pos_;
    }
    size_t SkipName() {
        size_t start = pos_;
        while (pos_ < end_ && IsNameChar(text_[pos_])) ++pos_;
        return pos_ - start;
    }
    bool Fail(const wchar_t* message, size_t offset) {
        error_.message = message;
        error_.offset = offset;
        return false;
    }

    bool ParseMarkup();
    void SkipPast(std::wstring_view terminator);
    bool ParseStartTag();
    bool ParseAttribute(Element& element);
    bool ParseEndTag();
    int AddElement(size_t name, size_t nameLength);
    void FinishStrings();

    Tree& tree_;
    std::wstring& text_;
    size_t end_;
    size_t pos_ = 0;
    int open_ = -1;          // innermost element whose end tag is still to come
    int lastTopLevel_ = -1;  // last element of the top level, to link the next one
    ParseError error_;
};

bool Parser::Run(ParseError& error) {
    tree_.elements.clear();
    tree_.attributes.clear();
    bool ok = true;
    while (ok) {
        if (open_ < 0) {
            SkipBlanks();
            if (AtEnd()) break;
            if (!At(L'<')) ok = Fail(kExpectedStartTag, pos_);
        } else {
            // Text content: read and ignored.
            pos_ = std::min(text_.find(L'<', pos_), end_);
            if (AtEnd()) ok = Fail(kExpectedEndTagStart, pos_);
        }
        if (ok) ok = ParseMarkup();
    }
    if (ok && tree_.elements.empty()) ok = Fail(kExpectedStartTag, pos_);
    if (!ok) {
        error = error_;
        return false;
    }
    FinishStrings();
    return true;
}

// At "<": a comment or declaration, an end tag or a start tag.
bool Parser::ParseMarkup() {
    ++pos_;
    SkipBlanks();
    if (At(L'!')) {
        SkipPast(L"->");
        return true;
    }
    if (At(L'?')) {
        SkipPast(L"?>");
        return true;
    }
    if (At(L'/')) return ParseEndTag();
    return ParseStartTag();
}

// Skips to just after the next `terminator`, or to the end of the text when there is none.
void Parser::SkipPast(std::wstring_view terminator) {
    size_t found = std::wstring_view(text_).find(terminator, pos_ + 1);
    pos_ = found == std::wstring_view::npos ? end_ : found + terminator.size();
}

bool Parser::ParseStartTag() {
    size_t name = pos_;
    size_t nameLength = SkipName();
    if (AtEnd()) return Fail(kErrorParsingElementName, pos_);
    int index = AddElement(name, nameLength);
    for (;;) {
        SkipBlanks();
        if (AtEnd() || At(L'>') || At(L'/')) break;
        if (!ParseAttribute(tree_.elements[index])) return false;
    }
    if (At(L'>')) {
        ++pos_;
        open_ = index;
        return true;
    }
    if (At(L'/') && pos_ + 1 < end_ && text_[pos_ + 1] == L'>') {
        pos_ += 2;
        return true;
    }
    return Fail(kExpectedStartTagClosing, pos_);
}

// name = "value"; kept only while the element has fewer than kMaxAttributes.
bool Parser::ParseAttribute(Element& element) {
    size_t name = pos_;
    size_t nameLength = SkipName();
    SkipBlanks();
    if (!At(L'=')) return Fail(kErrorParsingAttributes, pos_);
    ++pos_;
    SkipBlanks();
    if (!At(L'"')) return Fail(kExpectedAttributeValue, pos_);
    size_t value = ++pos_;
    size_t close = text_.find(L'"', value);
    if (close == std::wstring::npos) return Fail(kErrorParsingAttributeString, end_);
    pos_ = close + 1;
    if (element.attributeCount < kMaxAttributes) {
        tree_.attributes.push_back({name, nameLength, value, close - value});
        ++element.attributeCount;
    }
    return true;
}

// At "/" after "<": the name must repeat the open element's and be closed by ">".
bool Parser::ParseEndTag() {
    size_t name = ++pos_;
    size_t nameLength = SkipName();
    if (open_ < 0) return Fail(kUnmatchedClosingTag, name);
    const Element& element = tree_.elements[open_];
    if (nameLength != element.nameLength || text_.compare(name, nameLength, text_, element.name, nameLength) != 0) {
        return Fail(kUnmatchedClosingTag, name);
    }
    SkipBlanks();
    if (!At(L'>')) return Fail(kUnmatchedClosingTag, pos_);
    ++pos_;
    open_ = element.parent;
    return true;
}

int Parser::AddElement(size_t name, size_t nameLength) {
    int index = static_cast<int>(tree_.elements.size());
    Element element;
    element.name = name;
    element.nameLength = nameLength;
    element.parent = open_;
    element.firstAttribute = static_cast<int>(tree_.attributes.size());
    tree_.elements.push_back(element);
    int& previous = open_ < 0 ? lastTopLevel_ : tree_.elements[open_].lastChild;
    if (previous >= 0) {
        tree_.elements[previous].nextSibling = index;
    } else if (open_ >= 0) {
        tree_.elements[open_].firstChild = index;
    }
    previous = index;
    return index;
}

// Decodes the values and zero-terminates names and values, only once the whole text has
// parsed: a failed parse leaves the text as it was, so error positions count its characters.
// Every name is followed by a character the parse has consumed (a blank, "=", ">" or "/"),
// and every decoded value ends at or before its closing quote, so a zero can go there
// without touching another string.
void Parser::FinishStrings() {
    for (const Element& element : tree_.elements) text_[element.name + element.nameLength] = L'\0';
    for (Attribute& attribute : tree_.attributes) {
        attribute.valueLength = DecodeReferences(text_, attribute.value, attribute.value + attribute.valueLength);
        text_[attribute.name + attribute.nameLength] = L'\0';
        text_[attribute.value + attribute.valueLength] = L'\0';
    }
}

}  // namespace

bool Parse(Tree& tree, ParseError& error) { return Parser(tree).Run(error); }

}  // namespace DuiLib::markup
