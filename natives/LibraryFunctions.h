// The script functions LoadLibrary, CallProcAddress and GetModuleFileName: extension
// libraries and module paths.
//
// Module handles are load addresses, which need not fit the 32-bit numbers scripts
// hold, so scripts get per-engine module numbers instead (1, 2 ...; 0 stays the
// failure result), the same number for the same module. The engine keeps one load
// reference per module and releases it when it ends; while the engine lives, a module
// a script loaded stays loaded, so no call can reach code that was unloaded.
#pragma once
#include "duktape.h"

namespace natives {

// LoadLibraryW of the path: the module's number, 0 on failure.
duk_ret_t NativeLoadLibrary(duk_context* ctx);

// Calls the export named by argument 1 of the module numbered by argument 0 with the
// text of argument 2 (the empty text when only two arguments are given). Gives the
// returned text, the empty string for a null result, undefined when there is no such
// export or module.
duk_ret_t NativeCallProcAddress(duk_context* ctx);

// GetModuleFileNameW of a module number (null or 0: the program's own executable)
// into an OutString record; the buffer size is argument 2 (null: 260). Gives the
// characters copied; 0, with an empty text, for an unknown number or a size below 1.
duk_ret_t NativeGetModuleFileName(duk_context* ctx);

}  // namespace natives
