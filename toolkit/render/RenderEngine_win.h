// Drawing primitives of the toolkit: images by description, colour fills and gradients with
// alpha, borders and plain text, into any DC (a window's back buffer or a CRenderSurface).
// Colours are layout colours, 0xAARRGGBB straight alpha: alpha 0 draws nothing, 255 opaque.
// Stateless; call from the thread that owns the DC and the images.
#pragma once

#include <windows.h>

#include <cstdint>

#include "toolkit/render/ImageDescription.h"
#include "toolkit/render/ImageInfo_win.h"

namespace DuiLib {

// A control's border as its attributes set it.
struct TBorderStyle {
    uint32_t color = 0;
    int size = 0;            // "bordersize" as one number: the same width on every side
    UIRect sides;            // per-side widths (left, top, right, bottom); used when any is > 0
    SIZE round{0, 0};        // "borderround": corner ellipse size; a rounded border uses `size`
    int penStyle = PS_SOLID; // "borderstyle": PS_SOLID ... PS_DASHDOTDOT, PS_NULL
};

// One part of an image drawn into one part of the DC.
struct TImagePart {
    RECT dest{};
    RECT source{};
    uint8_t fade = 255;
};

// How an effect text is coloured: one colour, or a gradient from `color` to `color1` along
// `angle`; each end with its own opacity. Only red, green and blue of the colours count.
struct TTextFill {
    uint32_t color = 0;
    uint32_t color1 = 0;  // 0: no gradient, `color` throughout
    int opacity = 255;    // 0-255 at `color`
    int opacity1 = 255;   // 0-255 at `color1`
    int angle = 0;        // degrees, the direction from `color` to `color1` (0: left to right, 90: top to bottom)
    int length = 0;       // pixels from `color` to `color1`; 0 or less: across the text's rectangle
};

class CRenderEngine {
public:
    // Draws `image` as `description` says into the control rectangle `control`, only inside
    // `paint` (the area being repainted). The description's file, resource and mask are the
    // loader's business and are not read here. False when nothing could be drawn (empty source
    // or destination, or a GDI failure).
    static bool DrawImage(HDC dc, const TImageInfo& image, const RECT& control, const RECT& paint,
                          const TImageDescription& description);

    // Copies (opaque images at full opacity) or blends one image part, stretched to its dest.
    static bool DrawImagePart(HDC dc, const TImageInfo& image, const TImagePart& part);

    // Fills `rect` with `color`, blended by its alpha.
    static void DrawColor(HDC dc, const RECT& rect, uint32_t color);
    // Vertical gradient from `top` to `bottom` colour; the first and last rows are exactly them.
    static void DrawGradient(HDC dc, const RECT& rect, uint32_t top, uint32_t bottom);
    // Three colours: `top` to `middle` over the upper half, `middle` to `bottom` over the lower.
    static void DrawGradient3(HDC dc, const RECT& rect, uint32_t top, uint32_t middle, uint32_t bottom);

    // Draws a control's border inside `rect`: rounded when `round` is set and `size` > 0,
    // otherwise per side when any side width is set, otherwise `size` on every side.
    static void DrawBorder(HDC dc, const RECT& rect, const TBorderStyle& border);

    // Draws `text` with DrawTextW `format` flags (DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM,
    // DT_SINGLELINE, DT_WORDBREAK, DT_END_ELLIPSIS ...; DT_NOPREFIX is always added) in `font`
    // (null: the DC's current font) and the colour's red, green and blue. With DT_CALCRECT
    // nothing is drawn and `rect` receives the size the text needs.
    static void DrawPlainText(HDC dc, RECT& rect, const wchar_t* text, uint32_t color, HFONT font, UINT format);

    // Draws `text` as DrawPlainText places it, coloured and blended as `fill` says.
    static void DrawFilledText(HDC dc, const RECT& rect, const wchar_t* text, HFONT font, UINT format,
                               const TTextFill& fill);

    // A font as layouts describe it: face name, character height in pixels, styles. Bold adds
    // 700 to the weight of the system's default GUI font (at most 1000). The caller owns it.
    static ScopedGdiObject CreateUIFont(const wchar_t* face, int size, bool bold, bool underline, bool italic);
};

}  // namespace DuiLib
