// CSciLexerUI: the layout control that holds the editor's Scintilla window. It moves and
// shows the window with the control (CWndUI) and names its class "SciLexerUI", which the
// toolkit's key handling recognises to leave Tab to the editing window. Destroying the
// control leaves the window alone: the editor destroys it when it closes.
// UI thread of the editor window only.
#pragma once
#include <windows.h>

#include "ui/CWndUI.h"

class CSciLexerUI : public CWndUI {
public:
    CSciLexerUI() = default;

    LPCTSTR GetClass() const override;  // "SciLexerUI"
};

namespace editor {

// For the layout element "SciLexer" in any letter case: a CSciLexerUI holding a new
// "Scintilla" child window of `parent`. "SciLexer.DLL" beside the executable is loaded
// the first time (once per process); when it or the window is missing the control has
// no window. Any other element name: null. The caller owns the control.
CSciLexerUI* CreateSciLexerControl(LPCTSTR elementName, HWND parent);

}  // namespace editor
