// The layout reader: accepted syntax, references, the attribute limit, nesting, node access
// and loading from UTF-8 bytes.
#include <gtest/gtest.h>

#include <string>

#include "MarkupTestDump.h"
#include "toolkit/builder/Markup.h"

namespace {

using DuiLib::CMarkup;
using DuiLib::CMarkupNode;
using markup_test::Dump;
using markup_test::WithCrLf;

struct SyntaxCase {
    std::wstring text;
    std::wstring dump;  // the whole top level, siblings of the root included
    const char* note;
};

// Each dump lists the whole top level. A row whose dump has no line end inside a value is run a
// second time with CRLF line ends and must dump the same.
const SyntaxCase kSyntax[] = {
    {L"<Window/>", L"Window", "empty element"},
    {L"<Window></Window>", L"Window", "start and end tag"},
    {L"\n  < Window\tsize = \"400,300\"\n caption=\"0,0,0,30\" >\n</Window >\n", L"Window{size=400,300;caption=0,0,0,30}",
     "blanks after '<', around '=', between attributes and before '>' of the end tag"},
    {L"<Window a=\"1\"b=\"2\"/>", L"Window{a=1;b=2}", "no blank needed after a value"},
    {L"<Window><Button/><button/><Label><Text/></Label></Window>", L"Window[Button,button,Label[Text]]",
     "letter case of names kept; nesting"},
    {L"<ns:a_1 x_y:z=\"v\"/>", L"ns:a_1{x_y:z=v}", "names with digits, '_' and ':'"},
    {L"<Window text=\" a  b \" empty=\"\"/>", L"Window{text= a  b ;empty=}", "blanks inside a value stay; empty value"},
    {L"<Window a=\"1\" a=\"2\"/>", L"Window{a=1;a=2}", "duplicate attributes kept in order"},
    {L"<Window text=\"a<b>c\"/>", L"Window{text=a<b>c}", "plain '<' and '>' inside a value"},
    {L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- a > b -->\n<Window><!-- x --><?pi?><Button/></Window>",
     L"Window[Button]", "declarations and comments skipped wherever an element may start"},
    {L"<!DOCTYPE x ->\n<Window/>", L"Window", "'<!' runs to the next '->'"},
    {L"<Window>some text &amp; more<Button/>tail</Window>", L"Window[Button]", "text content skipped"},
    {L"<Window text=\"a\nb\"/>", L"Window{text=a\nb}", "line end inside a value kept"},
    {L"<A/>\n<B x=\"1\"><C/></B>", L"A,B{x=1}[C]", "several top-level elements"},
    {L"<按钮 文字=\"中文\"/>", L"按钮{文字=中文}", "names and values outside ASCII"},
};

TEST(Markup, AcceptedSyntaxBuildsTheTree) {
    for (const SyntaxCase& row : kSyntax) {
        SCOPED_TRACE(row.note);
        CMarkup lf;
        // The streamed message names the failure if a row stops loading, and a successful load
        // must leave the error message empty.
        ASSERT_TRUE(lf.Load(row.text.c_str())) << lf.GetLastErrorMessage().c_str();
        EXPECT_EQ(Dump(lf.GetRoot()), row.dump);
        EXPECT_TRUE(lf.GetLastErrorMessage().IsEmpty());
        // Line ends inside values are the document's own characters; elsewhere CRLF is blank.
        if (row.dump.find(L'\n') != std::wstring::npos) continue;
        CMarkup crlf;
        ASSERT_TRUE(crlf.Load(WithCrLf(row.text).c_str()));
        EXPECT_EQ(Dump(crlf.GetRoot()), row.dump);
    }
}

struct ReferenceCase {
    std::wstring value;  // as written between the quotes
    std::wstring decoded;
    const char* note;
};

// Each value is placed in a="..." followed by b="after". A decoding that ran past the closing
// quote, for instance at a trailing '&', would also spoil b.
const ReferenceCase kReferences[] = {
    {L"&lt;&gt;&amp;&quot;&apos;", L"<>&\"'", "the five references"},
    {L"a &lt;b&gt; c", L"a <b> c", "references among text"},
    {L"&amp;lt;", L"&lt;", "decoded once, not twice"},
    {L"&foo; &#65; &AMP; &lt &", L"&foo; &#65; &AMP; &lt &", "any other '&' stands for itself"},
    {L"&quot;&quot;", L"\"\"", "quotes through references only"},
    {L"x&", L"x&", "'&' at the end of the value"},
};

TEST(Markup, ValuesDecodeTheFiveReferences) {
    for (const ReferenceCase& row : kReferences) {
        SCOPED_TRACE(row.note);
        CMarkup doc;
        std::wstring text = L"<Window a=\"" + row.value + L"\" b=\"after\"/>";
        ASSERT_TRUE(doc.Load(text.c_str()));
        EXPECT_EQ(std::wstring(doc.GetRoot().GetAttributeValue(L"a")), row.decoded);
        EXPECT_EQ(std::wstring(doc.GetRoot().GetAttributeValue(L"b")), L"after");
    }
}

// Seventy attributes, a0 to a69, are written. Only the first 64 (indices 0 to 63) are kept, index
// 64 gives a null name, and lookup by name does not find a64.
TEST(Markup, AttributesBeyondTheSixtyFourthAreNotSeen) {
    std::wstring text = L"<Window";
    for (int i = 0; i < 70; ++i) text += L" a" + std::to_wstring(i) + L"=\"" + std::to_wstring(i) + L"\"";
    text += L"><Button x=\"1\"/></Window>";
    CMarkup doc;
    ASSERT_TRUE(doc.Load(text.c_str()));
    CMarkupNode root = doc.GetRoot();
    EXPECT_EQ(root.GetAttributeCount(), 64);
    EXPECT_EQ(std::wstring(root.GetAttributeName(63)), L"a63");
    EXPECT_EQ(std::wstring(root.GetAttributeValue(63)), L"63");
    EXPECT_EQ(root.GetAttributeName(64), nullptr);
    EXPECT_FALSE(root.HasAttribute(L"a64"));
    // The child's attributes are its own, not the dropped ones.
    EXPECT_EQ(Dump(root.GetChild()), L"Button{x=1}");
}

// Two hundred thousand nested <a> levels must load, and following first children from the root
// must reach every level, so the count equals the depth.
TEST(Markup, DeepNestingNeedsNoStack) {
    const int depth = 200000;
    std::wstring text;
    for (int i = 0; i < depth; ++i) text += L"<a>";
    for (int i = 0; i < depth; ++i) text += L"</a>";
    CMarkup doc;
    ASSERT_TRUE(doc.Load(text.c_str()));
    int levels = 0;
    for (CMarkupNode node = doc.GetRoot(); node.IsValid(); node = node.GetChild()) ++levels;
    EXPECT_EQ(levels, depth);
}

// Lookups must answer without failing. GetChild by name takes the first match with letter case,
// and attribute names match with case. An index outside 0 to count-1 or a null name gives null,
// and a default node has an empty name and no attributes.
TEST(Markup, NodesNavigateAndAnswerSafely) {
    CMarkup doc;
    ASSERT_TRUE(doc.Load(L"<Window size=\"1,2\"><Font name=\"a\"/><Button text=\"b\"/><Font name=\"c\"/></Window>"));
    CMarkupNode root = doc.GetRoot();
    EXPECT_FALSE(root.GetParent().IsValid());
    EXPECT_FALSE(root.HasSiblings());
    CMarkupNode button = root.GetChild(L"Button");
    ASSERT_TRUE(button.IsValid());
    EXPECT_EQ(std::wstring(button.GetAttributeValue(L"text")), L"b");
    EXPECT_EQ(std::wstring(button.GetParent().GetName()), L"Window");
    EXPECT_TRUE(button.HasSiblings());
    EXPECT_FALSE(button.HasChildren());
    EXPECT_EQ(std::wstring(root.GetChild(L"Font").GetAttributeValue(L"name")), L"a");
    EXPECT_FALSE(root.GetChild(L"font").IsValid());
    EXPECT_FALSE(root.GetChild(nullptr).IsValid());

    EXPECT_EQ(button.GetAttributeValue(L"Text"), nullptr);
    EXPECT_EQ(button.GetAttributeValue(-1), nullptr);
    EXPECT_EQ(button.GetAttributeValue(1), nullptr);
    EXPECT_EQ(button.GetAttributeValue(nullptr), nullptr);

    CMarkupNode invalid;
    EXPECT_FALSE(invalid.GetChild().IsValid());
    EXPECT_EQ(std::wstring(invalid.GetName()), L"");
    EXPECT_EQ(invalid.GetAttributeCount(), 0);

    // A node kept across a reload to a smaller document reads as invalid, never out of bounds.
    CMarkupNode stale = root.GetChild().GetSibling().GetSibling();
    // The new document has one element, so the third child kept from the old tree (the second
    // Font) no longer exists in it.
    ASSERT_TRUE(doc.Load(L"<A/>"));
    EXPECT_FALSE(stale.IsValid());
    EXPECT_EQ(stale.GetAttributeValue(L"name"), nullptr);
}

struct BytesCase {
    std::string bytes;
    bool loads;
    std::wstring dump;
    const char* note;
};

// Bytes are read as UTF-8 after an optional three-byte byte-order mark. A lone mark or a cut-short
// one leaves no element and fails, bad sequences decode to U+FFFD, and a zero byte ends the text
// even within the given size.
const BytesCase kBytes[] = {
    {"<Window text=\"\xE4\xB8\xAD\xE6\x96\x87\"/>", true, L"Window{text=中文}", "UTF-8 decoded"},
    {"\xEF\xBB\xBF<Window/>", true, L"Window", "byte-order mark skipped"},
    {"\xEF\xBB\xBF", false, L"", "only a byte-order mark: no element"},
    {"\xEF\xBB", false, L"", "two bytes are no byte-order mark"},
    {"<Window a=\"\xFF\"/>", true, L"Window{a=\uFFFD}", "invalid UTF-8 becomes U+FFFD"},
    {std::string("<Window/>\0garbage", 17), true, L"Window", "the text ends at a zero byte"},
};

TEST(Markup, LoadFromMemReadsUtf8) {
    for (const BytesCase& row : kBytes) {
        SCOPED_TRACE(row.note);
        CMarkup doc;
        EXPECT_EQ(doc.LoadFromMem(row.bytes.data(), row.bytes.size()), row.loads);
        EXPECT_EQ(Dump(doc.GetRoot()), row.dump);
    }
    CMarkup doc;
    // With a third argument of 1 the same nine bytes fail to load and leave the document invalid.
    EXPECT_FALSE(doc.LoadFromMem("<Window/>", 9, 1));
    EXPECT_FALSE(doc.IsValid());
}

// SetLastError marks a loaded document invalid and keeps both texts as given. The next successful
// Load clears the message and the location.
TEST(Markup, LoadersRecordTheirOwnFailures) {
    CMarkup doc;
    ASSERT_TRUE(doc.Load(L"<Window/>"));
    doc.SetLastError(L"Error opening file", L"C:\\skin\\main.xml");
    EXPECT_FALSE(doc.IsValid());
    EXPECT_EQ(doc.GetLastErrorMessage(), L"Error opening file");
    EXPECT_EQ(doc.GetLastErrorLocation(), L"C:\\skin\\main.xml");
    ASSERT_TRUE(doc.Load(L"<Window/>"));
    EXPECT_TRUE(doc.GetLastErrorMessage().IsEmpty());
    EXPECT_TRUE(doc.GetLastErrorLocation().IsEmpty());
}

}  // namespace
