// SCI_SETLEXER by lexer number, mapped onto Lexilla's lexers by name.
#include "scilexer/LexerMessage_win.h"

#include <cstring>

#include "ILexer.h"
#include "Lexilla.h"
#include "SciLexer.h"
#include "Scintilla.h"

namespace scilexer {
namespace {

constexpr UINT kSetLexerMessage = 4001;  // SCI_SETLEXER, gone from Scintilla 5
constexpr wchar_t kClassName[] = L"Scintilla";

// Lexer numbers the editor sends and the Lexilla lexer each stands for.
struct LexerByNumber {
    WPARAM number;
    const char* name;
};
constexpr LexerByNumber kLexers[] = {
    {SCLEX_CPP, "cpp"},
};

// Scintilla's own window procedure; set once at library load, before any window exists.
WNDPROC gScintillaProc = nullptr;

const char* LexerName(WPARAM number) {
    for (const LexerByNumber& row : kLexers) {
        if (row.number == number) return row.name;
    }
    return nullptr;
}

// Lexilla is linked into this library, so it is called directly: its exports are
// stdcall, and a lookup by undecorated name fails on 32-bit Windows.
LRESULT SetLexerByNumber(HWND hWnd, WPARAM number) {
    const char* name = LexerName(number);
    if (name == nullptr) return 0;  // an unknown number leaves the lexer as it is
    Scintilla::ILexer5* lexer = CreateLexer(name);
    if (lexer == nullptr) return 0;
    // Scintilla takes ownership of the lexer and releases it when replaced.
    ::CallWindowProcW(gScintillaProc, hWnd, SCI_SETILEXER, 0, reinterpret_cast<LPARAM>(lexer));
    return 0;
}

LRESULT CALLBACK WrappedProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kSetLexerMessage) return SetLexerByNumber(hWnd, wParam);
    return ::CallWindowProcW(gScintillaProc, hWnd, message, wParam, lParam);
}

}  // namespace

// The class is registered again with the same settings and this procedure: a class's
// procedure can only be changed through a window, and none exists yet.
bool WrapScintillaClass(HINSTANCE module) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!::GetClassInfoExW(module, kClassName, &wc)) return false;
    if (!::UnregisterClassW(kClassName, module)) return false;
    gScintillaProc = wc.lpfnWndProc;
    wc.lpfnWndProc = WrappedProc;
    return ::RegisterClassExW(&wc) != 0;
}

void UnwrapScintillaClass(HINSTANCE module) { ::UnregisterClassW(kClassName, module); }

}  // namespace scilexer
