// Path splitting and the names built from the parts.
#include "base/PathParts.h"

#include <algorithm>

namespace base {

PathParts SplitPath(std::wstring_view path) {
    PathParts parts;
    // Any character before ':' counts as a drive, so "1:x" gives drive "1:".
    if (path.size() >= 2 && path[1] == L':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    const size_t lastSeparator = path.find_last_of(L"\\/");
    const size_t nameStart = lastSeparator == std::wstring_view::npos ? 0 : lastSeparator + 1;
    parts.dir = path.substr(0, nameStart);
    const std::wstring_view fileName = path.substr(nameStart);
    // The dot is searched only in the file name, so a dot in a folder is never taken; ".ini" gives
    // an empty name and the whole text as extension.
    const size_t dot = fileName.rfind(L'.');
    // With no dot, substr up to npos keeps the whole file name.
    parts.name = fileName.substr(0, dot);
    if (dot != std::wstring_view::npos) parts.ext = fileName.substr(dot);
    return parts;
}

std::wstring GetFileDir(const std::wstring& path) {
    const PathParts parts = SplitPath(path);
    // The parts are views into path, so they are copied into a new string before returning.
    return std::wstring(parts.drive).append(parts.dir);
}

std::wstring GetFileBaseName(const std::wstring& path) {
    return std::wstring(SplitPath(path).name);
}

std::wstring GetIniPathString(const std::wstring& path) {
    const PathParts parts = SplitPath(path);
    // A bare file name gets no folder: "a.js" gives "a.ini".
    return std::wstring(parts.drive).append(parts.dir).append(parts.name).append(L".ini");
}

bool IsExtensionInList(const wchar_t* path, const wchar_t* list) {
    if (!path || !list) return false;
    std::wstring key(SplitPath(path).ext);
    if (key.empty()) return false;
    // Only the path is lowered; the search is case-sensitive, so the list's entries must be
    // written in lower case to match.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; });
    key.push_back(L';');
    return std::wstring_view(list).find(key) != std::wstring_view::npos;
}

}  // namespace base
