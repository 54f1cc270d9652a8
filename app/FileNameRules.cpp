// Typed file names and library paths.
#include "app/FileNameRules.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace app {
namespace {

constexpr std::wstring_view kForbiddenCharacters = L"\\/:*?\"<>|";

wchar_t AsciiUpper(wchar_t ch) { return ch >= L'a' && ch <= L'z' ? static_cast<wchar_t>(ch - L'a' + L'A') : ch; }

bool EqualsIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

bool HasForbiddenCharacter(std::wstring_view name) {
    for (const wchar_t ch : name)
        if (ch < L' ' || kForbiddenCharacters.find(ch) != std::wstring_view::npos) return true;
    return false;
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9: Windows opens the device for such a name in any
// folder, whatever extension follows.
bool IsDeviceName(std::wstring_view name) {
    const std::wstring_view stem = name.substr(0, name.find(L'.'));
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL"})
        if (EqualsIgnoringAsciiCase(stem, device)) return true;
    if (stem.size() != 4 || stem[3] < L'1' || stem[3] > L'9') return false;
    return EqualsIgnoringAsciiCase(stem.substr(0, 3), L"COM") || EqualsIgnoringAsciiCase(stem.substr(0, 3), L"LPT");
}

// The parts of a path between separators, "." dropped and ".." taking one part back.
// Nothing when a ".." has no part left to take.
std::optional<std::vector<std::wstring_view>> NormalParts(std::wstring_view path) {
    std::vector<std::wstring_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
        const std::wstring_view part = path.substr(start, end - start);
        if (part == L"..") {
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace

bool IsValidFileName(std::wstring_view name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    if (HasForbiddenCharacter(name)) return false;
    if (name.back() == L'.' || name.back() == L' ') return false;
    return !IsDeviceName(name);
}

bool IsPathInsideLibrary(const std::wstring& root, const std::wstring& path) {
    const auto rootParts = NormalParts(root);
    const auto pathParts = NormalParts(path);
    if (!rootParts || !pathParts || rootParts->empty() || pathParts->size() < rootParts->size()) return false;
    for (size_t i = 0; i < rootParts->size(); ++i)
        if (!EqualsIgnoringAsciiCase((*rootParts)[i], (*pathParts)[i])) return false;
    return true;
}

}  // namespace app
