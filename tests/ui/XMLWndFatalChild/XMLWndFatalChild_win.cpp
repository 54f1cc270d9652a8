// Creates a system window from the skin archive beside the executable the way the
// workbench does. Usage: ui_fatal_child LAYOUT
// Message boxes are answered at once and reported on standard output as
// "box <caption> <text> <style>" (UTF-8); a window that was built prints "created".
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "base/MessageBox.h"
#include "base/Utf.h"
#include "ui/XMLWnd.h"

namespace {

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);  // the process may end through ExitProcess, which flushes nothing
}

int AnswerBox(const wchar_t* text, const wchar_t* caption, unsigned style) {
    Print("box " + base::WStringToUtf8(caption) + " " + base::WStringToUtf8(text) + " " + std::to_string(style));
    return IDOK;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (args == nullptr || count < 2) return 2;
    const std::wstring layout = args[1];
    LocalFree(args);
    base::SetMessageBoxHandler(AnswerBox);
    CXMLWnd window(layout.c_str());
    if (window.Create(nullptr, L"Tessavond", WS_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES) == nullptr) {
        return 3;
    }
    Print("created");
    ::DestroyWindow(window.GetHWND());
    return 0;
}
