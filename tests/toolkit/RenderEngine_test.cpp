// Pixel tables for fills, gradients, borders and images drawn on small off-screen surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "RenderTestSupport.h"
#include "toolkit/render/ImagePngWriter.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderSurface_win.h"

using DuiLib::CRenderEngine;
using DuiLib::CRenderSurface;
using DuiLib::TImageDescription;

namespace {

// Colours are 0xAARRGGBB with alpha in the top byte, as the fill rows with alpha 0x80 and 0 show.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kMagenta = 0xFFFF00FF;

struct Probe {
    int x, y;
    uint32_t expected;
};

// Compares through tests::NearColor, so small differences within its tolerance pass; both values
// are printed in hex when a probe fails.
void ExpectPixels(const CRenderSurface& surface, const std::vector<Probe>& probes) {
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << probe.x << "," << probe.y);
        const uint32_t actual = surface.GetPixel(probe.x, probe.y);
        EXPECT_TRUE(tests::NearColor(actual, probe.expected))
            << std::hex << "actual " << actual << " expected " << probe.expected;
    }
}

// Starting from opaque white makes every pixel a draw leaves alone read kWhite, which the probes
// outside each shape rely on.
std::unique_ptr<CRenderSurface> WhiteSurface(int width, int height) {
    auto surface = CRenderSurface::Create(width, height);
    surface->Fill(kWhite);
    return surface;
}

// Rectangles exclude their right and bottom edges: in {2,2,6,6} pixel 5,5 is painted and 6,5 and
// 3,6 are not. For half alpha over white, green and blue become 255 times (1 - 128/255), about 127
// (0x7F), red stays 255, and the result is opaque.
TEST(RenderFill, ColoursBlendByAlphaInsideTheRectangleOnly) {
    const struct {
        uint32_t color;
        uint32_t inside;
        const char* note;
    } rows[] = {
        {0xFFFF0000, 0xFFFF0000, "opaque paints the colour with alpha 255"},
        {0x80FF0000, 0xFFFF7F7F, "half alpha blends over white"},
        {0x00FF0000, kWhite, "alpha 0 paints nothing"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto surface = WhiteSurface(8, 8);
        CRenderEngine::DrawColor(surface->GetDC(), {2, 2, 6, 6}, row.color);
        ExpectPixels(*surface, {{2, 2, row.inside}, {5, 5, row.inside}, {1, 2, kWhite}, {6, 5, kWhite}, {3, 6, kWhite}});
    }
}

// Both gradients run top to bottom over 11 rows, so row 0 has exactly the first colour and row 10
// exactly the last. Row 5 is halfway, 127.5 per channel rounded to 0x80. The three-colour gradient
// reaches green at the middle rows 4 and 5.
TEST(RenderFill, GradientsEndExactlyOnTheirColours) {
    auto surface = WhiteSurface(4, 11);
    CRenderEngine::DrawGradient(surface->GetDC(), {0, 0, 2, 11}, kRed, kBlue);
    CRenderEngine::DrawGradient3(surface->GetDC(), {2, 0, 4, 11}, kRed, kGreen, kBlue);
    ExpectPixels(*surface, {{0, 0, kRed}, {1, 10, kBlue}, {0, 5, 0xFF800080},
                            {2, 0, kRed}, {3, 4, kGreen}, {3, 5, kGreen}, {2, 10, kBlue}});
}

// border is reused across rows, so both size and sides are set each time. A non-zero size draws
// that width on every side, so at size 2 pixels 0,1 and 8,9 are red. With size 0, sides gives a
// width per side in the order left, top, right, bottom.
TEST(RenderBorder, SidesRoundingAndStyles) {
    DuiLib::TBorderStyle border;
    border.color = kRed;
    const struct {
        int size;
        DuiLib::UIRect sides;
        std::vector<Probe> probes;
        const char* note;
    } rows[] = {
        {2, {}, {{0, 0, kRed}, {1, 4, kRed}, {2, 4, kWhite}, {9, 9, kRed}, {8, 5, kRed}, {7, 7, kWhite}},
         "size 2 on every side"},
        {0, {1, 0, 1, 0}, {{0, 5, kRed}, {9, 5, kRed}, {5, 0, kWhite}, {5, 9, kWhite}, {1, 5, kWhite}},
         "1,0,1,0: left and right only"},
        {0, {0, 3, 0, 0}, {{5, 0, kRed}, {5, 2, kRed}, {5, 3, kWhite}, {0, 5, kWhite}}, "top only, 3 wide"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto surface = WhiteSurface(10, 10);
        border.size = row.size;
        border.sides = row.sides;
        CRenderEngine::DrawBorder(surface->GetDC(), {0, 0, 10, 10}, border);
        ExpectPixels(*surface, row.probes);
    }
}

// GDI pens leave alpha alone: compare red, green and blue only.
bool IsRedRgb(uint32_t pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; }

// With a rounding of 6,6 the middle of the top edge is red while the corner pixel is not, and the
// inside stays unfilled. A dashed pen must colour some, but not all, of the 40 pixels in the top
// row.
TEST(RenderBorder, RoundedAndDashedBordersUsePens) {
    DuiLib::TBorderStyle border;
    border.color = kRed;
    border.size = 1;
    border.round = {6, 6};
    auto rounded = WhiteSurface(20, 20);
    CRenderEngine::DrawBorder(rounded->GetDC(), {0, 0, 20, 20}, border);
    EXPECT_TRUE(IsRedRgb(rounded->GetPixel(10, 0)));
    EXPECT_FALSE(IsRedRgb(rounded->GetPixel(0, 0))) << "the corner is rounded off";
    EXPECT_FALSE(IsRedRgb(rounded->GetPixel(10, 10)));

    border.round = {0, 0};
    border.penStyle = PS_DASH;
    auto dashed = WhiteSurface(40, 10);
    CRenderEngine::DrawBorder(dashed->GetDC(), {0, 0, 40, 10}, border);
    int red = 0;
    for (int x = 0; x < 40; ++x) red += IsRedRgb(dashed->GetPixel(x, 0));
    EXPECT_GT(red, 5);
    EXPECT_LT(red, 40) << "a dashed line has gaps";
}

// A 4x4 image: a distinct colour in each corner pixel, blue elsewhere.
std::unique_ptr<DuiLib::TImageInfo> CornerImage() {
    // Pixels are row-major from the top: index 0 is the top-left, 3 the top-right, 12 the
    // bottom-left and 15 the bottom-right.
    std::vector<uint32_t> pixels(16, kBlue);
    pixels[0] = kRed;
    pixels[3] = kGreen;
    pixels[12] = 0xFF000000;
    pixels[15] = kMagenta;
    return tests::MakeImage(4, 4, pixels);
}

// The third argument is the control's rectangle and the fourth the part to paint. dest is
// stretched to fill its rectangle: {2,2,6,6} is 1:1 only because it is 4 by 4. In {8,8,20,20} each
// image pixel covers 3 by 3 before the cut to the control, so 9,9 still shows red image pixel 0,0.
TEST(RenderImage, DescriptionsPlaceStretchAndCut) {
    auto image = CornerImage();
    TImageDescription corner;
    corner.corner = {1, 1, 1, 1};
    TImageDescription dest;
    dest.hasDest = true;
    dest.dest = {2, 2, 6, 6};
    TImageDescription source;
    source.hasSource = true;
    source.source = {3, 3, 4, 4};
    TImageDescription hole = corner;
    hole.hole = true;
    TImageDescription outside;
    outside.hasDest = true;
    outside.dest = {8, 8, 20, 20};
    const struct {
        TImageDescription description;
        std::vector<Probe> probes;
        const char* note;
    } rows[] = {
        {corner, {{0, 0, kRed}, {9, 0, kGreen}, {0, 9, 0xFF000000}, {9, 9, kMagenta}, {1, 1, kBlue}, {5, 5, kBlue}},
         "nine parts keep the corner pixels unscaled"},
        {dest, {{2, 2, kRed}, {5, 5, kMagenta}, {1, 1, kWhite}, {6, 6, kWhite}}, "dest places the whole image 1:1"},
        {source, {{0, 0, kMagenta}, {9, 9, kMagenta}}, "source picks the magenta pixel, stretched"},
        {hole, {{0, 0, kRed}, {5, 0, kBlue}, {5, 5, kWhite}}, "hole leaves the middle out"},
        {outside, {{8, 8, kRed}, {9, 9, kRed}, {7, 7, kWhite}, {9, 7, kWhite}}, "dest is cut to the control"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto surface = WhiteSurface(10, 10);
        EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 10, 10}, {0, 0, 10, 10},
                                             row.description));
        ExpectPixels(*surface, row.probes);
    }
}

