// Formatted ("html") text drawn with GDI: tags for bold, italic, underline, colour, font,
// links, selection, line and paragraph breaks, advances, line heights and inline images.
// Call on the thread that owns the DC and the resources.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/UIString.h"
#include "toolkit/render/ImageInfo_win.h"

namespace DuiLib {

// What formatted text needs from its window: numbered fonts and named images (both owned by
// the provider, typically the paint manager, and alive during the call).
class IHtmlTextResources {
public:
    // The font with that number; the window's default font for numbers not in the list.
    virtual HFONT GetFont(int index) = 0;
    // The image of that name, loading it on first use; null when it cannot be loaded.
    virtual const TImageInfo* GetImage(const CDuiString& name) = 0;

protected:
    ~IHtmlTextResources() = default;
};

struct THtmlTextStyle {
    int font = -1;                       // font number of the plain text
    uint32_t textColor = 0xFF000000;     // colours as layouts write them (only RGB counts for text)
    uint32_t linkColor = 0xFF0000FF;
    uint32_t linkHoverColor = 0xFFD3215F;
    uint32_t selectedColor = 0xFFBAE4FF; // background of "s" text
    // DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/DT_BOTTOM, DT_SINGLELINE (no wrapping, breaks
    // ignored), DT_END_ELLIPSIS (a run cut by the right edge ends in "..."), DT_CALCRECT (lay out
    // only: nothing is drawn).
    UINT format = DT_LEFT | DT_TOP;
    int hoverLink = -1;                  // number of the link under the mouse, drawn in the hover colour
};

// One visible piece of a link (a link broken over two lines has two pieces).
struct THtmlLink {
    int index = 0;      // links numbered from 0 in the order they start in the text
    CDuiString target;  // the "a" tag's argument, empty when it has none
    RECT rect{};
};

// Draws `text` inside `rect` (clipped to it). Returns the rectangle the laid-out text covers.
// When `links` is given it receives the visible link pieces, for hit tests on clicks.
RECT DrawHtmlText(HDC dc, const RECT& rect, std::wstring_view text, const THtmlTextStyle& style,
                  IHtmlTextResources& resources, std::vector<THtmlLink>* links);

// The number of the link whose piece contains `point`, or -1.
int HitTestHtmlLinks(const std::vector<THtmlLink>& links, POINT point);

}  // namespace DuiLib
