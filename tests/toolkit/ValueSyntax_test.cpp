// Value forms of layout attributes: booleans, integers, sizes, rectangles, colours and
// attribute lists, including the fallbacks for malformed text.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/core/ValueSyntax.h"

namespace {

using DuiLib::UIRect;
using DuiLib::UISize;

// One row for ParseBool: the input text, the result it must give, and a note used in the failure
// trace.
struct BoolCase {
    const wchar_t* text;
    bool expected;
    const char* note;
};

// Only the exact text "true" passes. Case changes, any blank, the digit 1 and the empty string all
// give false.
const BoolCase kBools[] = {
    {L"true", true, "exactly true"},   {L"True", false, "capital T"},    {L"TRUE", false, "upper case"},
    {L" true", false, "leading blank"}, {L"true ", false, "trailing blank"}, {L"1", false, "digit"},
    {L"", false, "empty"},
};

TEST(ValueSyntax, OnlyLowerCaseTrueIsTrue) {
    for (const BoolCase& row : kBools) {
        SCOPED_TRACE(row.note);
        // The text is passed as it stands, with no trimming, so the blank cases test ParseBool
        // itself.
        EXPECT_EQ(DuiLib::ParseBool(row.text), row.expected);
    }
}

struct IntCase {
    const wchar_t* text;
    int expected;
    const char* note;
};

// Reading takes a leading decimal number after optional blanks and sign. "0x10" gives 0 because
// reading stops at the x. Values out of int range clamp to INT_MAX or INT_MIN and do not wrap.
const IntCase kInts[] = {
    {L"12", 12, "plain"},
    {L"-5", -5, "negative"},
    {L"+7", 7, "plus sign"},
    {L"  42", 42, "leading blanks"},
    {L"42px", 42, "leading number of a longer text"},
    {L"px", 0, "no number"},
    {L"", 0, "empty"},
    {L"0x10", 0, "decimal only"},
    {L"99999999999", INT_MAX, "too large: clamped"},
    {L"-99999999999", INT_MIN, "too small: clamped"},
};

TEST(ValueSyntax, IntegersReadTheLeadingDecimalNumber) {
    for (const IntCase& row : kInts) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(DuiLib::ParseInt(row.text), row.expected);
    }
}

struct SizeCase {
    const wchar_t* text;
    UISize expected;
    const char* note;
};

// The width is read first, then exactly one separator character is skipped, then the height is
// read. Leading blanks before a number are allowed, which is why "400, 300" works. A missing or
// empty part counts as 0.
const SizeCase kSizes[] = {
    {L"400,300", {400, 300}, "conventional"},
    {L"400x300", {400, 300}, "any one separator"},
    {L"400, 300", {400, 300}, "blank before the second number"},
    {L"-1,-2", {-1, -2}, "negative"},
    {L"400", {400, 0}, "height missing"},
    {L"400,", {400, 0}, "height empty"},
    {L",300", {0, 300}, "width empty"},
    {L"", {0, 0}, "empty"},
};

TEST(ValueSyntax, SizesReadTwoNumbers) {
    for (const SizeCase& row : kSizes) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(DuiLib::ParseSize(row.text), row.expected);
    }
}

struct RectCase {
    const wchar_t* text;
    UIRect expected;
    const char* note;
};

// Each of the four numbers is followed by one skipped separator of any kind. In "1,,3,4" the
// second comma is read where the top should be, so top becomes 0. A fifth number is never read.
const RectCase kRects[] = {
    {L"1,2,3,4", {1, 2, 3, 4}, "conventional"},
    {L"1, 2, 3, 4", {1, 2, 3, 4}, "blanks before numbers"},
    {L"1;2 3x4", {1, 2, 3, 4}, "any one separator each"},
    {L"0,0,-1,-1", {0, 0, -1, -1}, "negative"},
    {L"1,2", {1, 2, 0, 0}, "numbers missing at the end count as 0"},
    {L"1,2,3,", {1, 2, 3, 0}, "last number empty"},
    {L"1,,3,4", {1, 0, 3, 4}, "a number left empty"},
    {L"1,2,3,4,5", {1, 2, 3, 4}, "extra numbers ignored"},
    {L"", {0, 0, 0, 0}, "empty"},
};

