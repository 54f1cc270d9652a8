// Images by description: source and destination parts, nine-part stretching with an optional
// hole, tiling of the stretched middle parts, and blending for alpha images and fades.
#include <algorithm>

#include "toolkit/RenderEngine_win.h"

namespace DuiLib {
namespace {

// A zero or negative width or height counts as empty, so a rectangle with right equal to left
// draws nothing.
bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }
// An all-zero rectangle means the part was not given: SourceRect then uses the whole image and
// DestRect the whole control.
bool IsZero(const UIRect& rect) { return rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0; }

// Without overlap the result is inverted, for example right below left; callers check it with
// IsEmpty.
RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Copies or blends parts of one image; holds the image selected into a memory DC meanwhile.
class ImageBlitter {
public:
    // Members initialise in declaration order, so source_ holds the memory DC before select_
    // selects the bitmap into it. Blending is used for per-pixel alpha or a fade below 255, with
    // fade as the constant alpha applied to the whole image.
    ImageBlitter(HDC dc, const TImageInfo& image, uint8_t fade)
        : dc_(dc),
          source_(CreateCompatibleDC(dc)),
          select_(source_.Get(), image.GetBitmap()),
          blend_(image.HasAlpha() || fade < 255),
          function_{AC_SRC_OVER, 0, fade, static_cast<BYTE>(image.HasAlpha() ? AC_SRC_ALPHA : 0)} {}

    bool IsValid() const { return source_.IsValid(); }

