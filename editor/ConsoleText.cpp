// The console's text helpers.
#include "editor/ConsoleText.h"

#include <algorithm>

namespace editor {

int LineFeedCount(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::wstring WithoutLineEnd(std::wstring line) {
    while (!line.empty() && (line.back() == L'\r' || line.back() == L'\n' || line.back() == L'\v')) line.pop_back();
    return line;
}

}  // namespace editor
