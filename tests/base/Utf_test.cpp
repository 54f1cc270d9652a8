// UTF-8, CESU-8 and UTF-16 codecs: published examples, invalid input and round trips.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/Utf.h"

namespace {

using namespace std::string_literals;

// One row of a UTF-8 table: the bytes, the wide text they stand for, and a note that SCOPED_TRACE
// prints so that a failing row in the loop can be told apart.
struct Utf8Case {
    std::string utf8;
    std::wstring text;
    const char* note;
};

// Well-formed text: both directions must agree.
const Utf8Case kWellFormed[] = {
    {"", L"", "empty"},
    {"plain ASCII", L"plain ASCII", "ASCII"},
    {"A\xE2\x89\xA2\xCE\x91.", L"A\u2262\u0391.", "RFC 3629 example"},
    {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", L"\uD55C\uAD6D\uC5B4", "RFC 3629 example: Korean"},
    {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", L"\u65E5\u672C\u8A9E", "RFC 3629 example: Japanese"},
    {"\xEF\xBB\xBF\xF0\xA3\x8E\xB4", L"\uFEFF\U000233B4", "RFC 3629 example: BOM and U+233B4"},
    {"\xCE\xBA\xE1\xBD\xB9\xCF\x83\xCE\xBC\xCE\xB5", L"\u03BA\u1F79\u03C3\u03BC\u03B5", "Greek 'kosme'"},
    {"ab\xE4\xB8\xAD\xE6\x96\x87", L"ab中文", "ASCII prefix then Chinese"},
    {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", L"\u007F\u0080\u07FF\u0800\uFFFF", "length boundaries"},
    {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", L"\U00010000\U0010FFFF", "first and last supplementary"},
};

// A row passes only if decoding the bytes gives the text and encoding the text gives back the same
// bytes, so each row checks that the two conversions are inverse for that text.
TEST(Utf, WellFormedTextConvertsBothWays) {
    for (const Utf8Case& row : kWellFormed) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::Utf8ToWString(row.utf8), row.text);
        EXPECT_EQ(base::WStringToUtf8(row.text), row.utf8);
    }
}

// U+FFFD is the replacement character that the decoder puts in place of ill-formed input, and it
// fits in one wchar_t.
const wchar_t kBad = 0xFFFD;

// Each maximal ill-formed subsequence becomes one U+FFFD and decoding resumes after it.
const Utf8Case kIllFormedUtf8[] = {
    {"\x80", {kBad}, "lone continuation byte"},
    {"a\xBF" "b", {L'a', kBad, L'b'}, "continuation byte between letters"},
    {"\xC0\x80", {kBad, kBad}, "overlong U+0000: C0 never starts a sequence"},
    {"\xC1\xBF", {kBad, kBad}, "overlong U+007F"},
    {"\xE0\x80\xAF", {kBad, kBad, kBad}, "overlong 3-byte form"},
    {"\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}, "overlong 4-byte form"},
    {"\xED\xA0\x80", {kBad, kBad, kBad}, "encoded high surrogate"},
    {"\xED\xBF\xBF", {kBad, kBad, kBad}, "encoded low surrogate"},
    {"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, "above U+10FFFF"},
    {"\xF5\x80\x80\x80", {kBad, kBad, kBad, kBad}, "F5 never starts a sequence"},
    {"\xFE\xFF", {kBad, kBad}, "FE and FF"},
    {"\xE2\x82" "A", {kBad, L'A'}, "cut short by a letter"},
    {"\xE2\x82\xE2\x82\xAC", {kBad, L'\u20AC'}, "cut short by the next sequence"},
    {"\xF0\x9F\x98", {kBad}, "cut short by the end"},
    {"\xC3", {kBad}, "lead byte at the end"},
};

// Only decoding is checked, because these bytes have no encoding to compare against. The count of
// U+FFFD in each row, such as three for an encoded surrogate, fixes where the decoder starts
// reading again.
TEST(Utf, IllFormedUtf8BecomesReplacementCharacters) {
    for (const Utf8Case& row : kIllFormedUtf8) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::Utf8ToWString(row.utf8), row.text);
    }
}

// The same fields as Utf8Case in swapped order, for tables whose input is the wide text.
struct Utf16Case {
    std::wstring text;
    std::string utf8;
    const char* note;
};

// Each unpaired surrogate unit becomes the three bytes of U+FFFD. A valid pair after it, as in the
// last row, still encodes to four bytes.
const Utf16Case kIllFormedUtf16[] = {
    {{0xD800}, "\xEF\xBF\xBD", "lone high surrogate"},
    {{0xDC00, L'a'}, "\xEF\xBF\xBD" "a", "lone low surrogate"},
    {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD", "pair in the wrong order"},
    {{L'a', 0xD83D, L'b'}, "a\xEF\xBF\xBD" "b", "high surrogate followed by a letter"},
    {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80", "doubled high surrogate, then a pair"},
};

TEST(Utf, UnpairedSurrogatesBecomeReplacementCharacters) {
    for (const Utf16Case& row : kIllFormedUtf16) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::WStringToUtf8(row.text), row.utf8);
    }
}

// The s suffix makes std::string literals that keep the embedded zero, so the inputs really
// contain it. The expected results show that both directions end the text at that zero and do not
// convert it.
TEST(Utf, StandardConversionsStopAtTheFirstZero) {
    EXPECT_EQ(base::Utf8ToWString("ab\0cd"s), L"ab");
    EXPECT_EQ(base::WStringToUtf8(L"中\0文"s), "\xE4\xB8\xAD");
    EXPECT_EQ(base::Utf8ToWString("\0x"s), L"");
}

// Reading character by character gives each character with the bytes it came from, the
// zero byte included; an ill-formed sequence gives U+FFFD for the bytes it covers.
TEST(Utf, Utf8ReadsCharacterByCharacter) {
    // Each element pairs the decoded code point with a copy of the bytes the callback was given.
    // The copy means the test keeps no string_view after the callback returns.
    std::vector<std::pair<char32_t, std::string>> characters;
    base::ForEachUtf8Character("a\0\xE4\xB8\xAD\xF0\x9F\x98\x80\xE4\xB8z"s,
                               [&characters](char32_t character, std::string_view bytes) {
                                   characters.emplace_back(character, std::string(bytes));
                               });
    // The cut-short E4 B8 before z gives one U+FFFD covering both bytes, and z is then read on its
    // own. The zero byte counts as a character here, unlike in Utf8ToWString.
    const std::vector<std::pair<char32_t, std::string>> expected = {
        {U'a', "a"}, {0, "\0"s}, {U'中', "\xE4\xB8\xAD"}, {0x1F600, "\xF0\x9F\x98\x80"},
        {0xFFFD, "\xE4\xB8"}, {U'z', "z"},
    };
    EXPECT_EQ(characters, expected);
}

// Visits every code point from 1 to U+10FFFF except the surrogate range. 0 is left out because the
// standard conversions stop at a zero.
TEST(Utf, EveryCodePointRoundTrips) {
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::wstring text;
        if (c < 0x10000) {
            text.push_back(static_cast<wchar_t>(c));
        } else {
            // Builds the UTF-16 pair by hand. For U+1F600, c - 0x10000 = 0xF600, whose top ten
            // bits 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
            text.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        const std::string utf8 = base::WStringToUtf8(text);
        // The encoded length must match the range of the code point: one byte below 0x80, two
        // below 0x800, three below 0x10000, and four above that. ASSERT stops the loop at the
        // first bad code point, and std::hex prints that code point in hex.
        ASSERT_EQ(utf8.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u) << std::hex << c;
        ASSERT_EQ(base::Utf8ToWString(utf8), text) << std::hex << c;
        // CESU-8 must round-trip the same text. Its length is not checked here, because a
        // supplementary character takes two three-byte sequences in CESU-8, as the kCesu8 table
        // shows.
        ASSERT_EQ(base::Cesu8ToWString(base::WStringToCesu8(text)), text) << std::hex << c;
    }
}

// The buffer forms are read through get() as terminated C strings. A null input must give an empty
// terminated buffer, because building a std::string or std::wstring from a null pointer is not
// allowed.
TEST(Utf, BufferFormsAreTerminatedAndAcceptNull) {
    EXPECT_EQ(std::wstring(base::Utf8ToUnicode(nullptr).get()), L"");
    EXPECT_EQ(std::string(base::UnicodeToUtf8(nullptr).get()), "");
    EXPECT_EQ(std::wstring(base::Utf8ToUnicode("").get()), L"");
    EXPECT_EQ(std::string(base::UnicodeToUtf8(L"").get()), "");
    EXPECT_EQ(std::wstring(base::Utf8ToUnicode("\xE4\xB8\xAD\xE6\x96\x87").get()), L"中文");
    EXPECT_EQ(std::string(base::UnicodeToUtf8(L"中文").get()), "\xE4\xB8\xAD\xE6\x96\x87");
}

// CESU-8 encodes each UTF-16 unit on its own, so U+0000 and lone surrogates survive in both
// directions, which UTF-8 does not allow.
const Utf16Case kCesu8[] = {
    {L"", "", "empty"},
    {L"a\0b"s, "a\0b"s, "U+0000 is kept"},
    {L"中文", "\xE4\xB8\xAD\xE6\x96\x87", "BMP text as in UTF-8"},
    {L"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80", "supplementary character as two 3-byte sequences"},
    {{0xD800}, "\xED\xA0\x80", "lone high surrogate kept"},
    {{0xDFFF, L'x'}, "\xED\xBF\xBF" "x", "lone low surrogate kept"},
};

TEST(Utf, Cesu8ConvertsEveryUnitBothWays) {
    for (const Utf16Case& row : kCesu8) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::WStringToCesu8(row.text), row.utf8);
        EXPECT_EQ(base::Cesu8ToWString(row.utf8), row.text);
    }
}

// These are inputs that the decoder accepts but the encoder never writes. A four-byte UTF-8 form
// becomes a surrogate pair, while C0 80 is not read as a zero.
const Utf8Case kCesu8DecodeOnly[] = {
    {"\xF0\x9F\x98\x80", L"\U0001F600", "4-byte UTF-8 accepted as a surrogate pair"},
    {"\xC0\x80", {kBad, kBad}, "overlong zero is not a zero"},
    {"\x80z", {kBad, L'z'}, "stray continuation byte"},
    {"\xED\xA0", {kBad}, "surrogate sequence cut short"},
};

TEST(Utf, Cesu8DecodingAcceptsUtf8AndReplacesInvalidBytes) {
    for (const Utf8Case& row : kCesu8DecodeOnly) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::Cesu8ToWString(row.utf8), row.text);
    }
}

