// Entry-name checks for unpacking.
#include "publish/PackageNames.h"

namespace publish {
namespace {

bool IsSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// An empty segment also counts, because nothing in it differs from dots and spaces, so "a//b" is
// refused.
bool IsDotsAndSpaces(std::wstring_view segment) {
    return segment.find_first_not_of(L". ") == std::wstring_view::npos;
}

}  // namespace

EntryPath SplitEntryName(std::wstring_view name) {
    EntryPath path;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!IsSeparator(name[i])) continue;
        // Each separator closes one segment, so "Package/img/" gives folders "Package" and "img"
        // and an empty file name.
        path.folders.emplace_back(name.substr(start, i - start));
        start = i + 1;
    }
    path.fileName = std::wstring(name.substr(start));
    return path;
}

bool IsSafeEntryName(std::wstring_view name) {
    // A leading separator would root the path.
    if (name.empty() || IsSeparator(name.front())) return false;
    if (name.find(L':') != std::wstring_view::npos || name.find(L'\0') != std::wstring_view::npos) return false;
    const EntryPath path = SplitEntryName(name);
    for (const std::wstring& folder : path.folders) {
        if (IsDotsAndSpaces(folder)) return false;
    }
    // An empty file name is a folder entry, while a name of only dots and spaces, such as "..", is
    // refused.
    return path.fileName.empty() || !IsDotsAndSpaces(path.fileName);
}

}  // namespace publish
