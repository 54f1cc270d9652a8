// The script functions GetPrivateProfileString, WritePrivateProfileString and
// GetPrivateProfileInt. A null section, key or text keeps its Windows meaning. A file
// name longer than Windows takes is refused without a call: 0 and an empty text, false,
// or the default, with last error 206 (ERROR_FILENAME_EXCED_RANGE).
#pragma once
#include "duktape.h"

namespace natives {

// Reads into an OutString record through a buffer of the size argument's characters:
// the text up to its first zero (the first name of a name list) becomes the record's
// text. Gives the characters copied; 0, with an empty text, for a size below 1.
duk_ret_t NativeGetPrivateProfileString(duk_context* ctx);
duk_ret_t NativeWritePrivateProfileString(duk_context* ctx);
duk_ret_t NativeGetPrivateProfileInt(duk_context* ctx);

}  // namespace natives
