// The script function CreateProcess.
#pragma once
#include "duktape.h"

namespace natives {

// Starts a program from the script's arguments and records. The new process's and
// thread's handles belong to the engine, which closes them when it ends: scripts copy
// the numbers out of the PROCESS_INFORMATION record, drop the record and go on using
// the process handle (WaitForInputIdle), so neither the record nor the call may close it.
// EXTENDED_STARTUPINFO_PRESENT is dropped from the flags (the structure passed has no
// attribute list). An application name longer than 259 characters or a command line
// longer than 32,766 is refused without a call: false, last error 206.
duk_ret_t NativeCreateProcess(duk_context* ctx);

}  // namespace natives
