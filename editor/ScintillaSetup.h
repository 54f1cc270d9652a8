// The look and behaviour of the editor's Scintilla window: font, UTF-8, the JavaScript
// colouring by the C-family lexer, the breakpoint, line-number and fold margins with
// their markers, keywords, scroll bars and tab width. UI thread only.
#pragma once

#include "editor/SciSender.h"

namespace editor {

// Sends the set-up messages in their fixed order. The last one turns undo collection
// off, so that the text loaded next cannot be undone (LoadEditorText turns it on again).
void ConfigureScriptEditing(const SciSender& sci);

}  // namespace editor
