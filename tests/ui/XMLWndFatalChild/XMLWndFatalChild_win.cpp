// Creates a system window from the skin archive beside the executable the way the
// workbench does. Usage: ui_fatal_child LAYOUT
// Message boxes are answered at once and reported on standard output as
// "box <caption> <text> <style>" (UTF-8); a window that was built prints "created".
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "base/MessageBox.h"
#include "tests/support/BoxReport.h"
#include "ui/XMLWnd.h"

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr || count < 2) return 2;
    const std::wstring layout = args[1];
    LocalFree(args);
    base::SetMessageBoxHandler(tests::ReportBox);
    CXMLWnd window(layout.c_str());
    if (window.Create(nullptr, L"Tessavond", WS_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        return 3;
    }
    tests::PrintNow("created");
    ::DestroyWindow(window.GetHWND());
    return 0;
}
