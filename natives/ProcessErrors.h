// The script functions GetLastError and FormatMessage: the reason a Windows call
// failed and its text.
#pragma once
#include "duktape.h"

namespace natives {

duk_ret_t NativeGetLastError(duk_context* ctx);

// FormatMessageW with the system allocating the text. Inserts are always ignored (the
// script passes no arguments for them), and the source is a script string for
// FORMAT_MESSAGE_FROM_STRING or none: no script value becomes an address. Gives the
// empty string when there is no message.
duk_ret_t NativeFormatMessage(duk_context* ctx);

}  // namespace natives
