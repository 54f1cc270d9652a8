// Reading scripts: a byte-order mark decides, else valid non-ASCII UTF-8 is UTF-8 unless
// the ANSI code page explains it better, and anything else is ANSI; a save in the
// encoding found gives the same bytes. A text that stops short of its file says where;
// a file too large is not read.
#include <gtest/gtest.h>

#include <optional>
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
    std::optional<size_t> unreadFrom;
    const char* note;
};

const ScriptRow kScripts[] = {
    {"log('a');\r\n", TextFileEncoding::Ansi, L"log('a');\r\n", std::nullopt, "plain ASCII stays ANSI"},
    {"", TextFileEncoding::Ansi, L"", std::nullopt, "empty file"},
    {"log('\xE4\xBD\xA0\xE5\xA5\xBD');\n", TextFileEncoding::Utf8NoBom, L"log('你好');\n", std::nullopt,
     "UTF-8 without mark"},
    {"\xEF\xBB\xBF" "a\xE4\xB8\xAD", TextFileEncoding::Utf8, L"\uFEFFa中", std::nullopt, "UTF-8 with mark keeps it"},
    {"\xFF\xFE" "a\0"s, TextFileEncoding::Utf16LE, L"\uFEFFa", std::nullopt, "UTF-16 with mark"},
    {"log('\xC4\xE3\xBA\xC3');", TextFileEncoding::Ansi, L"log('你好');", std::nullopt, "GBK is no valid UTF-8"},
    {"\xD6\xD0", TextFileEncoding::Ansi, L"中", std::nullopt, "two GBK bytes"},
    {"a\x80", TextFileEncoding::Ansi, nullptr, std::nullopt, "stray continuation byte"},
    {"\xC0\xAF", TextFileEncoding::Ansi, nullptr, std::nullopt, "overlong form"},
    {"\xED\xA0\x80", TextFileEncoding::Ansi, nullptr, std::nullopt, "encoded surrogate"},
    {"a\xE4\xB8", TextFileEncoding::Ansi, nullptr, std::nullopt, "sequence cut short at the end"},
    {"\xF4\x90\x80\x80", TextFileEncoding::Ansi, nullptr, std::nullopt, "above U+10FFFF"},
    {"\xF0\x9F\x98\x80", TextFileEncoding::Utf8NoBom, L"\U0001F600", std::nullopt, "four-byte sequence"},
    {"\xEF\xBF\xBD", TextFileEncoding::Utf8NoBom, L"\uFFFD", std::nullopt, "a real replacement character"},
    {"\xE4\xB8\xAD\0\xFF"s, TextFileEncoding::Utf8NoBom, L"中", 3, "the text ends at a zero byte"},
    {"log(1);\0log(2);"s, TextFileEncoding::Ansi, L"log(1);", 7, "ASCII with a zero byte"},
    {"l\0o\0g\0"s, TextFileEncoding::Ansi, L"l", 1, "UTF-16 without its mark"},
    {"\xFF\xFE" "a\0\0\0b\0"s, TextFileEncoding::Utf16LE, L"\uFEFFa", 4, "UTF-16 with a zero unit"},
    {"\xFF\xFE" "a\0b"s, TextFileEncoding::Utf16LE, L"\uFEFFa", 4, "UTF-16 with a byte too many"},
    {"log(\"\xCD\xA3\xD6\xB9\");", TextFileEncoding::Ansi, L"log(\"停止\");", std::nullopt, "GBK that is valid UTF-8"},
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
        EXPECT_EQ(script->unreadFrom, row.unreadFrom);
        if (row.unreadFrom) continue;  // such a text is never saved
        ASSERT_TRUE(base::WriteTextFile(path, script->text, script->encoding));
        EXPECT_EQ(tests::ReadBytes(path), row.bytes) << "saved back in the encoding found";
    }
    EXPECT_EQ(base::ReadScriptFile(folder / L"missing.js"), std::nullopt);
}

// Files up to the limit are read, larger ones not at all (sparse files: nothing is
// written): an empty text, unread from the first byte, with the file's size.
TEST(ScriptFile, AScriptLargerThanTheLimitIsNotRead) {
    const struct {
        unsigned long long size;
        bool tooLarge;
    } rows[] = {{base::kLargestScriptBytes, false}, {base::kLargestScriptBytes + 1, true}, {60ull << 30, true}};
    tests::TempFolder folder;
    const std::wstring path = folder / L"big.js";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        tests::MakeSparseFile(path, row.size);
        const auto script = base::ReadScriptFile(path);
        ASSERT_TRUE(script.has_value());
        EXPECT_EQ(script->unreadFrom, 0u) << "zero bytes are no text either";
        EXPECT_EQ(script->tooLargeBytes, row.tooLarge ? std::optional(row.size) : std::nullopt);
        EXPECT_EQ(base::ScriptFileTooLarge(path), row.tooLarge ? std::optional(row.size) : std::nullopt);
        if (!row.tooLarge) continue;
        EXPECT_EQ(script->text, L"");
        EXPECT_EQ(base::UnreadScriptReport(L"C:\\s\\big.js", *script),
                  "C:\\s\\big.js: 文件有 " + std::to_string(row.size) + " 个字节,超过脚本的上限 16777216 个字节,没有运行");
    }
    EXPECT_EQ(base::ScriptFileTooLarge(folder / L"missing.js"), std::nullopt);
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

// run-script.exe runs a GBK script that is valid UTF-8 as GBK, and refuses a script it
// cannot read whole, saying where, instead of running the part before a zero byte, and
// one too large to be read, naming it.
TEST(ScriptFile, RunScriptRunsWholeScriptsOnly) {
    const struct {
        const char* note;
        std::string bytes;
        unsigned long long sparseSize;  // instead of the bytes, when not 0
        int exitCode;
        const char* output;  // UTF-8
        const char* error;   // part of the standard error, UTF-8
    } rows[] = {
        {"GBK", "log(\"\xCD\xA3\xD6\xB9 \xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC\");", 0, 0, "停止 系统状态", ""},
        {"a zero byte", "log(1);\0log(2);"s, 0, 1, "", "cut.js: 文件从第 8 个字节起无法读成文字,没有运行"},
        {"UTF-16 without its mark", "l\0o\0g\0(\0" "1\0)\0"s, 0, 1, "", "cut.js: 文件从第 2 个字节起无法读成文字"},
        {"60 GB", "", 60ull << 30, 1, "", "cut.js: 文件有 64424509440 个字节,超过脚本的上限 16777216 个字节,没有运行"},
    };
    tests::TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring path = folder / L"cut.js";
        if (row.sparseSize != 0) {
            tests::MakeSparseFile(path, row.sparseSize);
        } else {
            tests::WriteBytes(path, row.bytes);
        }
        const auto result = tests::RunChild(L"\"" + tests::BinFolder() + L"run-script.exe\" \"" + path + L"\"");
        EXPECT_EQ(result.exitCode, row.exitCode);
        EXPECT_EQ(result.output, row.output);
        EXPECT_NE(result.errors.find(row.error), std::string::npos) << result.errors;
    }
}

}  // namespace
