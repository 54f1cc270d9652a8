// Reading scripts: a byte-order mark decides, else valid non-ASCII UTF-8 is UTF-8 unless
// the ANSI code page explains it better, and anything else is ANSI; a save in the
// encoding found gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "base/CodePage.h"
#include "base/TextFile.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::string_literals;
using base::TextFileEncoding;

struct ScriptRow {
    std::string bytes;
    TextFileEncoding encoding;
    const wchar_t* text;  // nullptr: whatever the ANSI code page makes of the bytes
    const char* note;
};

const ScriptRow kScripts[] = {
    {"log('a');\r\n", TextFileEncoding::Ansi, L"log('a');\r\n", "plain ASCII stays ANSI"},
    {"", TextFileEncoding::Ansi, L"", "empty file"},
    {"log('\xE4\xBD\xA0\xE5\xA5\xBD');\n", TextFileEncoding::Utf8NoBom, L"log('你好');\n", "UTF-8 without mark"},
    {"\xEF\xBB\xBF" "a\xE4\xB8\xAD", TextFileEncoding::Utf8, L"\uFEFFa中", "UTF-8 with mark keeps it"},
    {"\xFF\xFE" "a\0"s, TextFileEncoding::Utf16LE, L"\uFEFFa", "UTF-16 with mark"},
    {"log('\xC4\xE3\xBA\xC3');", TextFileEncoding::Ansi, L"log('你好');", "GBK is no valid UTF-8"},
    {"\xD6\xD0", TextFileEncoding::Ansi, L"中", "two GBK bytes"},
    {"a\x80", TextFileEncoding::Ansi, nullptr, "stray continuation byte"},
    {"\xC0\xAF", TextFileEncoding::Ansi, nullptr, "overlong form"},
    {"\xED\xA0\x80", TextFileEncoding::Ansi, nullptr, "encoded surrogate"},
    {"a\xE4\xB8", TextFileEncoding::Ansi, nullptr, "sequence cut short at the end"},
    {"\xF4\x90\x80\x80", TextFileEncoding::Ansi, nullptr, "above U+10FFFF"},
    {"\xF0\x9F\x98\x80", TextFileEncoding::Utf8NoBom, L"\U0001F600", "four-byte sequence"},
    {"\xEF\xBF\xBD", TextFileEncoding::Utf8NoBom, L"\uFFFD", "a real replacement character"},
    {"\xE4\xB8\xAD\0\xFF"s, TextFileEncoding::Utf8NoBom, L"中", "the text ends at a zero byte"},
    {"log(\"\xCD\xA3\xD6\xB9\");", TextFileEncoding::Ansi, L"log(\"停止\");", "GBK that is valid UTF-8"},
};

TEST(ScriptFile, ReadingFindsTheEncodingAndASaveKeepsIt) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"script.js";
    for (const ScriptRow& row : kScripts) {
        SCOPED_TRACE(row.note);
        tests::WriteBytes(path, row.bytes);
        const auto script = base::ReadScriptFile(path);
        ASSERT_TRUE(script.has_value());
        EXPECT_EQ(script->encoding, row.encoding);
        EXPECT_EQ(script->text, row.text != nullptr ? std::wstring(row.text) : base::AnsiToWString(row.bytes));
        if (row.bytes.find('\0') != std::string::npos) continue;  // a save writes up to the zero
        ASSERT_TRUE(base::WriteTextFile(path, script->text, script->encoding));
        EXPECT_EQ(tests::ReadBytes(path), row.bytes) << "saved back in the encoding found";
    }
    EXPECT_EQ(base::ReadScriptFile(folder / L"missing.js"), std::nullopt);
}

// run-script.exe reads through the same function: a UTF-8 script without a mark keeps
// its Chinese string literal intact.
TEST(ScriptFile, RunScriptReadsUtf8WithoutMark) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"utf8.js";
    tests::WriteBytes(path, "log('\xE4\xBD\xA0\xE5\xA5\xBD');\n");
    const auto result = tests::RunChild(L"\"" + tests::BinFolder() + L"run-script.exe\" \"" + path + L"\"");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_NE(result.output.find("\xE4\xBD\xA0\xE5\xA5\xBD"), std::string::npos) << result.output;
}

}  // namespace
