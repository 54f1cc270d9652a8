// Replace-all and blank trimming on wide text.
#include "base/StringUtil.h"

#include <cwchar>

namespace base {

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
    // An empty from matches everywhere, and with a non-empty to the loop would never end.
    if (from.empty()) return;
    for (size_t pos = text.find(from); pos != std::wstring::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

void TrimLeftSpaces(wchar_t* text) {
    if (!text) return;
    // Leading spaces are counted first so the rest moves in one shift.
    size_t blanks = 0;
    while (text[blanks] == L' ') ++blanks;
    if (blanks == 0) return;
    const size_t rest = std::wcslen(text + blanks);
    std::wmemmove(text, text + blanks, rest + 1);  // with the terminating zero
}

void TrimRightBlanks(wchar_t* text) {
    if (!text) return;
    // Walks back from the end over the three blank kinds; an all-blank text becomes empty.
    size_t length = std::wcslen(text);
    while (length > 0 && (text[length - 1] == L' ' || text[length - 1] == L'\r' || text[length - 1] == L'\n'))
        --length;
    text[length] = L'\0';
}

}  // namespace base
