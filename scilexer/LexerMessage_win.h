// The lexer message of older Scintilla versions, answered inside "SciLexer.DLL": Scintilla
// 5 left the choice of lexer to the application (SCI_SETILEXER with a lexer object), but
// the editor still sends SCI_SETLEXER with a lexer number. Process-wide, set up once from
// the library's entry point.
#pragma once
#include <windows.h>

namespace scilexer {

// Puts a window procedure in front of the registered "Scintilla" class of `module` that
// answers SCI_SETLEXER and hands every other message to Scintilla. False when the class
// is not registered or cannot be registered again.
bool WrapScintillaClass(HINSTANCE module);

// Removes the wrapped class (when the library is unloaded).
void UnwrapScintillaClass(HINSTANCE module);

}  // namespace scilexer
