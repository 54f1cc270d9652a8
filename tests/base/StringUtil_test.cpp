// Replace-all and the trimming functions.
#include <gtest/gtest.h>

#include <string>

#include "base/StringUtil.h"

namespace {

struct ReplaceCase {
    const wchar_t* text;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* expected;
    const char* note;
};

// After each replacement the scan resumes past the inserted text: "aaaa" becomes "a"+"aa" with the
// scan at 1, then "aa" with the scan at 2, where nothing is left to match; for "aaa" the match at
// 0 gives "ba" and the scan at 1 finds no more.
const ReplaceCase kReplaceCases[] = {
    {L"aaaa", L"aa", L"a", L"aa", "scan resumes after the inserted text"},
    {L"a.a", L"a", L"aa", L"aa.aa", "replacement containing the pattern terminates"},
    {L"aaa", L"aa", L"b", L"ba", "overlapping matches: leftmost wins"},
    {L"x%DIR%y%DIR%", L"%DIR%", L"C:\\工作", L"xC:\\工作yC:\\工作", "every occurrence, at the end too"},
    {L"abc", L"", L"z", L"abc", "empty pattern changes nothing"},
    {L"abc", L"d", L"z", L"abc", "no occurrence"},
    {L"", L"a", L"b", L"", "empty text"},
    {L"abcabc", L"abc", L"", L"", "replacement by nothing"},
};

TEST(StringUtil, ReplaceAll) {
    for (const ReplaceCase& row : kReplaceCases) {
        SCOPED_TRACE(row.note);
        std::wstring text = row.text;
        // Replaces in place on the wide string.
        base::ReplaceAll(text, row.from, row.to);
        EXPECT_EQ(text, row.expected);
    }
}

struct TrimCase {
    const wchar_t* text;
    const wchar_t* expected;
    const char* note;
};

// Each text is followed by a terminator and then "tail", and only the text up to the first
// terminator is compared, so a trim that reads or moves characters past the end shows up in the
// result.
template <size_t N>
void CheckTrim(void (*trim)(wchar_t*), const TrimCase (&rows)[N]) {
    for (const TrimCase& row : rows) {
        SCOPED_TRACE(row.note);
        std::wstring buffer = row.text;
        buffer.push_back(L'\0');
        buffer.append(L"tail");  // what follows the terminator must not leak in
        trim(buffer.data());
        EXPECT_EQ(std::wstring(buffer.c_str()), row.expected);
    }
    trim(nullptr);  // left alone: a read through it would end the whole test program
}

// Only the space character is removed from the left; tabs and line ends stop the trim.
const TrimCase kTrimLeftCases[] = {
    {L"  Ctrl", L"Ctrl", "leading blanks"},
    {L"\tCtrl", L"\tCtrl", "a tab is not a blank"},
    {L" \t x", L"\t x", "stops at the first non-blank"},
    {L"\r\nAlt", L"\r\nAlt", "line ends stay"},
    {L"Alt  ", L"Alt  ", "trailing blanks stay"},
    {L"   ", L"", "only blanks"},
    {L"", L"", "empty"},
};

// Spaces, carriage returns and line feeds are removed from the right, and the trim stops at the
// first tab it meets.
const TrimCase kTrimRightCases[] = {
    {L"Alt \r\n", L"Alt", "blank, carriage return and line feed"},
    {L"Alt\t", L"Alt\t", "a tab stays"},
    {L"a \t \n", L"a \t", "stops at the tab"},
    {L"  Alt", L"  Alt", "leading blanks stay"},
    {L" \r\n\n ", L"", "only trimmable characters"},
    {L"", L"", "empty"},
};

TEST(StringUtil, TrimLeftSpaces) { CheckTrim(base::TrimLeftSpaces, kTrimLeftCases); }

TEST(StringUtil, TrimRightBlanks) { CheckTrim(base::TrimRightBlanks, kTrimRightCases); }

}  // namespace
