// Borders: solid ones as filled bands (exact pixels, alpha blended), styled and rounded ones
// with a GDI pen (pens draw the colour's red, green and blue only).
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

COLORREF ToColorRef(uint32_t color) { return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

int ValidPenStyle(int style) { return (style >= PS_SOLID && style <= PS_NULL) ? style : PS_SOLID; }

// Bands of the given widths along the inside of each edge; the top and bottom bands span the
// full width, the side bands only what lies between them, so no pixel is blended twice.
void FillBands(HDC dc, const RECT& rect, const UIRect& widths, uint32_t color) {
    const LONG top = rect.top + widths.top;
    const LONG bottom = rect.bottom - widths.bottom;
    CRenderEngine::DrawColor(dc, {rect.left, rect.top, rect.right, top}, color);
    CRenderEngine::DrawColor(dc, {rect.left, bottom, rect.right, rect.bottom}, color);
    CRenderEngine::DrawColor(dc, {rect.left, top, rect.left + widths.left, bottom}, color);
    CRenderEngine::DrawColor(dc, {rect.right - widths.right, top, rect.right, bottom}, color);
}

void StrokeLine(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// Styled per-side borders: one pen line per side, centred in its band.
void StrokeSides(HDC dc, const RECT& rect, const UIRect& widths, uint32_t color, int style) {
    const struct {
        int width;
        int x1, y1, x2, y2;
    } sides[] = {
        {widths.left, static_cast<int>(rect.left) + widths.left / 2, rect.top, static_cast<int>(rect.left) + widths.left / 2, rect.bottom},
        {widths.top, rect.left, static_cast<int>(rect.top) + widths.top / 2, rect.right, static_cast<int>(rect.top) + widths.top / 2},
        {widths.right, static_cast<int>(rect.right) - 1 - widths.right / 2, rect.top, static_cast<int>(rect.right) - 1 - widths.right / 2, rect.bottom},
        {widths.bottom, rect.left, static_cast<int>(rect.bottom) - 1 - widths.bottom / 2, rect.right, static_cast<int>(rect.bottom) - 1 - widths.bottom / 2},
    };
    for (const auto& side : sides) {
        if (side.width <= 0) continue;
        ScopedGdiObject pen(CreatePen(style, side.width, ToColorRef(color)));
        ScopedSelect selectPen(dc, pen.Get());
        StrokeLine(dc, side.x1, side.y1, side.x2, side.y2);
    }
}

void StrokeRoundRect(HDC dc, const RECT& rect, const TBorderStyle& border) {
    ScopedGdiObject pen(CreatePen(ValidPenStyle(border.penStyle), border.size, ToColorRef(border.color)));
    ScopedSelect selectPen(dc, pen.Get());
    ScopedSelect selectBrush(dc, GetStockObject(NULL_BRUSH));
    // The pen is centred on the outline: inset by half its width so the border stays inside.
    const int inset = border.size / 2;
    RoundRect(dc, rect.left + inset, rect.top + inset, rect.right - inset + (border.size + 1) % 2,
              rect.bottom - inset + (border.size + 1) % 2, border.round.cx, border.round.cy);
}

}  // namespace

void CRenderEngine::DrawBorder(HDC dc, const RECT& rect, const TBorderStyle& border) {
    if ((border.color >> 24) == 0 || rect.right <= rect.left || rect.bottom <= rect.top) return;
    const int style = ValidPenStyle(border.penStyle);
    if (style == PS_NULL) return;
    if (border.size > 0 && (border.round.cx > 0 || border.round.cy > 0)) return StrokeRoundRect(dc, rect, border);
    const UIRect& sides = border.sides;
    const bool perSide = sides.left > 0 || sides.top > 0 || sides.right > 0 || sides.bottom > 0;
    if (!perSide && border.size <= 0) return;
    const UIRect widths = perSide ? sides : UIRect{border.size, border.size, border.size, border.size};
    if (style == PS_SOLID) return FillBands(dc, rect, widths, border.color);
    StrokeSides(dc, rect, widths, border.color, style);
}

}  // namespace DuiLib
