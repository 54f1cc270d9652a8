// Entry point of "SciLexer.DLL": registers the "Scintilla" window class with the lexer
// message answered (see LexerMessage_win.h) when a process loads the library.
#include <windows.h>

#include "ScintillaTypes.h"
#include "ScintillaWin.h"
#include "scilexer/LexerMessage_win.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!Scintilla::Internal::RegisterClasses(module)) return FALSE;
        return scilexer::WrapScintillaClass(module) ? TRUE : FALSE;
    }
    // At process end (reserved set) Windows cleans up; only an unload releases resources.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        scilexer::UnwrapScintillaClass(module);
        Scintilla::Internal::ResourcesRelease(true);
    }
    return TRUE;
}
