// ANSI code page conversions. The test run sets the Chinese locale, so the ANSI code
// page is 936 (GBK).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "base/CodePage.h"
#include "base/Utf.h"

namespace {

using namespace std::string_literals;

TEST(CodePage, TestRunUsesCodePage936) {
    ASSERT_EQ(GetACP(), 936u) << "run the tests with LC_ALL=zh_CN.UTF-8";
}

struct AnsiCase {
    std::wstring text;
    std::string ansi;
    const char* note;
};

// Text that code page 936 can hold: both directions agree.
const AnsiCase kRepresentable[] = {
    {L"", "", "empty"},
    {L"Ctrl+F7", "Ctrl+F7", "ASCII"},
    {L"中文脚本", "\xD6\xD0\xCE\xC4\xBD\xC5\xB1\xBE", "Chinese"},
    {L"C:\\脚本\\a.js", "C:\\\xBD\xC5\xB1\xBE\\a.js", "a path"},
};

TEST(CodePage, RepresentableTextConvertsBothWays) {
    for (const AnsiCase& row : kRepresentable) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::WStringToAnsi(row.text), row.ansi);
        EXPECT_EQ(base::AnsiToWString(row.ansi), row.text);
        EXPECT_EQ(base::WStringToAnsiExact(row.text), row.ansi);
        EXPECT_EQ(std::string(base::UnicodeToAnsi(row.text.c_str()).get()), row.ansi);
        EXPECT_EQ(std::wstring(base::AnsiToUnicode(row.ansi.c_str()).get()), row.text);
    }
}

// Characters that code page 936 lacks.
const AnsiCase kUnrepresentable[] = {
    {L"a\u0E01b", "a?b", "Thai letter"},
    {L"\u05D0", "?", "Hebrew letter"},
    {L"\uFEFFx", "?x", "byte-order mark"},
};

TEST(CodePage, MissingCharactersBecomeQuestionMarksOrNothingExact) {
    for (const AnsiCase& row : kUnrepresentable) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::WStringToAnsi(row.text), row.ansi);
        EXPECT_EQ(base::WStringToAnsiExact(row.text), std::nullopt);
    }
}

TEST(CodePage, ConversionsStopAtTheFirstZero) {
    EXPECT_EQ(base::WStringToAnsi(L"中\0文"s), "\xD6\xD0");
    EXPECT_EQ(base::WStringToAnsiExact(L"a\0\u0E01"s), "a");
    EXPECT_EQ(base::AnsiToWString("\xD6\xD0\0\xCE\xC4"s), L"中");
}

TEST(CodePage, BufferFormsAcceptNull) {
    EXPECT_EQ(std::string(base::UnicodeToAnsi(nullptr).get()), "");
    EXPECT_EQ(std::wstring(base::AnsiToUnicode(nullptr).get()), L"");
}

// Reading character by character gives each character with the bytes it came from; bytes
// that form no character of code page 936 give nothing at all.
TEST(CodePage, AnsiTextReadsCharacterByCharacter) {
    const struct {
        std::string ansi;
        bool read;
        std::wstring characters;  // each followed by its byte count
        const char* note;
    } rows[] = {
        {"", true, L"", "empty"},
        {"a\xD6\xD0\x80\0b"s, true, L"a1中2€1\0" L"1b1"s, "ASCII, two bytes, the euro sign, a zero byte"},
        {"\x81\x40", true, L"丂2", "a GBK extension character"},
        {"a\xD6", false, L"", "a lead byte at the end"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        std::wstring characters;
        const bool read = base::ForEachAnsiCharacter(row.ansi, [&](char32_t character, std::string_view bytes) {
            characters += static_cast<wchar_t>(character) + std::to_wstring(bytes.size());
        });
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(characters, row.characters);
    }
}

// The portable UTF-8 codec must give what the system's own conversion gives.
TEST(CodePage, Utf8CodecAgreesWithTheSystem) {
    const std::wstring texts[] = {L"中文 and ASCII", L"\U0001F600 emoji", {L'a', 0xD800, L'b'}, {0xDC00}};
    for (const std::wstring& text : texts) {
        char bytes[64] = {};
        const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes,
                                               sizeof bytes, nullptr, nullptr);
        EXPECT_EQ(base::WStringToUtf8(text), std::string(bytes, static_cast<size_t>(length)));
    }
}

}  // namespace
