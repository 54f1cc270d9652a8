// The script text inside the editing window: loading it so that loading cannot be undone
// and counts as unmodified, and reading it back. UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "editor/SciSender.h"

namespace editor {

// Appends `utf8` while undo collection is off (as the set-up leaves it), then turns undo
// collection on and marks the document unmodified.
void LoadEditorText(const SciSender& sci, std::string_view utf8);

// The whole document as UTF-8 (empty without a window).
std::string ReadEditorText(const SciSender& sci);

// True when the document changed since it was loaded or last marked saved.
bool IsEditorTextModified(const SciSender& sci);

// Marks the document unmodified (after a save).
void MarkEditorTextSaved(const SciSender& sci);

}  // namespace editor