// Only xtiled is set, so the 2-pixel row repeats unscaled across the 5 columns (red, green, red,
// green, red), while the single image row is spread over both surface rows.
TEST(RenderImage, TilingRepeatsUnscaled) {
    auto image = tests::MakeImage(2, 1, {kRed, kGreen});
    TImageDescription tiled;
    tiled.xtiled = true;
    auto surface = WhiteSurface(5, 2);
    EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 5, 2}, {0, 0, 5, 2}, tiled));
    ExpectPixels(*surface, {{0, 0, kRed}, {1, 0, kGreen}, {2, 1, kRed}, {3, 1, kGreen}, {4, 0, kRed}});
}

// Only the tiles that can be seen are drawn, in the phase the destination gives them,
// however far it reaches: a pattern of repeated tiles when they are many, else one by one.
TEST(RenderImage, TilingOverAHugeDestinationDrawsTheVisibleTilesInPhase) {
    const uint32_t colours[] = {kRed, kGreen, kBlue, kMagenta, 0xFF000000, 0xFF00FFFF};
    auto image = tests::MakeImage(3, 2, std::vector<uint32_t>(std::begin(colours), std::end(colours)));
    const struct {
        DuiLib::UIRect dest;
        RECT paint;
        const char* note;
    } rows[] = {
        {{-1000001, -7, 2000000000, 2000000000}, {5, 5, 37, 23}, "many small tiles: a pattern"},
        {{-2000000000, -2000000000, 2000000000, 2000000000}, {0, 0, 40, 30}, "a dest beyond every coordinate"},
        {{1, 2, 8, 9}, {0, 0, 40, 30}, "a few tiles, the last ones cut"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        TImageDescription tiled;
        tiled.hasDest = true;
        tiled.dest = row.dest;
        tiled.xtiled = true;
        tiled.ytiled = true;
        auto surface = WhiteSurface(40, 30);
        EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 40, 30}, row.paint, tiled));
        // The expected tile phase starts at dest's left and top, each taken as no less than -2^29.
        // Example from the first row: x = 5 gives (5 + 1000001) % 3 = 1 and y = 5 gives (5 + 7) %
        // 2 = 0, so the pixel is colours[1], green.
        const long long left = std::max<long long>(row.dest.left, -(1LL << 29));
        const long long top = std::max<long long>(row.dest.top, -(1LL << 29));
        int wrong = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                // A pixel is drawn only inside both the paint rectangle and dest. Every other
                // pixel must stay exactly white, and drawn pixels must match exactly, without
                // NearColor's tolerance.
                const bool drawn = x >= row.paint.left && x < row.paint.right && y >= row.paint.top &&
                                   y < row.paint.bottom && x >= row.dest.left && x < row.dest.right &&
                                   y >= row.dest.top && y < row.dest.bottom;
                // colours holds the 3 by 2 image row-major, so the row phase picks a group of
                // three and the column phase picks within it.
                const uint32_t expected = drawn ? colours[((y - top) % 2) * 3 + (x - left) % 3] : kWhite;
                wrong += surface->GetPixel(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// fade 128 on opaque red gives the same 0xFFFF7F7F as a half-alpha fill over white. The image's
// own alpha 0x80 blends blue the same way, to 0xFF7F7FFF. Each 1 by 1 image is stretched over its
// 2 by 2 rectangle.
TEST(RenderImage, FadeAndAlphaBlend) {
    auto opaque = tests::MakeImage(1, 1, {kRed});
    auto halfAlpha = tests::MakeImage(1, 1, {0x800000FF});
    TImageDescription faded;
    faded.fade = 128;
    TImageDescription plain;
    auto surface = WhiteSurface(4, 4);
    EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *opaque, {0, 0, 2, 2}, {0, 0, 4, 4}, faded));
    EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *halfAlpha, {2, 2, 4, 4}, {0, 0, 4, 4}, plain));
    ExpectPixels(*surface, {{0, 0, 0xFFFF7F7F}, {3, 3, 0xFF7F7FFF}, {3, 0, kWhite}});
}

