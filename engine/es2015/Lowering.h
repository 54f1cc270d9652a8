// Lowers script source written in ES2015 (without modules and async functions) to the
// ES5.1 the engine compiles. The result keeps every line of the source where it was, so
// the engine's lines (errors, stack traces, breakpoints, stepping) are the source's.
// Lowered code calls helpers of the language runtime (engine/es2015/runtime) through the
// global named kRuntimeName. Portable.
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
