// The one call the extension-library protocol needs: an export that takes one
// zero-terminated UTF-16 text and returns one.
#pragma once
#include <windows.h>

namespace natives {

// Calls `proc` with `argument` on the calling thread and gives the text it returns:
// owned by the library, possibly null. On 32-bit x86 the export may be cdecl (the
// caller removes the argument) or stdcall (the export removes it): the call restores
// the stack from its own frame, so both leave it right.
const wchar_t* CallTextProc(FARPROC proc, const wchar_t* argument);

}  // namespace natives
