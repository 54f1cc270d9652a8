// The layout reader's failures: each fixed text with the line and column where parsing
// stopped, for LF and CRLF line ends.
#include <gtest/gtest.h>

#include <string>

#include "MarkupTestDump.h"
#include "toolkit/builder/Markup.h"

namespace {

using DuiLib::CMarkup;

// line and column are 1-based. column points at the character where parsing stopped, or one past
// the last character when the text ran out, so "<Window" stops at column 8.
struct ErrorCase {
    std::wstring text;
    std::wstring message;
    int line;
    int column;
    const char* note;
};

// Worked case: in "<Window size=400/>" the '=' is column 13, so the missing quote is reported at
// column 14, on the '4'.
const ErrorCase kErrors[] = {
    {L"hello", L"Expected start tag", 1, 1, "text at the top level"},
    {L"<Window/>\n  tail", L"Expected start tag", 2, 3, "text after the root"},
    {L"", L"Expected start tag", 1, 1, "empty document"},
    {L"  \n<!-- only a comment -->\n", L"Expected start tag", 3, 1, "no element at all"},
    {L"<Window", L"Error parsing element name", 1, 8, "ends after the root's name"},
    {L"<Window>\n  <Button", L"Error parsing element name", 2, 10, "ends after a child's name"},
    {L"<", L"Error parsing element name", 1, 2, "ends after '<'"},
    {L"<Window\n  size>", L"Error while parsing attributes", 2, 7, "attribute name without '='"},
    {L"<Window a-b=\"1\"/>", L"Error while parsing attributes", 1, 10, "'-' is no name character"},
    {L"<Window size", L"Error while parsing attributes", 1, 13, "ends after an attribute name"},
    {L"<Window size=400/>", L"Expected attribute value", 1, 14, "unquoted value"},
    {L"<Window size='400'/>", L"Expected attribute value", 1, 14, "apostrophes do not quote"},
    {L"<Window size = \n 400/>", L"Expected attribute value", 2, 2, "blanks after '=' then no quote"},
    {L"<Window a=\"1\" b=\"2/>\n", L"Error while parsing attribute string", 2, 1, "ends inside a value"},
    {L"<Window a=\"1\"", L"Expected start-tag closing", 1, 14, "ends after the attributes"},
    {L"<Window a=\"1\" / >", L"Expected start-tag closing", 1, 15, "'/' not followed by '>'"},
    {L"<Window>\n  <Button>\n</Window>", L"Unmatched closing tag", 3, 3, "end tag of the outer element"},
    {L"<Window></window>", L"Unmatched closing tag", 1, 11, "names compared with letter case"},
    {L"<Window></Window", L"Unmatched closing tag", 1, 17, "end tag not closed"},
    {L"<Window></Window x>", L"Unmatched closing tag", 1, 18, "end tag with more than blanks"},
    {L"</Window>", L"Unmatched closing tag", 1, 3, "end tag with no open element"},
    {L"<Window>\n<Button/>", L"Expected end-tag start", 2, 10, "root never closed"},
    {L"<Window>\n<!-- never closed\n", L"Expected end-tag start", 3, 1, "comment runs to the end"},
    {L"<Window a=\"&amp;&lt;\n\" b>", L"Error while parsing attributes", 2, 4,
     "decoded references before the error keep its line"},
};

// Each case also runs with CRLF line ends and must give the same line and column, so "\r\n" counts
// as one line end and the '\r' adds no column. A failed load leaves both the document and its root
// invalid.
TEST(MarkupErrors, EachFailureHasItsTextAndPosition) {
    for (const ErrorCase& row : kErrors) {
        for (bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(row.note) + (crlf ? " (CRLF)" : " (LF)"));
            std::wstring text = crlf ? markup_test::WithCrLf(row.text) : row.text;
            CMarkup doc;
            EXPECT_FALSE(doc.Load(text.c_str()));
            EXPECT_EQ(doc.GetLastErrorMessage(), row.message);
            EXPECT_EQ(doc.GetLastErrorPosition().line, row.line);
            EXPECT_EQ(doc.GetLastErrorPosition().column, row.column);
            EXPECT_FALSE(doc.IsValid());
            EXPECT_FALSE(doc.GetRoot().IsValid());
        }
    }
}

// The location text is built from the 1-based line and column. The offset is zero-based and counts
// the '\r': "<Window>\r\n" is 10 characters and "  <Button text=" is 15 more, so the 'o' is at
// offset 25 and column 16.
TEST(MarkupErrors, LocationNamesLineAndColumnAndOffset) {
    CMarkup doc;
    ASSERT_FALSE(doc.Load(L"<Window>\r\n  <Button text=oops/>\r\n</Window>"));
    EXPECT_EQ(doc.GetLastErrorMessage(), L"Expected attribute value");
    EXPECT_EQ(doc.GetLastErrorLocation(), L"line 2, column 16");
    EXPECT_EQ(doc.GetLastErrorPosition().offset, 25u);
}

TEST(MarkupErrors, BytesCountPositionsAfterTheByteOrderMark) {
    const char bytes[] = "\xEF\xBB\xBF<Window>\n\xE4\xB8\xAD<";
    CMarkup doc;
    ASSERT_FALSE(doc.LoadFromMem(bytes, sizeof bytes - 1));
    EXPECT_EQ(doc.GetLastErrorMessage(), L"Error parsing element name");
    EXPECT_EQ(doc.GetLastErrorPosition().line, 2);
    EXPECT_EQ(doc.GetLastErrorPosition().column, 3);  // one UTF-16 unit for the Chinese character
    EXPECT_EQ(doc.GetLastErrorPosition().offset, 11u);
}

}  // namespace
