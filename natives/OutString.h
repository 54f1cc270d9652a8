// The out-parameter records OutString and OutObject: a number and a text that
// natives write results into.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Binding.h"

namespace natives {

struct OutStringData : engine::Record {
    static const engine::RecordType kType;
    OutStringData() : Record(kType) {}

    int32_t value = -1;  // the constructor's single argument; read by nothing
    std::string text;    // UTF-8 text, or raw bytes from fread; Value reads up to the first zero byte
};

void RegisterOutStringClasses(duk_context* ctx);

}  // namespace natives
