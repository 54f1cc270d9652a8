// New-script names and the editor's path form.
#include "editor/ScriptPath.h"

#include <algorithm>

#include "base/PathParts.h"

namespace editor {

bool IsNewScriptPath(const std::wstring& path) {
    const std::wstring name = base::GetFileBaseName(path);
    const std::wstring_view reserved(kNewScriptBaseName);
    // Only ASCII capitals in the file name are lowered, so the reserved name must be all lower
    // case. For example, NewEmptyScript matches, while a longer or shorter name fails the length
    // check of the four-iterator equal.
    return std::equal(name.begin(), name.end(), reserved.begin(), reserved.end(), [](wchar_t a, wchar_t b) {
        return (a >= L'A' && a <= L'Z' ? static_cast<wchar_t>(a - L'A' + L'a') : a) == b;
    });
}

std::wstring WithForwardSlashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}

std::wstring WithBackslashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

}  // namespace editor
