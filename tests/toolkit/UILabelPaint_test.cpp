// What the label family paints: text inside its margins in the colour of the state, hot
// and selected backgrounds, and the filled part of a progress bar. Pixels read back from
// an off-screen paint of a live window.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RenderTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIProgress.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/render/RenderSurface_win.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::NearColor;
using tests::Sized;

namespace {

// Opaque ARGB colours. Comparisons drop the alpha through Rgb.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;

// Keeps only the low 24 RGB bits, so a difference in alpha never fails a match.
uint32_t Rgb(uint32_t pixel) { return pixel & 0xFFFFFF; }

// Counts pixels whose colour is near `color` inside and outside `box`.
struct Count {
    int inside = 0;
    int outside = 0;
};
// Scans every pixel of the surface. A pixel within 40 of the colour counts as inside when PtInRect
// places it in box, which excludes the right and bottom edges; otherwise it counts as outside.
Count CountColor(const CRenderSurface& surface, const RECT& box, uint32_t color) {
    Count count;
    for (int y = 0; y < surface.GetHeight(); ++y) {
        for (int x = 0; x < surface.GetWidth(); ++x) {
            if (!NearColor(Rgb(surface.GetPixel(x, y)), Rgb(color), 40)) continue;
            (::PtInRect(&box, POINT{x, y}) ? count.inside : count.outside)++;
        }
    }
    return count;
}

// A PNG of `width` x 1 pixels: the left half `left`, the right half `right`.
std::wstring WriteBarImage(const tests::TempFolder& folder, int width, uint32_t left, uint32_t right) {
    // Writes raw ARGB values into a one-row surface. For width 300, pixels 0-149 get left and
    // pixels 150-299 get right.
    auto surface = CRenderSurface::Create(width, 1);
    for (int x = 0; x < width; ++x) surface->GetBits()[x] = x < width / 2 ? left : right;
    const std::wstring path = folder / L"bar.png";
    EXPECT_TRUE(surface->SavePng(path));
    return path;
}

}  // namespace

// The label is 300 wide and 40 high at the top of the window. Padding 50,5,50,5 leaves the text
// box at 50,5 to 250,35. More than 10 pixels of the state colour must fall inside that box, and
// none may fall outside it.
TEST(UILabelPaint, TextStaysInsideItsMarginsInTheStateColour) {
    const struct {
        bool enabled;
        uint32_t expected;
        const char* note;
    } rows[] = {
        {true, kRed, "enabled: textcolor"},
        {false, kBlue, "disabled: disabledtextcolor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        ControlHost host;
        auto* root = new CVerticalLayoutUI;
        auto* label = new CLabelUI;
        root->Add(Sized(label, L"lbl", 40));
        label->SetText(L"WWWW MMMM");
        label->SetAttribute(L"textcolor", L"#FFFF0000");
        label->SetAttribute(L"disabledtextcolor", L"#FF0000FF");
        label->SetAttribute(L"textpadding", L"50,5,50,5");
        label->SetEnabled(row.enabled);
        host.Attach(root);
        auto surface = host.Paint();
        const Count count = CountColor(*surface, RECT{50, 5, 250, 35}, row.expected);
        EXPECT_GT(count.inside, 10);
        EXPECT_EQ(count.outside, 0);
    }
}

// The button covers y 0-30 and the option y 30-60, so pixel (5,5) belongs to the button and (5,35)
// to the option. The option has no bkcolor, so when it is neither hot nor selected it shows the
// white of the surface fill.
TEST(UILabelPaint, HotAndSelectedBackgrounds) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* button = new CButtonUI;
    auto* option = new COptionUI;
    root->Add(Sized(button, L"btn", 30));
    root->Add(Sized(option, L"opt", 30));
    button->SetAttribute(L"bkcolor", L"#FFFFFFFF");
    button->SetAttribute(L"hotbkcolor", L"#FFFF0000");
    option->SetAttribute(L"hotbkcolor", L"#FFFF0000");
    option->SetAttribute(L"selectedbkcolor", L"#FF00FF00");
    host.Attach(root);

    const struct {
        POINT mouse;
        bool selected;
        uint32_t button;
        uint32_t option;
        const char* note;
    } rows[] = {
        {POINT{150, 15}, false, kRed, kWhite, "mouse over the button"},
        {POINT{150, 45}, false, kWhite, kRed, "mouse over the option"},
        {POINT{150, 45}, true, kWhite, kGreen, "selected wins over hot"},
        {POINT{150, 150}, true, kWhite, kGreen, "mouse elsewhere"},
    };
    // The selection is set before the mouse moves, so each paint reflects both. In the last row,
    // 150,150 lies below both 30-pixel controls, so neither is hot.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        option->Selected(row.selected);
        host.Move(row.mouse);
        auto surface = host.Paint();
        EXPECT_TRUE(NearColor(Rgb(surface->GetPixel(5, 5)), Rgb(row.button))) << std::hex << surface->GetPixel(5, 5);
        EXPECT_TRUE(NearColor(Rgb(surface->GetPixel(5, 35)), Rgb(row.option))) << std::hex << surface->GetPixel(5, 35);
    }
}

// The bar is 300 wide, and value 50 fills x 0-150. When stretched, the 300-pixel image is squeezed
// into 150 pixels, so x=140 maps near image x=280, in the blue half. When cut, x=140 is the
// image's own pixel 140, which is still red. x=200 is unfilled and shows the white surface.
TEST(UILabelPaint, ProgressFillsWithItsForeImage) {
    tests::TempFolder folder;
    const std::wstring image = WriteBarImage(folder, 300, kRed, kBlue);
    const struct {
        const wchar_t* stretch;
        uint32_t at10;   // inside the filled part, left
        uint32_t at140;  // inside the filled part, right
        const char* note;
    } rows[] = {
        {L"true", kRed, kBlue, "stretched: the whole image squeezed into the filled part"},
        {L"false", kRed, kRed, "cut: the image's own left part"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        ControlHost host;
        auto* root = new CVerticalLayoutUI;
        auto* progress = new CProgressUI;
        root->Add(Sized(progress, L"prg", 20));
        progress->SetAttribute(L"isstretchfore", row.stretch);
        progress->SetAttribute(L"foreimage", image.c_str());
        progress->SetAttribute(L"value", L"50");
        host.Attach(root);
        auto surface = host.Paint();
        EXPECT_TRUE(NearColor(Rgb(surface->GetPixel(10, 10)), Rgb(row.at10))) << std::hex << surface->GetPixel(10, 10);
        EXPECT_TRUE(NearColor(Rgb(surface->GetPixel(140, 10)), Rgb(row.at140)));
        EXPECT_TRUE(NearColor(Rgb(surface->GetPixel(200, 10)), Rgb(kWhite))) << "the empty part";
        // After painting, the fore image attribute must still hold the full path that was set.
        EXPECT_EQ(progress->GetForeImage(), image) << "an image that draws is kept";
    }
}
