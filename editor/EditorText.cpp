// Loading and reading the editing window's document.
#include "editor/EditorText.h"

#include <vector>

#include "Scintilla.h"

namespace editor {

// An empty text appends nothing, but undo collection is still turned on and the save point still
// set. An empty script therefore also starts out unmodified.
void LoadEditorText(const SciSender& sci, std::string_view utf8) {
    if (!utf8.empty()) sci.SendPtr(SCI_APPENDTEXT, utf8.size(), utf8.data());
    sci.Send(SCI_SETUNDOCOLLECTION, 1);
    MarkEditorTextSaved(sci);
}

std::string ReadEditorText(const SciSender& sci) {
    const intptr_t length = sci.Send(SCI_GETTEXTLENGTH);
    if (length <= 0) return std::string();
    // Scintilla writes a terminating zero after the text, so the buffer holds one byte more than
    // the length. The string keeps only the length bytes.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    sci.SendPtr(SCI_GETTEXT, buffer.size(), buffer.data());
    return std::string(buffer.data(), static_cast<size_t>(length));
}

bool IsEditorTextModified(const SciSender& sci) { return sci.Send(SCI_GETMODIFY) != 0; }

void MarkEditorTextSaved(const SciSender& sci) { sci.Send(SCI_SETSAVEPOINT); }

}  // namespace editor
