// The ES2015 lowering on its own: edits that keep lines, and the lowered text of the
// constructs, line for line.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/es2015/Lexer.h"
#include "engine/es2015/Lowering.h"
#include "engine/es2015/TextEdits.h"

namespace {

using engine::es2015::CountLineBreaks;
using engine::es2015::TextEdits;

// Each row builds a TextEdits over its source, runs its edit function on it and compares what
// Apply returns. Positions are byte offsets into the source and ranges are half-open, so in
// "abcdef" Replace(3, 4, "X") swaps only the d. Open(2, ...) lands before c and Close(4, ...)
// lands before e.
TEST(TextEdits, OpenOuterFirstCloseInnerFirstAndKeepLineBreaks) {
    struct Case {
        const char* note;
        const char* source;
        // Only records edits; the text is produced afterwards by Apply.
        void (*edit)(TextEdits&);
        const char* result;
    } const cases[] = {
        {"opens in call order, closes in reverse, replacement between", "abcdef",
         [](TextEdits& e) {
             e.Open(2, "[");
             e.Open(2, "(");
             e.Close(4, "]");
             e.Close(4, ")");
             // The replaced d lies between the two opens at 2 and the two closes at 4, so X ends
             // up inside both pairs: "[(cX)]".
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
             // The range [0, 2) is "ab", and the Close at 2 sits on its end, so both markers
             // travel with it to offset 4, the end of the text.
             e.Move(0, 2, 4);
         },
         ";c<ab>"},
        {"a slot filled after later edits keeps its place", "f()",
         [](TextEdits& e) {
             // The slot is reserved first at offset 2, so it comes before the later Open at the
             // same offset even though Fill supplies its text last.
             const size_t slot = e.Reserve(2);
             e.Open(2, "b");
             e.Fill(slot, "a");
         },
         "f(ab)"},
        {"edits inside a moved range go with it, edits after it stay", "ab;cd;e",
         [](TextEdits& e) {
             e.Replace(1, 2, "B");
             e.Open(4, "[");
             // Moving "ab;" (offsets 0 to 3) to the end carries the B replacement inside it. The
             // "[" at offset 4 stays before d in the text left behind, which gives "c[d;e" and
             // then "aB;".
             e.Move(0, 3, 7);
         },
         "c[d;eaB;"},
        {"edits on both sides of a moved range's line break", "a\nb;c",
         [](TextEdits& e) {
             e.Open(2, "<");
             e.Replace(3, 4, ",");
             e.Close(5, ">");
             // The range "a\nb" holds the Open at 2, so "<" moves with b and the line break
             // becomes a space. The Replace at 3 and the Close at 5 lie outside the range and
             // stay. At the target offset 5 the Close ">" comes before the moved text.
             e.Move(0, 3, 5);
         },
         "\n,c>a <b"},
    };
    for (const Case& row : cases) {
        // All rows share one test, so the note labels any failure with its row.
        SCOPED_TRACE(row.note);
        TextEdits edits(row.source);
        row.edit(edits);
        EXPECT_EQ(edits.Apply(), row.result);
    }
}

// Edits that cannot all hold are refused when the text is made.
TEST(TextEdits, RefusesConflictingEdits) {
    // Every row edits "abcd" and expects Apply to throw std::logic_error. A throw from row.edit
    // itself would escape EXPECT_THROW and fail the test, so recording conflicting edits must not
    // throw. The last row moves [1, 3) and [2, 4), which overlap without either containing the
    // other.
    struct Case {
        const char* note;
        void (*edit)(TextEdits&);
    } const cases[] = {
        {"overlapping replacements", [](TextEdits& e) { e.Replace(0, 2, "x"); e.Replace(1, 3, "y"); }},
        {"two replacements from one place", [](TextEdits& e) { e.Replace(1, 2, "x"); e.Replace(1, 3, "y"); }},
        {"an insertion inside a replaced range", [](TextEdits& e) { e.Replace(0, 3, "x"); e.Open(1, "y"); }},
        {"two moves from one place", [](TextEdits& e) { e.Move(0, 1, 4); e.Move(0, 2, 4); }},
        {"a moved range crossing the end of another moved range",
         [](TextEdits& e) { e.Move(1, 3, 4); e.Move(2, 4, 0); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.note);
        TextEdits edits("abcd");
        row.edit(edits);
        EXPECT_THROW(edits.Apply(), std::logic_error);
    }
}

// Each construct lowered: the text the engine compiles, on the source's lines.
TEST(Lowering, KeepsEveryLineWhereItWas) {
    struct Case {
        // In the class rows the method named get is written through an object key m, while run
        // keeps its own key; the method's name is always the string given to __es2015.method.
        const char* source;
        // The let in the block is renamed a$1 so it does not clash with the outer a. The for...of
        // gains a finally that closes the cursor in the row whose body has a break, not in the one
        // without. A loop body whose closure captures the loop variable is wrapped in a function
        // called on each pass, with its result kept in $r. A generator's default parameter is read
        // from arguments[0] and tested against void 0.
        const char* lowered;
    } const cases[] = {
        {"var s = `a${x}\nb`;", "var s = (\"a\".concat(x, \"\\n\\\nb\"));"},
        {"let a = 1;\n{ let a = 2; }", "var a = 1;\n{ var a$1 = 2; }"},
        {"f(x =>\n  x + 1);", "f(function (x) {\n  return x + 1; });"},
        {"for (const v of list)\n  log(v);",
         "try { for (var $cursor = __es2015.cursor(list); $cursor.step(); )\n  { var v$1 = $cursor.value; log(v$1); } } "
         "catch ($error) { __es2015.abandon($error, $cursor); }"},
        {"for (const v of list)\n  if (v) break;",
         "try { for (var $cursor = __es2015.cursor(list); $cursor.step(); )\n  { var v$1 = $cursor.value; if (v$1) break; } } "
         "catch ($error) { __es2015.abandon($error, $cursor); } finally { if ($cursor) $cursor.close(); }"},
        {"class A extends B {\n  m() {}\n}",
         "var A = __es2015.cls(__es2015.parent(B), \n  function ($super) { var A = __es2015.defaultConstructor(\"A\", "
         "$super, true); __es2015.inherits(A, $super); __es2015.method(A.prototype, \"m\", { m() {} }.m);\nreturn A; "
         "});"},
        {"class A {\n  run() {}\n  get() {}\n}",
         "var A = __es2015.cls(null, \n  function () { var A = __es2015.defaultConstructor(\"A\", null, "
         "false); __es2015.method(A.prototype, \"run\", { run() {} }.run);\n  __es2015.method(A.prototype, \"get\", "
         "{ m() {} }.m);\nreturn A; });"},
        {"for (let i = 0; i < 2; i++) {\n  fs.push(() => i);\n}",
         "var $r; for (var i$1 = 0; i$1 < 2; i$1++) { $r = (function (i$1) {\"use duk notail\"; \n"
         "  fs.push(function () { return i$1; });\n})(i$1); }"},
        {"for (const v of list) fs.push(() => v);",
         "var $r; try { for (var $cursor = __es2015.cursor(list); $cursor.step(); ) { $r = (function () { "
         "\"use duk notail\"; var v$1 = $cursor.value; fs.push(function () { return v$1; }); })(); } } "
         "catch ($error) { __es2015.abandon($error, $cursor); }"},
        {"function* g() {\n  yield 1;\n}",
         "__es2015.generatorFunction(g); function g() {\"use duk notail\"; return __es2015.generator(this, "
         "void 0, function () { \n  __es2015.yieldValue(1);\n }, g, new.target); }"},
        {"function* g(a = 1) {\n  yield () => this;\n}",
         "__es2015.generatorFunction(g); function g() {\"use duk notail\"; var $this = this; var a = arguments[0]; if "
         "(a === void 0) a = 1; return __es2015.generator(this, void 0, function () { \n  __es2015.yieldValue(function "
         "() { return $this; });\n }, g, new.target); }"},
        {"var o = { m() {\n  return super.m();\n} };",
         "var o = __es2015.homed({ m: __es2015.named(function $self() {\n  return __es2015.superOf($self).m.call(this);"
         "\n}, \"m\") });"},
        {"for ([k, v] in o)\n  f(k);", "var $cursor; for ( var $property in o)\n  { $cursor = __es2015.cursor($property), "
         "k = $cursor.take(), v = $cursor.take(), $cursor = $cursor.close(); f(k); }"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.source);
        const std::string lowered = engine::es2015::LowerToEs5(row.source);
        EXPECT_EQ(lowered, row.lowered);
        // Beyond the exact text, the break counts must match: no lowering may move source text to
        // another line.
        EXPECT_EQ(CountLineBreaks(lowered), CountLineBreaks(row.source));
    }
}

// Programs that ES2015 refuses before they run, each with where the error is reported;
// and programs near them that are valid and must lower.
TEST(Lowering, RefusesInvalidProgramsAtTheirPosition) {
    // Each refused row must throw engine::es2015::SyntaxError with an offset equal to the first
    // place its at text occurs in the source. So at holds enough context to be unique there, as
    // "a) =>" picks the second a of (a, b, a). An at that is not found gives npos and fails the
    // comparison.
    struct Case {
        const char* source;
        const char* at;  // the text the error points at
    } const refused[] = {
        {"var f = (a, b, a) => a;", "a) =>"},
        {"var o = { m(x, x) {} };", "x) {}"},
        {"function f(a, [a]) {}", "a]"},
        {"function f(a = 1) { 'use strict'; }", "'use strict'"},
        {"var f = ({ a }) => { \"use strict\"; };", "\"use strict\""},
        {"class A { constructor() {} constructor() {} }", "constructor() {} }"},
        {"class A { static prototype() {} }", "static"},
        {"class let {}", "let"},
        {"class A { m() { var static; } }", "static;"},
        {"'use strict';\nvar yield;", "yield"},
        {"var o = { get g(a) {} };", "(a)"},
        {"var o = { set s() {} };", "()"},
        {"class A { set s(a, b) {} }", "(a, b)"},
        {"if (true) let x = 1;", "let"},
        {"while (false) const c = 1;", "const"},
        {"label: class C {}", "class"},
        {"const c;", ";"},
        {"let [a];", ";"},
        {"for (const i; ; ) {}", "; ; )"},
        {"let let = 1;", "let = 1"},
        {"(function () { { let f; var f; } });", "f; }"},
        {"{ var g; let g; }", "g; }"},
        {"{ let h; { var h; } }", "h; } }"},
        {"function* g(x = yield) {}", "yield)"},
        {"var f = ([...x = []]) => x;", "...x"},
        {"for (var x of []) function f() {}", "function"},
        {"while (false) label: function f() {}", "function"},
        {"class A { m() { with (this) {} } }", "with"},
        {"var g = function* yield() {};", "yield"},
        {"function* g() { function yield() {} }", "yield()"},
        {"let o = {};\nfor ((this) of []) {}", "(this)"},
        {"var a, b;\n[a + b] = [];", "a + b"},
        {"var a, b;\n[...a, b] = [];", "...a"},
        {"({ \\u0067et m() {} });", "m()"},
        {"var v\\u0061r = 1;", "v\\u0061r"},
        {"\\u0069f (true) {}", "\\u0069f"},
        {"var o = { m() { return function () { return super.m; }; } };", "super.m; }"},
        {"var o = { m: function () { return super.m; } };", "super.m; }"},
        {"var o = { m() { super(); } };", "super(); }"},
        {"var o = { m() { return () => super(); } };", "super(); }"},
    };
    for (const Case& row : refused) {
        SCOPED_TRACE(row.source);
        const std::string source = row.source;
        try {
            engine::es2015::LowerToEs5(source);
            // ADD_FAILURE records the row and the loop goes on. An exception of another type
            // leaves the catch and ends the test.
            ADD_FAILURE() << "lowered";
        } catch (const engine::es2015::SyntaxError& e) {
            EXPECT_EQ(e.offset, source.find(row.at)) << e.what();
        }
    }
    // These programs sit close to refused ones and must lower without any exception. They include
    // let and yield as plain names outside strict code, a repeated parameter name in a plain
    // function, and a 'use strict' inside a nested block, which is no directive. Others are a
    // static method named constructor and super inside an arrow within a method.
    const char* const valid[] = {
        "var let = 1;\nif (let) let\nx = 2;",
        "function f(a, a) { return a; }",
        "function f(a = 1) { { 'use strict'; } var yield = 2; }",
        "function f() { 'use strict'; }\nvar static = 1;",
        "var o = { get: 1, set: 2, static() {}, get static() { return 1; } };",
        "class A { static constructor() {} prototype() {} 'constructor'() {} }",
        "var o = { v\\u0061r: 1 };\no.v\\u0061r = 2;",
        "for (const k in {}) {}\nfor (const v of []) {}",
        "var a, b;\n[a, ...b] = [1, 2];\nvar f = ([c, ...d]) => d;",
        "if (a) function f() {}\nlabel: function g() {}\nfunction* h() { var e = function yield() {}; }",
        "let a = {};\n(a) = 1;\n(a.b) = 2;\n[(a), a.c] = [1, 2];\nfor (a.d of []) {}",
        "var g; { let g; }\n{ var h; }\n{ let h; }\ntry {} catch (e) { var e; }",
        "var o = { m() { return () => super.m; }, get g() { return super.g; }, set s(v) { super.s = v; } };",
        "var k, v;\nfor ([k, v] in {}) {}\nfor ({ length: k } in {}) {}\nfor (let [a, b] in {}) {}",
    };
    for (const char* source : valid) {
        SCOPED_TRACE(source);
        EXPECT_NO_THROW(engine::es2015::LowerToEs5(source));
    }
}

}  // namespace
