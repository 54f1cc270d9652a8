// Effect text: one colour with an opacity, or a gradient between two colours and opacities
// along an angle. Judged by the ink's tint, not by glyph shapes (fonts differ).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RenderTestSupport.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderSurface_win.h"

using DuiLib::CRenderEngine;
using DuiLib::CRenderSurface;
using DuiLib::TTextFill;

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// Reads one 8-bit channel: shift 16 is red, 8 is green, 0 is blue.
int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// The pixels the text changed on a white surface.
struct Ink {
    struct Dot {
        int x, y;
        uint32_t rgb;
    };
    std::vector<Dot> dots;

    // Scans every pixel of the surface; alpha is masked off, so any colour other than white counts
    // as ink.
    explicit Ink(const CRenderSurface& surface) {
        for (int y = 0; y < surface.GetHeight(); ++y) {
            for (int x = 0; x < surface.GetWidth(); ++x) {
                const uint32_t rgb = surface.GetPixel(x, y) & 0xFFFFFF;
                if (rgb != 0xFFFFFF) dots.push_back({x, y, rgb});
            }
        }
    }
    // The most covered pixel: the one furthest from white.
    uint32_t Strongest() const {
        // This is the pixel with the lowest R+G+B sum. Pure red sums to 255 and beats a
        // half-covered edge pixel such as 0xFF7F7F, which sums to 509. It needs at least one dot;
        // the tests assert more than 100 first.
        auto sum = [](const Dot& d) { return Channel(d.rgb, 16) + Channel(d.rgb, 8) + Channel(d.rgb, 0); };
        return std::min_element(dots.begin(), dots.end(), [&](const Dot& a, const Dot& b) { return sum(a) < sum(b); })->rgb;
    }
    // Red minus blue summed over the first (`last` false) or last fifth of the ink along x or y.
    int Tint(bool alongY, bool last) const {
        auto pos = [&](const Dot& d) { return alongY ? d.y : d.x; };
        auto [low, high] = std::minmax_element(dots.begin(), dots.end(), [&](const Dot& a, const Dot& b) { return pos(a) < pos(b); });
        // A fifth of the ink's span, at least 1. For ink from x 12 to 187 the span is 175 and a
        // fifth is 35, so the first part is x <= 47 and the last is x >= 152.
        const int fifth = std::max(1, (pos(*high) - pos(*low)) / 5);
        int tint = 0;
        for (const Dot& d : dots) {
            const bool inPart = last ? pos(d) >= pos(*high) - fifth : pos(d) <= pos(*low) + fifth;
            // Red minus blue is positive where red dominates and negative where blue does, so the
            // sign of the sum tells which colour fills that end.
            if (inPart) tint += Channel(d.rgb, 16) - Channel(d.rgb, 0);
        }
        return tint;
    }
};

}  // namespace

TEST(RenderTextFill, OpacityAndGradientColourTheInk) {
    enum Check { kStrongestNear, kNoInk, kRedThenBlueAcross, kRedThenBlueDown };
    // From the rows, a fill is given as the first colour, second colour, two opacities and an
    // angle. Per the notes, 0 runs left to right, 90 top to bottom and 180 right to left. Red at
    // opacity 128 over white gives green and blue of about 255*(1-128/255) = 127, hence 0xFF7F7F.
    const struct {
        TTextFill fill;
        Check check;
        uint32_t expected;  // kStrongestNear only
        const char* note;
    } rows[] = {
        {{kRed, 0, 255, 255}, kStrongestNear, 0xFF0000, "one opaque colour"},
        {{kRed, 0, 128, 255}, kStrongestNear, 0xFF7F7F, "half transparent over white"},
        {{kRed, 0, 0, 255}, kNoInk, 0, "fully transparent draws nothing"},
        {{kRed, kBlue, 255, 255, 0}, kRedThenBlueAcross, 0, "gradient left to right"},
        {{kRed, kBlue, 255, 255, 90}, kRedThenBlueDown, 0, "gradient top to bottom"},
        {{kBlue, kRed, 255, 255, 180}, kRedThenBlueAcross, 0, "gradient right to left"},
    };
    // A large font, so six M's leave well over the 100 ink pixels that the gradient checks need.
    auto font = CRenderEngine::CreateUIFont(nullptr, 40, true, false, false);
    ASSERT_TRUE(font.IsValid());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Each row gets a fresh white surface, so ink from earlier rows never counts.
        auto surface = CRenderSurface::Create(200, 60);
        surface->Fill(0xFFFFFFFF);
        CRenderEngine::DrawFilledText(surface->GetDC(), RECT{10, 5, 190, 55}, L"MMMMMM",
                                      static_cast<HFONT>(font.Get()), DT_LEFT | DT_VCENTER | DT_SINGLELINE, row.fill);
        const Ink ink(*surface);
        if (row.check == kNoInk) {
            EXPECT_TRUE(ink.dots.empty());
            continue;
        }
        ASSERT_GT(ink.dots.size(), 100u);
        switch (row.check) {
        // A tolerance of 40 per channel allows for the strongest pixel being only partly covered
        // by a glyph.
        case kStrongestNear: EXPECT_TRUE(tests::NearColor(ink.Strongest(), row.expected, 40)) << std::hex << ink.Strongest(); break;
        case kRedThenBlueAcross:
            EXPECT_GT(ink.Tint(false, false), 0) << "red first";
            EXPECT_LT(ink.Tint(false, true), 0) << "blue last";
            break;
        case kRedThenBlueDown:
            EXPECT_GT(ink.Tint(true, false), 0) << "red at the top";
            EXPECT_LT(ink.Tint(true, true), 0) << "blue at the bottom";
            break;
        // Unreachable: kNoInk rows continue before the switch.
        default: break;
        }
    }
}

// The gradient's length: beyond it the second colour holds.
TEST(RenderTextFill, ShortGradientEndsInTheSecondColour) {
    auto font = CRenderEngine::CreateUIFont(nullptr, 40, true, false, false);
    auto surface = CRenderSurface::Create(200, 60);
    surface->Fill(0xFFFFFFFF);
    // The sixth value gives the gradient a length of 10 pixels; past it only the second colour,
    // blue, should appear.
    const TTextFill fill{kRed, kBlue, 255, 255, 0, 10};
    CRenderEngine::DrawFilledText(surface->GetDC(), RECT{10, 5, 190, 55}, L"MMMMMM", static_cast<HFONT>(font.Get()),
                                  DT_LEFT | DT_VCENTER | DT_SINGLELINE, fill);
    const Ink ink(*surface);
    ASSERT_GT(ink.dots.size(), 100u);
    EXPECT_LT(ink.Tint(false, true), 0);
    int reddish = 0;
    for (const auto& dot : ink.dots) {
        // x 40 is 30 pixels past the box's left edge at 10, leaving room beyond the 10-pixel
        // gradient for where the glyphs actually begin.
        if (dot.x >= 40 && Channel(dot.rgb, 16) > Channel(dot.rgb, 0)) ++reddish;
    }
    EXPECT_EQ(reddish, 0) << "past the gradient's 10 pixels, no red";
}
