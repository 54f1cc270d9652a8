// The lowered texts of the sources that did not compile as ES5.1 (engine/es2015/
// Lowering.h), kept per process by the source's MD5, so that a second run of a script
// lowers nothing. A workbench edits and runs a script again and again: what is kept is
// bounded in size, and the texts used least recently are forgotten first. Any thread;
// the cache is shared under a lock.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// How many bytes of lowered text a process keeps at most: a few of the largest scripts
// (100,000 lines lower to about 7 MB).
inline constexpr size_t kKeptLoweringBudget = 32u << 20;

// A lowered text, shared with the cache rather than copied: a long script's is megabytes.
using LoweredText = std::shared_ptr<const std::string>;

// The kept lowering of a source; null when this process has lowered no such source.
LoweredText KeptLowering(const std::string& source);

// Lowers a source and keeps the result; throws es2015::SyntaxError.
LoweredText LowerSource(const std::string& source);

// The bytes the kept lowerings take (their texts and a fixed amount per entry).
size_t KeptLoweringBytes();

// Changes the bound (kKeptLoweringBudget) and forgets what is over it: for tests.
void SetKeptLoweringBudget(size_t bytes);

// Forgets the kept lowerings and the compiled language runtime (LanguageRuntime.h), so
// that the next run is like the first of a process: for measuring.
void ForgetLanguageCaches();

}  // namespace engine
