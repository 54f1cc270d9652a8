// Reading values from the text of an ini file.
#include "app/IniText.h"

#include <cstddef>

namespace app {
namespace {

constexpr wchar_t kByteOrderMark = 0xFEFF;

// The private-profile reader also takes the end-of-file mark 0x1A for a blank.
bool IsBlank(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x1A;
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

wchar_t AsciiLower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// Splits off the text's first line (up to '\n', or '\r' in a text without '\n' there)
// and returns it without its blanks.
std::wstring_view NextLine(std::wstring_view& text) {
    std::size_t end = text.find(L'\n');
    if (end == std::wstring_view::npos) end = text.find(L'\r');
    const std::wstring_view line = text.substr(0, end);
    text.remove_prefix(end == std::wstring_view::npos ? text.size() : end + 1);
    return Trimmed(line);
}

// The name of a section line, or nothing for another line.
bool SectionName(std::wstring_view line, std::wstring_view& name) {
    const std::size_t close = line.rfind(L']');
    if (line.empty() || line.front() != L'[' || close == std::wstring_view::npos || close == 0) return false;
    name = line.substr(1, close - 1);
    return true;
}

std::wstring UnquotedValue(std::wstring_view value) {
    const bool quoted =
        value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front();
    if (quoted) value = value.substr(1, value.size() - 2);
    return std::wstring(value);
}

}  // namespace

std::wstring IniTextValue(std::wstring_view text, std::wstring_view section, std::wstring_view key) {
    if (!text.empty() && text.front() == kByteOrderMark) text.remove_prefix(1);
    bool inSection = false;
    while (!text.empty()) {
        const std::wstring_view line = NextLine(text);
        if (line.empty()) continue;
        std::wstring_view name;
        if (SectionName(line, name)) {
            if (inSection) return {};  // only the first section of that name counts
            inSection = SameName(name, section);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find(L'=');
        if (!SameName(Trimmed(line.substr(0, equals)), key)) continue;
        return equals == std::wstring_view::npos ? std::wstring() : UnquotedValue(Trimmed(line.substr(equals + 1)));
    }
    return {};
}

}  // namespace app
