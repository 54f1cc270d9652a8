// Images by description: source and destination parts, nine-part stretching with an optional
// hole, tiling of the stretched middle parts, and blending for alpha images and fades.
#include <algorithm>

#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }
bool IsZero(const UIRect& rect) { return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0; }

RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The tiles of one axis that meet the visible span: `step` apart from the first drawn to
// `end` (the last one cut there). An axis that is not tiled has one tile, the whole span.
struct TileAxis {
    long long first;
    long long end;
    long long step;
};

TileAxis MakeTileAxis(LONG start, LONG end, LONG tile, bool tiled, LONG visibleStart, LONG visibleEnd) {
    if (!tiled) return {start, end, static_cast<long long>(end) - start};
    const long long skipped = visibleStart > start ? (static_cast<long long>(visibleStart) - start) / tile : 0;
    return {start + skipped * tile, std::min(end, visibleEnd), tile};
}

long long TileCount(const TileAxis& axis) {
    return axis.first < axis.end ? (axis.end - axis.first + axis.step - 1) / axis.step : 0;
}

// Beyond this many tiles a pattern of repeated tiles is drawn instead: a tiny image tiled
// over a window would otherwise cost one blit per pixel.
constexpr long long kMaxSingleTiles = 64;
// Length a pattern reaches along each tiled axis.
constexpr LONG kPatternExtent = 256;

LONG PatternExtent(LONG tile, bool tiled) {
    return tiled && tile < kPatternExtent ? (kPatternExtent + tile - 1) / tile * tile : tile;
}

// A part of an image repeated along the tiled axes, as a bitmap of its own holding the
// image's premultiplied pixels, selected into a memory DC.
class TilePattern {
public:
    TilePattern(HDC dc, const TImageInfo& image, const RECT& source, bool tileX, bool tileY)
        : width_(PatternExtent(source.right - source.left, tileX)),
          height_(PatternExtent(source.bottom - source.top, tileY)),
          dib_(CreateDibSection(width_, height_)),
          dc_(CreateCompatibleDC(dc)),
          select_(dc_.Get(), dib_.bitmap.Get()) {
        if (dib_.bits != nullptr) Fill(image, source);
    }

    bool IsValid() const { return dib_.bits != nullptr && dc_.IsValid(); }
    HDC Dc() const { return dc_.Get(); }
    RECT Rect() const { return {0, 0, width_, height_}; }

private:
    void Fill(const TImageInfo& image, const RECT& source) {
        const LONG tileWidth = source.right - source.left;
        const LONG tileHeight = source.bottom - source.top;
        for (LONG y = 0; y < height_; ++y) {
            const uint32_t* row = image.GetPixels() + static_cast<size_t>(source.top + y % tileHeight) * image.GetWidth();
            uint32_t* out = dib_.bits + static_cast<size_t>(y) * width_;
            for (LONG x = 0; x < width_; ++x) out[x] = row[source.left + x % tileWidth];
        }
        GdiFlush();
    }

    LONG width_;
    LONG height_;
    TDibSection dib_;
    ScopedMemoryDc dc_;
    ScopedSelect select_;
};

// Copies or blends parts of one image; holds the image selected into a memory DC meanwhile.
class ImageBlitter {
public:
    ImageBlitter(HDC dc, const TImageInfo& image, uint8_t fade)
        : dc_(dc),
          image_(image),
          source_(CreateCompatibleDC(dc)),
          select_(source_.Get(), image.GetBitmap()),
          blend_(image.HasAlpha() || fade < 255),
          function_{AC_SRC_OVER, 0, fade, static_cast<BYTE>(image.HasAlpha() ? AC_SRC_ALPHA : 0)} {}

    bool IsValid() const { return source_.IsValid(); }

    bool Blit(const RECT& dest, const RECT& source) { return BlitFrom(source_.Get(), dest, source); }

    // Repeats `source` unscaled along the tiled axes (the last tile cut), stretches along the
    // others; draws only the tiles that meet `visible`.
    bool BlitTiled(const RECT& dest, const RECT& source, bool tileX, bool tileY, const RECT& visible) {
        if (!tileX && !tileY) return Blit(dest, source);
        const TileAxis x = MakeTileAxis(dest.left, dest.right, source.right - source.left, tileX, visible.left, visible.right);
        const TileAxis y = MakeTileAxis(dest.top, dest.bottom, source.bottom - source.top, tileY, visible.top, visible.bottom);
        if (TileCount(x) * TileCount(y) <= kMaxSingleTiles) return BlitTiles(source_.Get(), source, x, y, tileX, tileY);
        const TilePattern pattern(dc_, image_, source, tileX, tileY);
        if (!pattern.IsValid()) return false;
        const RECT whole = pattern.Rect();
        return BlitTiles(pattern.Dc(), whole,
                         MakeTileAxis(dest.left, dest.right, whole.right, tileX, visible.left, visible.right),
                         MakeTileAxis(dest.top, dest.bottom, whole.bottom, tileY, visible.top, visible.bottom), tileX,
                         tileY);
    }

private:
    bool BlitTiles(HDC from, const RECT& source, const TileAxis& x, const TileAxis& y, bool tileX, bool tileY) {
        bool done = true;
        for (long long top = y.first; top < y.end; top += y.step) {
            for (long long left = x.first; left < x.end; left += x.step) {
                const RECT tile{static_cast<LONG>(left), static_cast<LONG>(top),
                                static_cast<LONG>(std::min(left + x.step, x.end)),
                                static_cast<LONG>(std::min(top + y.step, y.end))};
                RECT part = source;
                if (tileX) part.right = part.left + (tile.right - tile.left);
                if (tileY) part.bottom = part.top + (tile.bottom - tile.top);
                done = BlitFrom(from, tile, part) && done;
            }
        }
        return done;
    }

