// The working-folder statement and its literal.
#include "publish/AppDataPathStatement.h"

#include <cwchar>

#include "base/Utf.h"

namespace publish {
namespace {

// CR, LF and the Unicode line and paragraph separators.
bool EndsALine(wchar_t c) {
    return c == L'\r' || c == L'\n' || c == 0x2028 || c == 0x2029;
}

std::wstring UnicodeEscape(wchar_t c) {
    wchar_t text[8] = {};
    std::swprintf(text, sizeof(text) / sizeof(text[0]), L"\\u%04X", static_cast<unsigned>(c));
    return text;
}

}  // namespace

// Backslash and quote are tested first, so C:\a'b becomes C:\\a\'b. The extra 16 reserved
// characters leave room for a few escapes.
std::wstring SingleQuotedLiteralBody(const std::wstring& text) {
    std::wstring body;
    body.reserve(text.size() + 16);
    for (const wchar_t c : text) {
        if (c == L'\\' || c == L'\'') {
            body.push_back(L'\\');
            body.push_back(c);
        } else if (EndsALine(c)) {
            body += UnicodeEscape(c);
        } else {
            body.push_back(c);
        }
    }
    return body;
}

// The escaping is done before the UTF-8 conversion; every escape is ASCII, so the conversion
// leaves it as it is.
std::string AppDataPathStatement(const std::wstring& workingFolder) {
    return "var __quenmori__appdatapath__ = '" + base::WStringToUtf8(SingleQuotedLiteralBody(workingFolder)) + "';";
}

}  // namespace publish
