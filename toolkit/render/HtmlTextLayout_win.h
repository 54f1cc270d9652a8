// Formatted text laid out into positioned pieces: the measuring half of DrawHtmlText.
// Internal to the renderer; call on the thread that owns the DC.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/render/HtmlText_win.h"
#include "toolkit/render/RenderGdi_win.h"

namespace DuiLib {

// One piece placed on a line: a run of text in one style, or one inline image.
struct THtmlItem {
    RECT rect{};
    std::wstring text;
    HFONT font = nullptr;            // owned by the layout's font cache or the resources
    uint32_t color = 0;
    int link = -1;                   // link number, -1 outside links
    bool selected = false;
    const TImageInfo* image = nullptr;
    RECT imageSource{};
};

struct THtmlLayout {
    std::vector<THtmlItem> items;
    std::vector<CDuiString> linkTargets;  // by link number
    RECT bounds{};                        // covers every placed piece
    std::map<std::wstring, ScopedGdiObject> fonts;  // fonts made for tags, keyed by their LOGFONT
};

THtmlLayout LayoutHtmlText(HDC dc, const RECT& rect, std::wstring_view text, const THtmlTextStyle& style,
                           IHtmlTextResources& resources);

}  // namespace DuiLib