TEST(ValueSyntax, RectanglesReadFourNumbers) {
    for (const RectCase& row : kRects) {
        SCOPED_TRACE(row.note);
        UIRect rect = DuiLib::ParseRect(row.text);
        // The four edges are streamed by hand so that a failure shows the rectangle's numbers in
        // the message.
        EXPECT_EQ(rect, row.expected) << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    }
}

struct ColourCase {
    const wchar_t* text;
    uint32_t expected;
    const char* note;
};

// Reading skips leading blanks and an optional '#', then takes hex digits up to the first non-hex
// character. Six digits leave alpha at 0. Values past 32 bits saturate to 0xFFFFFFFF. "red" gives
// 0 because 'r' is not a hex digit and reading stops there, before the hex digits 'e' and 'd'.
const ColourCase kColours[] = {
    {L"#FF386382", 0xFF386382u, "opaque blue-grey"},
    {L"#ff386382", 0xFF386382u, "lower-case digits"},
    {L"FF386382", 0xFF386382u, "without '#'"},
    {L"#386382", 0x00386382u, "six digits: alpha 0"},
    {L"#0", 0u, "no colour"},
    {L"  #FFFFFFFF", 0xFFFFFFFFu, "leading blanks"},
    {L"#00000000FF", 0x000000FFu, "leading zeros beyond eight digits"},
    {L"#1FFFFFFFF", 0xFFFFFFFFu, "more than 32 bits: saturated"},
    {L"#FF00zz", 0xFF00u, "digits up to the first non-digit"},
    {L"#", 0u, "no digits"},
    {L"red", 0u, "no digits: 'r' is none"},
    {L"", 0u, "empty"},
};

TEST(ValueSyntax, ColoursReadHexadecimalAarrggbb) {
    for (const ColourCase& row : kColours) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(DuiLib::ParseColour(row.text), row.expected);
    }
}

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// One attribute-list row: the raw list, the name/value pairs it must yield in order, and a note
// for the trace.
struct ListCase {
    const wchar_t* list;
    Pairs expected;
    const char* note;
};

// Each value must be double-quoted, with the quote right after '='. Only the closing quote ends a
// value, so blanks and '=' may appear inside it. Pairs must be separated by exactly one blank.
// Reading stops at the first pair that breaks these rules, and the pairs read before it are kept.
const ListCase kLists[] = {
    {LR"(textcolor="#FFFF0000" align="center")", {{L"textcolor", L"#FFFF0000"}, {L"align", L"center"}}, "two pairs"},
    {L"", {}, "empty list"},
    {LR"(text="a b=c" empty="")", {{L"text", L"a b=c"}, {L"empty", L""}}, "blanks and '=' inside a value"},
    {LR"(a="1" )", {{L"a", L"1"}}, "trailing blank"},
    {LR"(a="1"  b="2")", {{L"a", L"1"}}, "two blanks stop the list"},
    {LR"(a="1",b="2")", {{L"a", L"1"}}, "a separator other than a blank stops after the pair"},
    {LR"(a="1" b= "2" c="3")", {{L"a", L"1"}}, "the quote must follow '=' at once"},
    {LR"(a="1" b="2)", {{L"a", L"1"}}, "unterminated value"},
    {LR"(a=1 b="2")", {}, "unquoted first value"},
    {LR"(a="1" b)", {{L"a", L"1"}}, "name without '='"},
};

TEST(ValueSyntax, AttributeListsReadPairsUntilTheFirstBrokenOne) {
    for (const ListCase& row : kLists) {
        SCOPED_TRACE(row.note);
        Pairs pairs;
        DuiLib::AttributeListReader reader(row.list);
        // Next fills these views; they point into row.list, which lives in a static array.
        std::wstring_view name, value;
        while (reader.Next(name, value)) pairs.emplace_back(name, value);
        EXPECT_EQ(pairs, row.expected);
        // One more Next after the loop has ended must still return false. This checks that a
        // reader which stopped on a broken pair does not pick up again later in the text.
        EXPECT_FALSE(reader.Next(name, value)) << "a stopped reader stays stopped";
    }
}

}  // namespace
