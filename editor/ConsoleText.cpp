// The console's text helpers.
#include "editor/ConsoleText.h"

#include <algorithm>

namespace editor {

int LineFeedCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::wstring EnteredLineOf(std::wstring_view beforeCaret) {
    size_t end = beforeCaret.size();
    if (end > 0 && beforeCaret[end - 1] == L'\n') --end;
    if (end > 0 && beforeCaret[end - 1] == L'\r') --end;
    const size_t paragraphEnd = end == 0 ? std::wstring_view::npos : beforeCaret.find_last_of(L"\r\n", end - 1);
    const size_t start = paragraphEnd == std::wstring_view::npos ? 0 : paragraphEnd + 1;
    return std::wstring(beforeCaret.substr(start, end - start));
}

}  // namespace editor
