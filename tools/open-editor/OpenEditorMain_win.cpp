// open-editor.exe SCRIPT [--png OUT]: opens the script editor on one script as the
// workbench does (modal, new scripts named through the name dialog), for trying the
// editor by hand. With --png the editor is photographed from the screen once it has
// settled, saved as a PNG and closed. Exit code 0 after the editor has closed, 2 on bad
// usage, 1 when the picture could not be written.
#include <windows.h>

#include <ole2.h>

#include <cstdio>
#include <string>

#include "app/ScriptEditorOpening.h"
#include "editor/EditFrameWnd.h"
#include "toolkit/render/RenderSurface_win.h"

namespace {

constexpr UINT kSettleMs = 2000;

std::wstring gPngPath;     // set once before the editor opens
bool gPngWritten = false;  // UI thread only

bool PhotographWindow(HWND window, const std::wstring& path) {
    RECT rc{};
    ::GetWindowRect(window, &rc);
    auto surface = DuiLib::CRenderSurface::Create(rc.right - rc.left, rc.bottom - rc.top);
    if (!surface) return false;
    const HDC screen = ::GetDC(nullptr);
    ::BitBlt(surface->GetDC(), 0, 0, surface->GetWidth(), surface->GetHeight(), screen, rc.left, rc.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
    ::GdiFlush();
    return surface->SavePng(path);
}

void CALLBACK OnSettled(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    const HWND editor = ::FindWindowW(L"VelquarinWnd", CEditFrameWnd::kCaption);
    if (editor == nullptr) return;
    gPngWritten = PhotographWindow(editor, gPngPath);
    ::PostMessageW(editor, WM_CLOSE, 0, 0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool withPng = argc == 4 && std::wstring(argv[2]) == L"--png";
    if (argc != 2 && !withPng) {
        ::fputws(L"usage: open-editor.exe SCRIPT [--png OUT]\n", stderr);
        return 2;
    }
    if (withPng) {
        gPngPath = argv[3];
        ::SetTimer(nullptr, 0, kSettleMs, &OnSettled);
    }
    // The help page's browser is a COM control.
    ::OleInitialize(nullptr);
    app::RunScriptEditor(nullptr, argv[1]);
    ::OleUninitialize();
    return withPng && !gPngWritten ? 1 : 0;
}
