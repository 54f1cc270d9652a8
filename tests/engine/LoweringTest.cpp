// The ES2015 lowering on its own: edits that keep lines, and the lowered text of the
// constructs, line for line.
#include <gtest/gtest.h>

#include <string>

#include "engine/es2015/Lexer.h"
#include "engine/es2015/Lowering.h"
#include "engine/es2015/TextEdits.h"

namespace {

using engine::es2015::CountLineBreaks;
using engine::es2015::TextEdits;

TEST(TextEdits, OpenOuterFirstCloseInnerFirstAndKeepLineBreaks) {
    struct Case {
        const char* note;
        const char* source;
        void (*edit)(TextEdits&);
        const char* result;
    } const cases[] = {
        {"opens in call order, closes in reverse, replacement between", "abcdef",
         [](TextEdits& e) {
             e.Open(2, "[");
             e.Open(2, "(");
             e.Close(4, "]");
             e.Close(4, ")");
             e.Replace(3, 4, "X");
         },
         "ab[(cX)]ef"},
        {"a replaced range keeps its line breaks after the text", "a\nb\nc", [](TextEdits& e) { e.Replace(0, 3, "Z"); },
         "Z\n\nc"},
        {"a moved range goes on one line and leaves its breaks", "x\ny;z", [](TextEdits& e) { e.Move(0, 3, 4); },
         "\n;x yz"},
        {"what opens a moved range moves with it", "ab;c",
         [](TextEdits& e) {
             e.Open(0, "<");
             e.Close(2, ">");
             e.Move(0, 2, 4);
         },
         ";c<ab>"},
        {"a slot filled after later edits keeps its place", "f()",
         [](TextEdits& e) {
             const size_t slot = e.Reserve(2);
             e.Open(2, "b");
             e.Fill(slot, "a");
         },
         "f(ab)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        TextEdits edits(row.source);
        row.edit(edits);
        EXPECT_EQ(edits.Apply(), row.result);
    }
}

// Each construct lowered: the text the engine compiles, on the source's lines.
TEST(Lowering, KeepsEveryLineWhereItWas) {
    struct Case {
        const char* source;
        const char* lowered;
    } const cases[] = {
        {"var s = `a${x}\nb`;", "var s = (\"a\".concat(x, \"\\n\\\nb\"));"},
        {"let a = 1;\n{ let a = 2; }", "var a = 1;\n{ var a$1 = 2; }"},
        {"f(x =>\n  x + 1);", "f(function (x) {\n  return x + 1; });"},
        {"for (const v of list)\n  log(v);",
         "try { for (var $cursor = __es2015.cursor(list); $cursor.step(); )\n  { var v$1 = $cursor.value; log(v$1); } } "
         "catch ($error) { __es2015.abandon($error, $cursor); } finally { if ($cursor) $cursor.close(); }"},
        {"class A extends B {\n  m() {}\n}",
         "var A = __es2015.cls(__es2015.parent(B), \n  function ($super) { __es2015.inherits(A, $super); function A() "
         "{ "
         "__es2015.checkNew(this, A); return __es2015.superCall(this, $super, arguments); } "
         "__es2015.method(A.prototype, \"m\", function () {});\nreturn A; });"},
        {"function* g() {\n  yield 1;\n}",
         "function g() {return __es2015.generator(this, arguments, function () { \n  __es2015.yieldValue(1);\n }, g); }"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.source);
        const std::string lowered = engine::es2015::LowerToEs5(row.source);
        EXPECT_EQ(lowered, row.lowered);
        EXPECT_EQ(CountLineBreaks(lowered), CountLineBreaks(row.source));
    }
}

}  // namespace
