// Text with a colour gradient and opacity: the text's shape is drawn white on black
// off screen, and its coverage then blends the fill's colour at each pixel.
#include <algorithm>
#include <cmath>

#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderSurface_win.h"

namespace DuiLib {
namespace {

constexpr double kPi = 3.14159265358979323846;

int Channel(uint32_t color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

int Lerp(int from, int to, double t) { return static_cast<int>(std::lround(from + (to - from) * t)); }

// Where along the gradient each pixel lies, 0 at the first colour and 1 at the second.
class GradientAxis {
public:
    GradientAxis(const TTextFill& fill, int width, int height)
        : dx_(std::cos(fill.angle * kPi / 180.0)), dy_(std::sin(fill.angle * kPi / 180.0)) {
        // The projections of the rectangle's corners bound the gradient when no length is given.
        const double corners[] = {0.0, dx_ * width, dy_ * height, dx_ * width + dy_ * height};
        start_ = *std::min_element(std::begin(corners), std::end(corners));
        const double span = *std::max_element(std::begin(corners), std::end(corners)) - start_;
        length_ = fill.length > 0 ? fill.length : std::max(span, 1.0);
    }
    double At(int x, int y) const { return std::clamp((dx_ * x + dy_ * y - start_) / length_, 0.0, 1.0); }

private:
    double dx_;
    double dy_;
    double start_ = 0;
    double length_ = 1;
};

// The premultiplied pixel of `fill` at gradient position `t` where the text covers `coverage`/255.
uint32_t FillPixel(const TTextFill& fill, double t, int coverage) {
    const bool gradient = fill.color1 != 0;
    const uint32_t to = gradient ? fill.color1 : fill.color;
    const int opacity = gradient ? Lerp(fill.opacity, fill.opacity1, t) : fill.opacity;
    const int alpha = std::clamp(opacity, 0, 255) * coverage / 255;
    const uint32_t straight = static_cast<uint32_t>(alpha) << 24 |
                              static_cast<uint32_t>(Lerp(Channel(fill.color, 16), Channel(to, 16), t)) << 16 |
                              static_cast<uint32_t>(Lerp(Channel(fill.color, 8), Channel(to, 8), t)) << 8 |
                              static_cast<uint32_t>(Lerp(Channel(fill.color, 0), Channel(to, 0), t));
    return PremultiplyColor(straight);
}

}  // namespace

void CRenderEngine::DrawFilledText(HDC dc, const RECT& rect, const wchar_t* text, HFONT font, UINT format,
                                   const TTextFill& fill) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!text || !*text || width <= 0 || height <= 0) return;
    auto shape = CRenderSurface::Create(width, height);
    if (!shape) return;
    shape->Fill(0xFF000000);
    RECT box{0, 0, width, height};
    DrawPlainText(shape->GetDC(), box, text, 0xFFFFFFFF, font, format);
    ::GdiFlush();
    const GradientAxis axis(fill, width, height);
    uint32_t* pixels = shape->GetBits();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t& pixel = pixels[y * width + x];
            // Smoothed text may tint the channels differently: the brightest one is the coverage.
            const int coverage = std::max({Channel(pixel, 16), Channel(pixel, 8), Channel(pixel, 0)});
            pixel = coverage == 0 ? 0 : FillPixel(fill, axis.At(x, y), coverage);
        }
    }
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::AlphaBlend(dc, rect.left, rect.top, width, height, shape->GetDC(), 0, 0, width, height, blend);
}

}  // namespace DuiLib