    bool Blit(const RECT& dest, const RECT& source) {
        const int destWidth = dest.right - dest.left;
        const int destHeight = dest.bottom - dest.top;
        const int sourceWidth = source.right - source.left;
        const int sourceHeight = source.bottom - source.top;
        // A part with nothing to draw is not a failure, so it reports true.
        if (destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return true;
        if (blend_)
            return AlphaBlend(dc_, dest.left, dest.top, destWidth, destHeight, source_.Get(), source.left, source.top,
                              sourceWidth, sourceHeight, function_);
        // The stretch mode is set only for this copy and put back afterwards, so the caller's DC
        // keeps its own mode.
        const int previousMode = SetStretchBltMode(dc_, COLORONCOLOR);
        const BOOL done = StretchBlt(dc_, dest.left, dest.top, destWidth, destHeight, source_.Get(), source.left,
                                     source.top, sourceWidth, sourceHeight, SRCCOPY);
        SetStretchBltMode(dc_, previousMode);
        return done;
    }

    // Repeats `source` unscaled along the tiled axes (the last tile cut), stretches along the others.
    bool BlitTiled(const RECT& dest, const RECT& source, bool tileX, bool tileY) {
        // On an axis that is not tiled, the step is the whole destination, so one tile spans it
        // and Blit stretches. Example: a source 10 wide tiled over 25 gives tiles at 0, 10 and 20,
        // the last 5 wide and drawn from the first 5 source columns.
        const LONG stepX = tileX ? source.right - source.left : dest.right - dest.left;
        const LONG stepY = tileY ? source.bottom - source.top : dest.bottom - dest.top;
        // A zero step would never advance the loops, so such a part is skipped as done.
        if (stepX <= 0 || stepY <= 0) return true;
        bool done = true;
        for (LONG y = dest.top; y < dest.bottom; y += stepY) {
            for (LONG x = dest.left; x < dest.right; x += stepX) {
                const RECT tile{x, y, std::min(x + stepX, dest.right), std::min(y + stepY, dest.bottom)};
                RECT part = source;
                if (tileX) part.right = part.left + (tile.right - tile.left);
                if (tileY) part.bottom = part.top + (tile.bottom - tile.top);
                // Blit comes before `&& done`, so a failed tile does not stop the later tiles from
                // being drawn.
                done = Blit(tile, part) && done;
            }
        }
        return done;
    }

private:
    HDC dc_;
    ScopedMemoryDc source_;
    ScopedSelect select_;
    bool blend_;
    BLENDFUNCTION function_;
};

// A given source is clipped to the image bounds, so a part reaching past the image is cut rather
// than read outside it.
RECT SourceRect(const TImageInfo& image, const TImageDescription& description) {
    const RECT whole{0, 0, image.GetWidth(), image.GetHeight()};
    if (!description.hasSource || IsZero(description.source)) return whole;
    const UIRect& source = description.source;
    return Intersect(whole, {source.left, source.top, source.right, source.bottom});
}

// The description's destination is an offset from the control's top-left corner and may reach
// outside the control; the clip in DrawImage cuts that part off.
RECT DestRect(const RECT& control, const TImageDescription& description) {
    if (!description.hasDest || IsZero(description.dest)) return control;
    const UIRect& dest = description.dest;
    return {control.left + dest.left, control.top + dest.top, control.left + dest.right, control.top + dest.bottom};
}

// Corner widths that fit inside both the source and the destination.
UIRect FitCorners(const UIRect& corner, const RECT& source, const RECT& dest) {
    // The first corner is clamped to the extent and the second to what is left. Example: corners
    // 30 and 30 in a width of 50 become 30 and 20, so the middle span is never negative.
    auto fit = [](int first, int second, LONG extent) {
        first = std::clamp(first, 0, static_cast<int>(extent));
        return std::pair<int, int>(first, std::clamp(second, 0, static_cast<int>(extent) - first));
    };
    // The smaller of source and destination is used so the corners fit in both.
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
// Example: start 0, end 100, first 10, last 20 gives edges 0, 10, 80, 100.
Spans SplitAxis(LONG start, LONG end, int first, int last) { return {{start, start + first, end - last, end}}; }

bool DrawNineParts(ImageBlitter& blitter, const RECT& dest, const RECT& source, const UIRect& corner,
                   const TImageDescription& description) {
    const Spans destX = SplitAxis(dest.left, dest.right, corner.left, corner.right);
    const Spans destY = SplitAxis(dest.top, dest.bottom, corner.top, corner.bottom);
    const Spans sourceX = SplitAxis(source.left, source.right, corner.left, corner.right);
    const Spans sourceY = SplitAxis(source.top, source.bottom, corner.top, corner.bottom);
    bool done = true;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // With a hole, the middle part is left undrawn and only the eight border parts are
            // drawn.
            if (description.hole && row == 1 && column == 1) continue;
            const RECT partDest{destX.edges[column], destY.edges[row], destX.edges[column + 1], destY.edges[row + 1]};
            const RECT partSource{sourceX.edges[column], sourceY.edges[row], sourceX.edges[column + 1],
                                  sourceY.edges[row + 1]};
            // Parts with a zero corner width, or a middle squeezed to nothing, are skipped.
            if (IsEmpty(partDest) || IsEmpty(partSource)) continue;
            // Only the middle column tiles across and the middle row tiles down; the corners
            // always stretch.
            const bool tileX = description.xtiled && column == 1;
            const bool tileY = description.ytiled && row == 1;
            done = blitter.BlitTiled(partDest, partSource, tileX, tileY) && done;
        }
    }
    return done;
}

}  // namespace

// The source is clipped to the image, but the destination is used as given. Returns false when
// either rectangle is empty or the memory DC cannot be made.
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
    const RECT visible = Intersect(Intersect(dest, control), paint);
    // A part outside the control or the paint area draws nothing, yet the call still counts as a
    // success.
    if (IsEmpty(visible)) return true;  // nothing of it is being repainted
    ScopedDcState state(dc);
    // Drawing is clipped to the part that is both inside the control and being repainted.
    IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
    ImageBlitter blitter(dc, image, description.fade);
    if (!blitter.IsValid()) return false;
    // The corners are fitted before splitting, so the nine parts of source and destination never
    // overlap.
    return DrawNineParts(blitter, dest, source, FitCorners(description.corner, source, dest), description);
}

}  // namespace DuiLib