// The fixed seed 7 makes every run draw the same units. Lengths cycle from 0 to 16, and every
// third round draws only from 0xD800 to 0xDFFF, so lone, doubled and reversed surrogates come up
// often.
TEST(Utf, Cesu8KeepsArbitraryUnitSequences) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> unit(0, 0xFFFF);
    for (int round = 0; round < 2000; ++round) {
        std::wstring text(static_cast<size_t>(round % 17), L'\0');
        for (wchar_t& c : text) c = static_cast<wchar_t>(round % 3 == 0 ? 0xD800 + unit(random) % 0x800 : unit(random));
        ASSERT_EQ(base::Cesu8ToWString(base::WStringToCesu8(text)), text) << "round " << round;
    }
}

struct ByteCase {
    std::string from;
    std::string to;
    const char* note;
};

// Toward CESU-8 only four-byte sequences change. Invalid bytes become the three-byte form of
// U+FFFD, one for each byte in the C0 AF row.
const ByteCase kUtf8ToCesu8[] = {
    {"ascii only", "ascii only", "ASCII unchanged"},
    {"a\0b"s, "a\0b"s, "U+0000 kept"},
    {"\xE4\xB8\xAD", "\xE4\xB8\xAD", "BMP unchanged"},
    {"x\xF0\x9F\x98\x80y", "x\xED\xA0\xBD\xED\xB8\x80y", "supplementary split into surrogates"},
    {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", "invalid bytes replaced"},
};

// Toward UTF-8 the two sequences of a surrogate pair join into one four-byte form, and a four-byte
// input passes unchanged. A lone surrogate has no UTF-8 form, so it becomes U+FFFD.
const ByteCase kCesu8ToUtf8[] = {
    {"ascii only", "ascii only", "ASCII unchanged"},
    {"a\0b"s, "a\0b"s, "U+0000 kept"},
    {"x\xED\xA0\xBD\xED\xB8\x80y", "x\xF0\x9F\x98\x80y", "surrogate pair joined"},
    {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "4-byte form passes"},
    {"\xED\xA0\x80" "a", "\xEF\xBF\xBD" "a", "lone surrogate has no UTF-8 form"},
};

// The traces name the direction because both tables share notes, such as the ASCII and U+0000
// rows.
TEST(Utf, Utf8AndCesu8ConvertDirectly) {
    for (const ByteCase& row : kUtf8ToCesu8) {
        SCOPED_TRACE(std::string("to CESU-8: ") + row.note);
        EXPECT_EQ(base::Utf8ToCesu8(row.from), row.to);
    }
    for (const ByteCase& row : kCesu8ToUtf8) {
        SCOPED_TRACE(std::string("to UTF-8: ") + row.note);
        EXPECT_EQ(base::Cesu8ToUtf8(row.from), row.to);
    }
}

}  // namespace
