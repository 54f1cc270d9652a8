// The language runtime's modules as the build embedded them (engine/es2015/runtime/*.js,
// see cmake/EmbedRuntime.cmake). Portable.
#pragma once
#include <cstddef>

namespace engine::es2015 {

struct RuntimeSource {
    const char* name;  // the file name without ".js"
    const char* text;  // the module: one function expression, ES5.1
};

extern const RuntimeSource kRuntimeSources[];
extern const size_t kRuntimeSourceCount;

}  // namespace engine::es2015
