// For child programs of the tests whose outcome includes a message box: the box is
// answered at once and reported on standard output, which the parent test reads.
#pragma once
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/Utf.h"

namespace tests {

// Writes a line without line end and flushes: the program may end through
// ExitProcess, which flushes nothing.
inline void PrintNow(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// A base::SetMessageBoxHandler handler: prints "box <caption> <text> <style>" (UTF-8)
// and answers OK.
inline int ReportBox(const wchar_t* text, const wchar_t* caption, unsigned style) {
    PrintNow("box " + base::WStringToUtf8(caption) + " " + base::WStringToUtf8(text) + " " + std::to_string(style));
    return IDOK;
}

}  // namespace tests
