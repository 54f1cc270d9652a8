// Test helpers for the layout reader: a compact dump of a parsed tree and line-end variants.
#pragma once
#include <string>

#include "toolkit/builder/Markup.h"

namespace markup_test {

// Element as Name{attr=value;attr=value}[child,child]; siblings joined by ",".
inline std::wstring Dump(DuiLib::CMarkupNode node) {
    std::wstring out;
    for (; node.IsValid(); node = node.GetSibling()) {
        if (!out.empty()) out += L',';
        out += node.GetName();
        if (node.HasAttributes()) {
            out += L'{';
            for (int i = 0; i < node.GetAttributeCount(); ++i) {
                if (i > 0) out += L';';
                out += node.GetAttributeName(i);
                out += L'=';
                out += node.GetAttributeValue(i);
            }
            out += L'}';
        }
        if (node.HasChildren()) out += L'[' + Dump(node.GetChild()) + L']';
    }
    return out;
}

// The same text with every "\n" written as "\r\n".
inline std::wstring WithCrLf(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

}  // namespace markup_test
