// CSciLexerUI and the loading of the editing component library.
#include "editor/SciLexerUI.h"

#include <string>

#include "base/Paths.h"

LPCTSTR CSciLexerUI::GetClass() const { return L"SciLexerUI"; }

namespace editor {
namespace {

constexpr wchar_t kLibraryName[] = L"SciLexer.DLL";
constexpr wchar_t kWindowClass[] = L"Scintilla";

// Loaded from the executable's folder only, the first time any thread asks, and kept
// for the life of the process (its window class must outlive every editor).
bool IsLibraryLoaded() {
    static const HMODULE library = ::LoadLibraryW((base::GetModuleDirString() + kLibraryName).c_str());
    return library != nullptr;
}

HWND CreateEditingWindow(HWND parent) {
    if (!IsLibraryLoaded()) return nullptr;
    return ::CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP, 0, 0, 0, 0,
                             parent, nullptr, nullptr, nullptr);
}

}  // namespace

CSciLexerUI* CreateSciLexerControl(LPCTSTR elementName, HWND parent) {
    if (elementName == nullptr || ::_wcsicmp(elementName, L"SciLexer") != 0) return nullptr;
    auto* control = new CSciLexerUI();
    control->Attach(CreateEditingWindow(parent));
    return control;
}

}  // namespace editor
