// The lowered texts of the sources that did not compile as ES5.1 (engine/es2015/
// Lowering.h), kept per process by the source's MD5, so that a second run of a script
// lowers nothing. Any thread; the cache is shared under a lock.
#pragma once
#include <optional>
#include <string>

namespace engine {

// The kept lowering of a source; nothing when this process has lowered no such source.
std::optional<std::string> KeptLowering(const std::string& source);

// Lowers a source and keeps the result; throws es2015::SyntaxError.
std::string LowerSource(const std::string& source);

// Forgets the kept lowerings and the compiled language runtime (LanguageRuntime.h), so
// that the next run is like the first of a process: for measuring.
void ForgetLanguageCaches();

}  // namespace engine
