// The layout's resource elements ("Image", "Font", "Default") and the "Window" root's
// attributes, handed to the paint manager before any control is built.
#include <cwchar>
#include <string_view>

#include "toolkit/builder/UIDlgBuilderLevel.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Font face names are cut to 31 characters.
constexpr size_t kMaxFontNameLength = 31;
// Used only when "size" is absent; a present size goes to ParseInt as written.
constexpr int kDefaultFontSize = 12;

// Absent attributes take the fallback, so callers never pass null on to the parsers.
const wchar_t* AttributeOr(CMarkupNode node, const wchar_t* name, const wchar_t* fallback) {
    const wchar_t* value = node.GetAttributeValue(name);
    return value != nullptr ? value : fallback;
}

// An absent flag parses the empty string.
bool Flag(CMarkupNode node, const wchar_t* name) { return ParseBool(AttributeOr(node, name, L"")); }

void AddImage(CMarkupNode node, CPaintManagerUI& manager) {
    const wchar_t* name = node.GetAttributeValue(L"name");
    if (name == nullptr || *name == 0) return;
    const wchar_t* type = node.GetAttributeValue(L"restype");
    // With "restype", the name must start with a digit: "102" is loaded, while "logo.png" is
    // skipped.
    if (type != nullptr && (*name < L'0' || *name > L'9')) return;  // a resource is named by its number
    // A missing "mask" parses as the empty string.
    const uint32_t mask = ParseColour(AttributeOr(node, L"mask", L""));
    manager.GetImageEx(name, type, mask);  // loads and adds it unless the name is there already
}

// Fonts are numbered from 0 in the order the layouts add them.
int NextFontId(CPaintManagerUI& manager) {
    // Scans from 0 to the first free number: with fonts 0, 1 and 2 the result is 3.
    int id = 0;
    while (manager.GetFontInfo(id) != nullptr) ++id;
    return id;
}

void AddFont(CMarkupNode node, CPaintManagerUI& manager) {
    const wchar_t* faceAttribute = node.GetAttributeValue(L"name");
    if (faceAttribute == nullptr || *faceAttribute == 0) return;
    const CDuiString face(std::wstring_view(faceAttribute).substr(0, kMaxFontNameLength));
    const wchar_t* sizeText = node.GetAttributeValue(L"size");
    const int size = sizeText != nullptr ? ParseInt(sizeText) : kDefaultFontSize;
    const bool bold = Flag(node, L"bold");
    const bool underline = Flag(node, L"underline");
    const bool italic = Flag(node, L"italic");
    manager.AddFont(NextFontId(manager), face.c_str(), size, bold, underline, italic);
    // The default font takes exactly the face, size and style just added.
    if (Flag(node, L"default")) manager.SetDefaultFont(face.c_str(), size, bold, underline, italic);
}

void AddDefault(CMarkupNode node, CPaintManagerUI& manager) {
    const wchar_t* name = node.GetAttributeValue(L"name");
    const wchar_t* value = node.GetAttributeValue(L"value");
    // Both attributes are required, though an empty value still passes this check.
    if (name == nullptr || value == nullptr) return;
    const wchar_t* existing = manager.GetDefaultAttributeList(name);
    if (existing != nullptr && *existing != 0) return;  // the first "Default" for a name counts
    manager.AddDefaultAttributeList(name, value);
}

void ApplyWindowAttributes(CMarkupNode root, CPaintManagerUI& manager) {
    // Window attributes are applied only to a "Window" root, and only when the manager has a paint
    // window.
    if (std::wcscmp(root.GetName(), L"Window") != 0 || manager.GetPaintWindow() == nullptr) return;
    for (int i = 0; i < root.GetAttributeCount(); ++i) {
        manager.SetWindowAttribute(root.GetAttributeName(i), root.GetAttributeValue(i));
    }
}

}  // namespace

void ApplyLayoutResources(CMarkupNode root, CPaintManagerUI& manager) {
    // Children are visited in document order, so fonts are numbered in the order they appear.
    for (CMarkupNode node = root.GetChild(); node.IsValid(); node = node.GetSibling()) {
        const std::wstring_view name = node.GetName();
        if (name == L"Image") AddImage(node, manager);
        if (name == L"Font") AddFont(node, manager);
        if (name == L"Default") AddDefault(node, manager);
    }
    // The window attributes come after the images, fonts and "Default" lists are added.
    ApplyWindowAttributes(root, manager);
}

}  // namespace DuiLib
