// Where a value that is not an Error object was thrown. Such a value carries no file or
// line, so the engine's throw hook notes the site of the latest one for its report.
// Engine thread only.
#pragma once
#include <optional>
#include <string>

#include "duktape.h"

namespace engine {

struct ThrowSite {
    std::string fileName;  // origin name of the throwing script, UTF-8
    int line = 0;          // 1-based
};

// Hooks the engine's throw path; called once, before any script runs.
void InstallThrowHook(duk_context* ctx);

// Where the value at `index` was thrown, when it is the value of the latest throw of a
// non-Error value from script code; nothing otherwise.
std::optional<ThrowSite> FindThrowSite(duk_context* ctx, duk_idx_t index);

}  // namespace engine
