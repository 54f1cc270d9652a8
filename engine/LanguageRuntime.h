// The language runtime in an engine: the ES2015 built-ins the engine lacks (Map, Set,
// WeakMap, WeakSet, Promise, the iterators, Array.from ...) and the helpers that lowered
// code calls (the global __es2015). Each name is an accessor until first use, which loads
// the module defining it, so a script that touches none of them pays nothing but the
// accessors. A module is compiled once per process and kept as bytecode.
// Engine thread only, except ForgetCompiledRuntime.
#pragma once

#include "duktape.h"

namespace engine {

// Puts the runtime's names on a new engine's global objects. Called while the engine is
// built, before the engine's own built-in object (Duktape) is taken away: generators run
// on its coroutines.
void InstallLanguageRuntime(duk_context* ctx);

// Calls the promise module's job runner in protected mode; the result or the error is
// left on the stack. False when it threw.
bool TryRunPromiseJobs(duk_context* ctx);

// Any thread: forgets the compiled modules, so that the next engine compiles them again
// (for measuring a first run).
void ForgetCompiledRuntime();

}  // namespace engine
