// The stack size of every thread that runs a script engine.
#pragma once
#include <cstddef>

namespace engine {

// Reserved (not committed) stack of a script thread. Measured on x86_64 by
// bench_stack_depth, the engine's deepest recursion at its limit takes 2.2 MB (nested
// groups of a regular expression); nested native calls (1.0 MB), the compiler (1.4 MB)
// and a regular expression compiled at that depth take 4.6 MB together. i686 frames are
// smaller. The rest is the margin for natives and Windows called at depth; below it the
// engine's own stack check throws a RangeError on any thread.
inline constexpr std::size_t kScriptThreadStackBytes = 16 * 1024 * 1024;

}  // namespace engine
