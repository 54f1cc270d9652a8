// Which lines of a source hold code. The engine stops at a breakpoint only when execution
// enters its line within the function the line belongs to, so a breakpoint on a line where
// that function has no code (blank, comment, lone brace, the head of a function literal,
// a declaration without values) would never stop; the session arms such a breakpoint on
// the next line that holds code. A textual scan without the engine, portable.
#pragma once
#include <string_view>
#include <vector>

namespace engine {

// One entry per line (index 0: the first line), lines counted as the engine counts them
// (CR LF, CR, LF, U+2028, U+2029). A line holds code when anything besides white space,
// comments, braces and semicolons is on it, unless it is the head of a function literal
// with nothing after the body's opening brace ("function f(a) {", "var g = function () {"),
// of a method ("m(a) {", "static get n() {"), of an arrow function with nothing after the
// arrow ("var f = () => {", "var g = x =>") or a declaration without values ("var a, b;").
// A function literal's head that is an argument of a call opened on its line holds the
// call's code ("list.forEach(function (x) {", "new Promise(resolve => {"). A line inside a
// string continued with a backslash holds code.
std::vector<bool> LinesWithCode(std::string_view source);

// The line (0-based) to arm for a breakpoint on `line`: the first line from `line` on
// that holds code; `line` itself when none does.
int LineToArm(const std::vector<bool>& linesWithCode, int line);

}  // namespace engine
