// Lowers script source written in ES2015 (without modules and async functions) to the
// ES5.1 the engine compiles. The result keeps every line of the source where it was, so
// the engine's lines (errors, stack traces, breakpoints, stepping) are the source's.
// Lowered code calls helpers of the language runtime (engine/es2015/runtime) through the
// global named kRuntimeName. Portable.
//
// Why a translator of our own: a maintained one from the npm registry, run inside this
// engine, was measured far too slow for a script's start (buble 0.20.0: over a second to
// load and to lower 1,000 lines, and no generators); patching the engine's compiler for
// block scope, classes and generators would rewrite most of it. This one parses in C++
// and edits the source text in place (TextEdits.h): 1,000 lines take a few milliseconds,
// and generators run on the engine's own coroutines (runtime/core.js).
#pragma once
#include <string>
#include <string_view>

namespace engine::es2015 {

// The global through which lowered code reaches its runtime helpers.
inline constexpr char kRuntimeName[] = "__es2015";
// The origin names of the runtime's modules start with this; the stack frames of an error
// report leave them out.
inline constexpr char kRuntimeOriginPrefix[] = "es2015 runtime/";

// The lowered text; throws SyntaxError (Lexer.h) for source that is not valid ES2015 or
// uses what the engine cannot run.
std::string LowerToEs5(std::string_view source);

}  // namespace engine::es2015
