// The runtime-library file functions of scripts (fopen, ftell, fseek, rewind, fread,
// fclose). Scripts get small per-engine stream ids, never FILE pointers; streams a
// script leaves open are closed with its engine.
#pragma once
#include <string_view>

#include "duktape.h"

namespace natives {

duk_ret_t NativeFopen(duk_context* ctx);
duk_ret_t NativeFtell(duk_context* ctx);
duk_ret_t NativeFseek(duk_context* ctx);
duk_ret_t NativeRewind(duk_context* ctx);
duk_ret_t NativeFread(duk_context* ctx);
duk_ret_t NativeFclose(duk_context* ctx);

// True for the mode texts the runtime library accepts without ending the process:
// r, w or a, then at most one each of '+', 'b' and 't' (not both 'b' and 't').
bool IsValidStreamMode(std::wstring_view mode);

}  // namespace natives
