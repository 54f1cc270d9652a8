// Opens the editor on the script named on the command line from a folder without
// "SciLexer.DLL", saves and closes it, and reports each step on standard output (message
// boxes are answered and reported, never shown).
#include <windows.h>

#include <ole2.h>

#include "base/MessageBox.h"
#include "editor/EditFrameWnd.h"
#include "tests/editor/EditorPump.h"
#include "tests/support/BoxReport.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    ::OleInitialize(nullptr);
    base::SetMessageBoxHandler(tests::ReportBox);
    CEditFrameWnd editor(argv[1], nullptr, nullptr);
    if (editor.Create(nullptr, CEditFrameWnd::kCaption, WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0) == nullptr) return 3;
    tests::PumpUntilIdle();
    tests::PrintNow(editor.GetEditing().HasWindow() ? "editing window; " : "no editing window; ");
    const bool saved = editor.SaveScript();
    tests::PrintNow(std::string("; saved ") + (saved ? "1" : "0"));
    ::SendMessageW(editor.GetHWND(), WM_CLOSE, 0, 0);
    tests::PumpUntilIdle();
    tests::PrintNow("; closed");
    ::OleUninitialize();
    return 0;
}
