// capture-window.exe TITLE OUT.png [WAIT_MS]: saves what the screen shows of the top-level
// window titled TITLE as a PNG (screenshots of running programs for the documentation).
// Waits up to WAIT_MS (default 10000) for the window. Exit code 0 on success, 1 when the
// window never appeared or the file could not be written, 2 on bad usage.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/render/ImagePngWriter.h"

namespace {

HWND WaitForWindow(const wchar_t* title, DWORD waitMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (HWND window = ::FindWindowW(nullptr, title)) return window;
        if (::GetTickCount() - start > waitMs) return nullptr;
        ::Sleep(100);
    }
}

// The window's screen rectangle as 0xAARRGGBB pixels, rows from the top.
std::vector<uint32_t> CaptureRect(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const auto* source = static_cast<const uint32_t*>(bits);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = source[i] | 0xFF000000u;  // opaque
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: capture-window TITLE OUT.png [WAIT_MS]\n", stderr);
        return 2;
    }
    const DWORD waitMs = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 10000;
    HWND window = WaitForWindow(argv[1], waitMs);
    if (window == nullptr) {
        std::fputs("capture-window: no such window\n", stderr);
        return 1;
    }
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const std::vector<uint32_t> pixels = CaptureRect(rect);
    const std::string png = DuiLib::EncodePng(rect.right - rect.left, rect.bottom - rect.top, pixels.data());
    std::ofstream out(argv[2], std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return png.empty() || !out ? 1 : 0;
}
