// Colour fills and gradients: premultiplied pixels blended through a small DIB, so that
// alpha colours blend and opaque ones leave opaque pixels (alpha 255) on 32-bit surfaces.
#include <algorithm>
#include <vector>

#include "toolkit/render/ImageDecode.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// Blends a column of premultiplied pixels, stretched horizontally over `rect`.
void BlendColumn(HDC dc, const RECT& rect, const std::vector<uint32_t>& column) {
    const int height = static_cast<int>(column.size());
    TDibSection dib = CreateDibSection(1, height);
    if (!dib.bits) return;
    std::copy(column.begin(), column.end(), dib.bits);
    ScopedMemoryDc source(CreateCompatibleDC(dc));
    if (!source.IsValid()) return;
    ScopedSelect select(source.Get(), dib.bitmap.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Get(), 0, 0, 1,
               height, blend);
}

uint32_t Mix(uint32_t from, uint32_t to, int step, int steps) {
    if (steps <= 0) return from;
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        const int value = a + ((b - a) * step + (b >= a ? steps / 2 : -steps / 2)) / steps;
        mixed |= static_cast<uint32_t>(value) << shift;
    }
    return mixed;
}

// `count` rows from `from` to `to`, both ends exact, premultiplied.
void AppendRamp(std::vector<uint32_t>& column, uint32_t from, uint32_t to, int count) {
    for (int row = 0; row < count; ++row) column.push_back(PremultiplyColor(Mix(from, to, row, count - 1)));
}

}  // namespace

void CRenderEngine::DrawColor(HDC dc, const RECT& rect, uint32_t color) {
    if ((color >> 24) == 0 || IsEmptyRect(rect)) return;
    BlendColumn(dc, rect, {PremultiplyColor(color)});
}

void CRenderEngine::DrawGradient(HDC dc, const RECT& rect, uint32_t top, uint32_t bottom) {
    if (IsEmptyRect(rect)) return;
    std::vector<uint32_t> column;
    AppendRamp(column, top, bottom, rect.bottom - rect.top);
    BlendColumn(dc, rect, column);
}

void CRenderEngine::DrawGradient3(HDC dc, const RECT& rect, uint32_t top, uint32_t middle, uint32_t bottom) {
    if (IsEmptyRect(rect)) return;
    const int height = rect.bottom - rect.top;
    const int upper = height / 2;
    std::vector<uint32_t> column;
    AppendRamp(column, top, middle, upper);
    AppendRamp(column, middle, bottom, height - upper);
    BlendColumn(dc, rect, column);
}

}  // namespace DuiLib
