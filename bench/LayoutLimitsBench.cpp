// What hostile layouts cost now that they are bounded: builds that end at each limit of
// one build, a one-pixel image tiled over a whole window, and for comparison the rich
// edit library wrapping one long line: under Wine its time grows with the square of the
// line's length, and by far most at no width at all, where the toolkit no longer hands
// it text.
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "tests/support/HostileLayouts.h"
#include "tests/support/TempFolder.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderSurface_win.h"

namespace {

constexpr int kRepeats = 3;

template <class Work>
void Measure(const char* label, Work work) {
    std::vector<double> samples;
    for (int i = 0; i < kRepeats; ++i) {
        const bench::Clock::time_point start = bench::Clock::now();
        work();
        samples.push_back(bench::MicrosecondsSince(start) / 1000);
    }
    bench::PrintRow(label, bench::Summarize(samples), "ms");
}

HWND HiddenWindow(int width, int height) {
    return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
}

// Builds a hostile layout the way a window does, with a manager whose window the
// layouts' "Window" roots resize.
void MeasureBuild(const char* label, const char* note) {
    tests::TempFolder folder;
    tests::WriteHostileLayout(tests::HostileLayoutOf(note), folder.Path());
    const HWND window = HiddenWindow(400, 300);
    Measure(label, [&] {
        DuiLib::CPaintManagerUI manager;
        DuiLib::ResourceLocation location;
        location.folder = folder.Path();
        manager.Init(window, location);
        DuiLib::CDialogBuilder builder;
        delete builder.Create(L"main.xml", nullptr, nullptr, &manager);
    });
    DestroyWindow(window);
}

void MeasureTiling() {
    DuiLib::TDecodedImage pixel;
    pixel.width = pixel.height = 1;
    pixel.pixels = {0xFFFF0000};
    const auto image = DuiLib::TImageInfo::Create(pixel);
    const auto surface = DuiLib::CRenderSurface::Create(800, 600);
    DuiLib::TImageDescription tiled;
    tiled.hasDest = true;
    tiled.dest = {0, 0, 2000000000, 2000000000};
    tiled.xtiled = tiled.ytiled = true;
    Measure("tiled 1x1 image, dest 2e9, window 800x600", [&] {
        DuiLib::CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 800, 600}, {0, 0, 800, 600}, tiled);
    });
}

// WM_SETTEXT into a plain multi-line rich edit `width` pixels wide: the library wraps at once.
void MeasureRichEdit(const char* label, const std::wstring& text, int width) {
    LoadLibraryW(L"msftedit.dll");
    const HWND parent = HiddenWindow(400, 300);
    Measure(label, [&] {
        const HWND edit = CreateWindowExW(0, MSFTEDIT_CLASS, L"", WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, width,
                                          200, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(edit, EM_SETTEXTMODE, TM_PLAINTEXT, 0);
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        DestroyWindow(edit);
    });
    DestroyWindow(parent);
}

std::wstring Lines(int characters, int lineLength) {
    std::wstring text;
    for (int i = 0; i < characters; ++i) text += (i + 1) % lineLength == 0 ? L'\r' : L'x';
    return text;
}

}  // namespace

int main() {
    MeasureBuild("build ending at the nesting limit", "an include of itself");
    MeasureBuild("build ending at the control limit", "an include of 1,000 controls counted 101 times");
    MeasureBuild("build ending at the layout limit (fan-out)", tests::kHostileFanOutNote);
    MeasureBuild("build ending at the text limit", "a large layout included again and again");
    MeasureTiling();
    MeasureRichEdit("rich edit: one line of 10,000 at 380 px", std::wstring(10000, L'x'), 380);
    MeasureRichEdit("rich edit: one line of 20,000 at 380 px", std::wstring(20000, L'x'), 380);
    MeasureRichEdit("rich edit: 20,000 in lines of 80 at 380 px", Lines(20000, 80), 380);
    MeasureRichEdit("rich edit: one line of 5,000 at no width", std::wstring(5000, L'x'), 0);
    return 0;
}