// Loading with kMagenta as the second argument makes the magenta diagonal transparent, so white
// shows through at 4,4, 10,10 and 19,19. dest {0,0,16,16} counts from the control's top-left 4,4,
// so it covers pixels 4 to 19.
TEST(RenderImage, MaskExampleLeavesMagentaOut) {
    std::vector<uint32_t> pixels(16 * 16, kBlue);
    for (int i = 0; i < 16; ++i) pixels[i * 16 + i] = kMagenta;  // the diagonal
    const auto png = DuiLib::EncodePng(16, 16, pixels.data());
    auto image = DuiLib::TImageInfo::Load(png, kMagenta);
    ASSERT_TRUE(image);
    TImageDescription description;
    description.hasDest = true;
    description.dest = {0, 0, 16, 16};
    auto surface = WhiteSurface(32, 32);
    EXPECT_TRUE(CRenderEngine::DrawImage(surface->GetDC(), *image, {4, 4, 36, 36}, {0, 0, 32, 32}, description));
    ExpectPixels(*surface, {{4, 4, kWhite}, {10, 10, kWhite}, {19, 19, kWhite}, {5, 4, kBlue}, {19, 4, kBlue},
                            {20, 20, kWhite}, {3, 3, kWhite}});
}

// A source rectangle outside the 4 by 4 image and a control rectangle of zero width both make
// DrawImage return false. Pixel 0,0 must then be exactly white, which shows nothing was drawn.
TEST(RenderImage, EmptySourceOrDestinationFails) {
    auto image = CornerImage();
    TImageDescription badSource;
    badSource.hasSource = true;
    badSource.source = {10, 10, 20, 20};
    auto surface = WhiteSurface(4, 4);
    EXPECT_FALSE(CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 4, 4}, {0, 0, 4, 4}, badSource));
    EXPECT_FALSE(CRenderEngine::DrawImage(surface->GetDC(), *image, {0, 0, 0, 4}, {0, 0, 4, 4}, {}));
    EXPECT_EQ(surface->GetPixel(0, 0), kWhite);
}

// The decoded pixels are row-major: column 1 of both rows is red and the rest white, as painted
// before encoding.
TEST(RenderSurface, PngScreenshotDecodesToTheSamePixels) {
    auto surface = WhiteSurface(3, 2);
    CRenderEngine::DrawColor(surface->GetDC(), {1, 0, 2, 2}, kRed);
    const auto image = DuiLib::DecodeImage(surface->EncodePng(false));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{kWhite, kRed, kWhite, kWhite, kRed, kWhite}));
}

}  // namespace