    bool BlitFrom(HDC from, const RECT& dest, const RECT& source) {
        const int destWidth = dest.right - dest.left;
        const int destHeight = dest.bottom - dest.top;
        const int sourceWidth = source.right - source.left;
        const int sourceHeight = source.bottom - source.top;
        if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return true;
        if (blend_)
            return AlphaBlend(dc_, dest.left, dest.top, destWidth, destHeight, from, source.left, source.top,
                              sourceWidth, sourceHeight, function_);
        const int previousMode = SetStretchBltMode(dc_, COLORONCOLOR);
        const BOOL done = StretchBlt(dc_, dest.left, dest.top, destWidth, destHeight, from, source.left, source.top,
                                     sourceWidth, sourceHeight, SRCCOPY);
        SetStretchBltMode(dc_, previousMode);
        return done;
    }

    HDC dc_;
    const TImageInfo& image_;
    ScopedMemoryDc source_;
    ScopedSelect select_;
    bool blend_;
    BLENDFUNCTION function_;
};

RECT SourceRect(const TImageInfo& image, const TImageDescription& description) {
    const RECT whole{0, 0, image.GetWidth(), image.GetHeight()};
    if (!description.hasSource || IsZero(description.source)) return whole;
    const UIRect& source = description.source;
    return Intersect(whole, {source.left, source.top, source.right, source.bottom});
}

// Kept within a range whose widths and heights fit an int, whatever a layout asks for.
LONG DestCoordinate(LONG origin, int offset) {
    constexpr long long kLimit = 1 << 29;
    return static_cast<LONG>(std::clamp(static_cast<long long>(origin) + offset, -kLimit, kLimit));
}

RECT DestRect(const RECT& control, const TImageDescription& description) {
    if (!description.hasDest || IsZero(description.dest)) return control;
    const UIRect& dest = description.dest;
    return {DestCoordinate(control.left, dest.left), DestCoordinate(control.top, dest.top),
            DestCoordinate(control.left, dest.right), DestCoordinate(control.top, dest.bottom)};
}

// Corner widths that fit inside both the source and the destination.
UIRect FitCorners(const UIRect& corner, const RECT& source, const RECT& dest) {
    auto fit = [](int first, int second, LONG extent) {
        first = std::clamp(first, 0, static_cast<int>(extent));
        return std::pair<int, int>(first, std::clamp(second, 0, static_cast<int>(extent) - first));
    };
    const LONG width = std::min(source.right - source.left, dest.right - dest.left);
    const LONG height = std::min(source.bottom - source.top, dest.bottom - dest.top);
    const auto [left, right] = fit(corner.left, corner.right, width);
    const auto [top, bottom] = fit(corner.top, corner.bottom, height);
    return {left, top, right, bottom};
}

// The three spans of one axis: fixed start, stretched middle, fixed end.
struct Spans {
    LONG edges[4];
};
Spans SplitAxis(LONG start, LONG end, int first, int last) { return {{start, start + first, end - last, end}}; }

bool DrawNineParts(ImageBlitter& blitter, const RECT& dest, const RECT& source, const UIRect& corner,
                   const TImageDescription& description, const RECT& visible) {
    const Spans destX = SplitAxis(dest.left, dest.right, corner.left, corner.right);
    const Spans destY = SplitAxis(dest.top, dest.bottom, corner.top, corner.bottom);
    const Spans sourceX = SplitAxis(source.left, source.right, corner.left, corner.right);
    const Spans sourceY = SplitAxis(source.top, source.bottom, corner.top, corner.bottom);
    bool done = true;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (description.hole && row == 1 && column == 1) continue;
            const RECT partDest{destX.edges[column], destY.edges[row], destX.edges[column + 1], destY.edges[row + 1]};
            const RECT partSource{sourceX.edges[column], sourceY.edges[row], sourceX.edges[column + 1],
                                  sourceY.edges[row + 1]};
            if (IsEmpty(partDest) || IsEmpty(partSource)) continue;
            const bool tileX = description.xtiled && column == 1;
            const bool tileY = description.ytiled && row == 1;
            done = blitter.BlitTiled(partDest, partSource, tileX, tileY, visible) && done;
        }
    }
    return done;
}

}  // namespace

bool CRenderEngine::DrawImagePart(HDC dc, const TImageInfo& image, const TImagePart& part) {
    const RECT source = Intersect({0, 0, image.GetWidth(), image.GetHeight()}, part.source);
    if (IsEmpty(source) || IsEmpty(part.dest)) return false;
    ImageBlitter blitter(dc, image, part.fade);
    return blitter.IsValid() && blitter.Blit(part.dest, source);
}

bool CRenderEngine::DrawImage(HDC dc, const TImageInfo& image, const RECT& control, const RECT& paint,
                              const TImageDescription& description) {
    const RECT source = SourceRect(image, description);
    const RECT dest = DestRect(control, description);
    if (IsEmpty(source) || IsEmpty(dest)) return false;
    RECT visible = Intersect(Intersect(dest, control), paint);
    if (IsEmpty(visible)) return true;  // nothing of it is being repainted
    ScopedDcState state(dc);
    if (IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom) == NULLREGION) return true;
    RECT clip{};
    if (GetClipBox(dc, &clip) != ERROR) visible = Intersect(visible, clip);
    ImageBlitter blitter(dc, image, description.fade);
    if (!blitter.IsValid()) return false;
    return DrawNineParts(blitter, dest, source, FitCorners(description.corner, source, dest), description, visible);
}

}  // namespace DuiLib
