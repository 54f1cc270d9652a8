// Text helpers of the debug console. Pure.
#pragma once
#include <string>
#include <string_view>

namespace editor {

// The number of line feeds in a text: the lines it adds to the console.
int LineFeedCount(std::string_view text);

// The line that Enter has just ended, from the console's text before the caret (which
// ends with the line end Enter put there: "\r", "\n" or "\r\n"): everything after the
// paragraph end before it, without that line end. A paragraph is a logical line, however
// many rows the console wraps it into.
std::wstring EnteredLineOf(std::wstring_view beforeCaret);

}  // namespace editor
