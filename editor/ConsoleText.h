// Text helpers of the debug console. Pure.
#pragma once
#include <string>
#include <string_view>

namespace editor {

// The number of line feeds in a text: the lines it adds to the console.
int LineFeedCount(std::string_view text);

// The line without the line end it may carry ("\r\n", "\r" or "\n", and the vertical
// tab a rich edit may give for a soft break).
std::wstring WithoutLineEnd(std::wstring line);

}  // namespace editor
