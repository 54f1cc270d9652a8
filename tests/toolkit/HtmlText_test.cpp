// The formatted-text tokenizer: tags, plain text that only looks like tags, raw runs, breaks.
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "toolkit/render/HtmlText.h"

using DuiLib::HtmlTokenKind;
using DuiLib::THtmlToken;

namespace {

// Builders for expected tokens: a tag is one character, and Open's text holds the tag's arguments.
THtmlToken Text(const wchar_t* text) { return {HtmlTokenKind::Text, 0, text}; }
THtmlToken Open(wchar_t tag, const wchar_t* args = L"") { return {HtmlTokenKind::Open, tag, args}; }
THtmlToken Close(wchar_t tag) { return {HtmlTokenKind::Close, tag, L""}; }
THtmlToken Break() { return {HtmlTokenKind::LineBreak, 0, L""}; }

// Prints each token as "[", the letter that the kind's numeric value picks from T, O, C, N, the
// tag character when nonzero, ":", the text and "]". Comparing these strings makes any mismatch
// print readably.
std::string Describe(const std::vector<THtmlToken>& tokens) {
    std::wstring out;
    for (const THtmlToken& token : tokens) {
        const wchar_t* kinds[] = {L"T", L"O", L"C", L"N"};
        out += std::wstring(L"[") + kinds[static_cast<int>(token.kind)] + (token.tag ? std::wstring(1, token.tag) : L"") +
               L":" + token.text + L"]";
    }
    return base::WStringToUtf8(out);
}

// Each row compares the whole token sequence. The rows show that {n} gives an Open token while a
// line end gives a Break, that a raw tag {r} turns everything up to {/r} (or to the end) into
// text, and that empty input gives no tokens.
TEST(HtmlTextTokenizer, Table) {
    const struct {
        const wchar_t* input;
        std::vector<THtmlToken> expected;
        const char* note;
    } rows[] = {
        {L"plain", {Text(L"plain")}, "no tags"},
        {L"{c #386382}版本{/c}", {Open(L'c', L"#386382"), Text(L"版本"), Close(L'c')}, "colour with braces"},
        {L"<b>bold</b> <i>it</i>", {Open(L'b'), Text(L"bold"), Close(L'b'), Text(L" "), Open(L'i'), Text(L"it"), Close(L'i')},
         "angle brackets"},
        {L"{a  http://x/ }go{/a}", {Open(L'a', L"http://x/"), Text(L"go"), Close(L'a')}, "arguments trimmed"},
        {L"{f 宋体 12 bold}x{/f}", {Open(L'f', L"宋体 12 bold"), Text(L"x"), Close(L'f')}, "font face arguments"},
        {L"a{n}b", {Text(L"a"), Open(L'n'), Text(L"b")}, "line-break tag"},
        {L"a\r\nb", {Text(L"a"), Break(), Text(L"b")}, "CRLF is one break"},
        {L"a\nb", {Text(L"a"), Break(), Text(L"b")}, "LF is a break"},
        {L"{hello} <z> {/} 1 < 2 > 0", {Text(L"{hello} <z> {/} 1 < 2 > 0")}, "look-alikes stay text"},
        {L"{b>x", {Text(L"{b>x")}, "brackets must match"},
        {L"{c red", {Text(L"{c red")}, "unterminated tag"},
        {L"{/c x}", {Text(L"{/c x}")}, "end tags take no arguments"},
        {L"{r}{b}<u>{/r}{b}", {Open(L'r'), Text(L"{b}<u>"), Close(L'r'), Open(L'b')}, "raw text up to its end"},
        {L"{r}{b}", {Open(L'r'), Text(L"{b}")}, "raw to the end of the text"},
        {L"", {}, "empty"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(Describe(DuiLib::TokenizeHtmlText(row.input)), Describe(row.expected));
    }
}

TEST(HtmlTextTokenizer, ArgumentsSplitAtBlanks) {
    // Runs of blanks separate arguments, and leading and trailing blanks give none; all blanks
    // give an empty list.
    EXPECT_EQ(DuiLib::SplitHtmlArguments(L" icon.png  4 2 "), (std::vector<std::wstring>{L"icon.png", L"4", L"2"}));
    EXPECT_TRUE(DuiLib::SplitHtmlArguments(L"   ").empty());
}

}  // namespace
