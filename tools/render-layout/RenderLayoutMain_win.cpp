// render-layout.exe LAYOUT [--folder DIR | --zip ARCHIVE] --png OUT [--size WxH]: builds a
// layout in a hidden window and paints it off screen into a PNG, on an opaque white
// background. Size: --size, else the layout's "size", else 800x600.
// Exit code: 0 written, 1 the layout could not be built, 2 bad usage, 3 painting or
// writing failed. Reasons go to standard error as UTF-8.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RenderLayoutOptions.h"
#include "RenderLayoutWindow_win.h"
#include "base/Utf.h"
#include "toolkit/render/RenderSurface_win.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitLayout = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;
constexpr SIZE kDefaultSize{800, 600};
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

int Report(int exitCode, const std::wstring& text) {
    std::fputs(base::WStringToUtf8(L"render-layout: " + text + L"\n").c_str(), stderr);
    return exitCode;
}

SIZE ChooseSize(const render_layout::Options& options, DuiLib::CPaintManagerUI& manager) {
    if (options.width > 0) return SIZE{options.width, options.height};
    const SIZE init = manager.GetInitSize();
    return init.cx > 0 && init.cy > 0 ? init : kDefaultSize;
}

int Render(const render_layout::Options& options, render_layout::RenderWindow& window) {
    DuiLib::CPaintManagerUI& manager = window.GetPaintManager();
    const SIZE size = ChooseSize(options, manager);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto surface = DuiLib::CRenderSurface::Create(size.cx, size.cy);
    if (!surface) return Report(kExitOutput, L"no surface of that size");
    surface->Fill(kOpaqueWhite);
    if (!manager.PaintTo(surface->GetDC(), RECT{0, 0, size.cx, size.cy})) return Report(kExitOutput, L"painting failed");
    if (!surface->SavePng(options.png)) return Report(kExitOutput, L"cannot write " + options.png);
    return kExitOk;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring error;
    const auto options = render_layout::ParseOptions(std::vector<std::wstring>(argv + 1, argv + argc), error);
    if (!options) {
        return Report(kExitUsage, error + L"\nusage: render-layout LAYOUT [--folder DIR | --zip ARCHIVE] --png OUT [--size WxH]");
    }
    render_layout::RenderWindow window(*options);
    if (window.Create(nullptr, L"render-layout", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, kDefaultSize.cx, kDefaultSize.cy) == nullptr) {
        return Report(kExitLayout, window.Failure().empty() ? L"cannot create the window" : window.Failure());
    }
    const int result = Render(*options, window);
    DestroyWindow(window);
    return result;
}
