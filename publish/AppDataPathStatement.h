// The statement that tells a published script where its working folder is: the global
// `__quenmori__appdatapath__`, which the prelude's extension loader and script windows
// read to find the unpacked package. Portable: no Windows headers. Pure, any thread.
#pragma once

#include <string>

namespace publish {

// `text` as the body of a JavaScript single-quoted string literal: backslashes doubled,
// single quotes preceded by a backslash, and the characters that would end the line
// inside a literal (CR, LF, U+2028, U+2029) as \u escapes.
std::wstring SingleQuotedLiteralBody(const std::wstring& text);

// "var __quenmori__appdatapath__ = '<workingFolder>';" in UTF-8.
std::string AppDataPathStatement(const std::wstring& workingFolder);

}  // namespace publish
