// The layout document and its element handles over the parser's tree.
#include "toolkit/builder/Markup.h"

#include <cwchar>
#include <string>

#include "base/Utf.h"

namespace DuiLib {

namespace {

// Reported by LoadFromMem with the rejected encoding number as the error location.
constexpr wchar_t kUnsupportedEncoding[] = L"Unsupported encoding";

MarkupPosition PositionOf(std::wstring_view text, size_t offset) {
    MarkupPosition position;
    position.offset = offset;
    position.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == L'\n') {
            ++position.line;
            lineStart = i + 1;
        }
    }
    position.column = static_cast<int>(offset - lineStart) + 1;
    return position;
}

}  // namespace

// ---- CMarkup ----

bool CMarkup::Load(const wchar_t* text) {
    // Drops the previous tree and error first, so handles from the previous load read as invalid
    // or as another element.
    Release();
    tree_.text.assign(text != nullptr ? text : L"");
    return ParseText();
}

bool CMarkup::LoadFromMem(const void* data, size_t size, int encoding) {
    Release();
    if (encoding != kMarkupEncodingUtf8) {
        SetLastError(kUnsupportedEncoding, std::to_wstring(encoding));
        return false;
    }
    // A null pointer counts as empty whatever `size` says.
    std::string_view bytes(static_cast<const char*>(data), data != nullptr ? size : 0);
    // The size check guarantees that substr(0, 3) has three bytes to compare against the
    // byte-order mark.
    if (bytes.size() > 2 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    tree_.text = base::Utf8ToWString(bytes);
    return ParseText();
}

void CMarkup::Release() {
    tree_.Clear();
    errorMessage_.Empty();
    errorLocation_.Empty();
    errorPosition_ = MarkupPosition();
}

void CMarkup::SetLastError(std::wstring_view message, std::wstring_view location) {
    // Release runs first, so after a loader failure the error position stays all zero; only the
    // message and location are set.
    Release();
    errorMessage_.assign(message);
    errorLocation_.assign(location);
}

// Element 0 is the first element the parser added, which is the first top-level element; an empty
// document gives index -1.
CMarkupNode CMarkup::GetRoot() const { return CMarkupNode(this, IsValid() ? 0 : -1); }

bool CMarkup::ParseText() {
    markup::ParseError error;
    if (markup::Parse(tree_, error)) return true;
    // The error is recorded before the tree is cleared, because PositionOf needs the text. A
    // failed parse leaves that text unmodified, so the line and column count its original
    // characters.
    RecordParseError(error);
    tree_.Clear();
    return false;
}

void CMarkup::RecordParseError(const markup::ParseError& error) {
    errorMessage_.assign(error.message);
    errorPosition_ = PositionOf(tree_.text, error.offset);
    errorLocation_ = L"line " + std::to_wstring(errorPosition_.line) + L", column " +
                     std::to_wstring(errorPosition_.column);
}

// ---- CMarkupNode ----

const markup::Element* CMarkupNode::ElementData() const {
    if (document_ == nullptr || element_ < 0) return nullptr;
    const auto& elements = document_->tree_.elements;
    // The index is checked against the current element count, so a stale handle never reads past
    // the vector.
    return static_cast<size_t>(element_) < elements.size() ? &elements[element_] : nullptr;
}

const markup::Attribute* CMarkupNode::AttributeData(int index) const {
    const markup::Element* element = ElementData();
    // An element's attributes are stored contiguously from firstAttribute, since the parser pushes
    // them before it adds the next element.
    if (element == nullptr || index < 0 || index >= element->attributeCount) return nullptr;
    return &document_->tree_.attributes[element->firstAttribute + index];
}

bool CMarkupNode::IsValid() const { return ElementData() != nullptr; }

CMarkupNode CMarkupNode::GetParent() const {
    const markup::Element* element = ElementData();
    // A top-level element's parent is -1, so its parent reads as an invalid node.
    return CMarkupNode(document_, element != nullptr ? element->parent : -1);
}

CMarkupNode CMarkupNode::GetSibling() const {
    const markup::Element* element = ElementData();
    return CMarkupNode(document_, element != nullptr ? element->nextSibling : -1);
}

CMarkupNode CMarkupNode::GetChild() const {
    const markup::Element* element = ElementData();
    return CMarkupNode(document_, element != nullptr ? element->firstChild : -1);
}

CMarkupNode CMarkupNode::GetChild(const wchar_t* name) const {
    if (name == nullptr) return CMarkupNode();
    CMarkupNode child = GetChild();
    while (child.IsValid() && std::wcscmp(child.GetName(), name) != 0) child = child.GetSibling();
    return child;
}

bool CMarkupNode::HasSiblings() const { return GetSibling().IsValid(); }

bool CMarkupNode::HasChildren() const { return GetChild().IsValid(); }

const wchar_t* CMarkupNode::GetName() const {
    const markup::Element* element = ElementData();
    // `name` is an offset into the document's text.
    return element != nullptr ? document_->tree_.text.c_str() + element->name : L"";
}

bool CMarkupNode::HasAttributes() const { return GetAttributeCount() > 0; }

bool CMarkupNode::HasAttribute(const wchar_t* name) const { return GetAttributeValue(name) != nullptr; }

int CMarkupNode::GetAttributeCount() const {
    const markup::Element* element = ElementData();
    return element != nullptr ? element->attributeCount : 0;
}

const wchar_t* CMarkupNode::GetAttributeName(int index) const {
    const markup::Attribute* attribute = AttributeData(index);
    return attribute != nullptr ? document_->tree_.text.c_str() + attribute->name : nullptr;
}

const wchar_t* CMarkupNode::GetAttributeValue(int index) const {
    const markup::Attribute* attribute = AttributeData(index);
    return attribute != nullptr ? document_->tree_.text.c_str() + attribute->value : nullptr;
}

const wchar_t* CMarkupNode::GetAttributeValue(const wchar_t* name) const {
    if (name == nullptr) return nullptr;
    for (int i = 0, count = GetAttributeCount(); i < count; ++i) {
        // The first match returns, so later duplicates of a name are never seen through this
        // lookup.
        if (std::wcscmp(GetAttributeName(i), name) == 0) return GetAttributeValue(i);
    }
    return nullptr;
}

}  // namespace DuiLib
