// Formatted text: painting the laid-out pieces and reporting the link pieces.
#include "toolkit/render/HtmlText_win.h"

#include <algorithm>

#include "toolkit/render/HtmlTextLayout_win.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// IntersectRect leaves the result empty when the rectangles do not overlap, which callers test
// with IsRectEmpty.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT result{};
    IntersectRect(&result, &a, &b);
    return result;
}

void PaintItem(HDC dc, const RECT& clip, const THtmlItem& item, const THtmlTextStyle& style) {
    // The selection background is limited to the clip rectangle; images are drawn at their full
    // rectangle and rely on the DC clip region.
    if (item.selected) CRenderEngine::DrawColor(dc, Intersect(item.rect, clip), style.selectedColor);
    if (item.image) {
        CRenderEngine::DrawImagePart(dc, *item.image, {item.rect, item.imageSource, 255});
        return;
    }
    // A run cut by the right edge ends in an ellipsis when the style asks for one.
    RECT rect = item.rect;
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_LEFT | DT_TOP;
    // Only a text run that crosses the right edge is shortened to that edge, so DrawPlainText can
    // end it with "...".
    if (rect.right > clip.right && (style.format & DT_END_ELLIPSIS)) {
        rect.right = clip.right;
        format |= DT_END_ELLIPSIS;
    }
    CRenderEngine::DrawPlainText(dc, rect, item.text.c_str(), item.color, item.font, format);
}

void CollectLinks(const THtmlLayout& layout, const RECT& clip, std::vector<THtmlLink>& links) {
    // Each visible piece of a link adds one entry, so a link wrapped over lines or split into
    // style runs gives several entries sharing one index.
    links.clear();
    for (const THtmlItem& item : layout.items) {
        if (item.link < 0) continue;
        const RECT visible = Intersect(item.rect, clip);
        if (IsRectEmpty(&visible)) continue;
        links.push_back({item.link, layout.linkTargets[static_cast<size_t>(item.link)], visible});
    }
}

}  // namespace

RECT DrawHtmlText(HDC dc, const RECT& rect, std::wstring_view text, const THtmlTextStyle& style,
                  IHtmlTextResources& resources, std::vector<THtmlLink>* links) {
    const THtmlLayout layout = LayoutHtmlText(dc, rect, text, style, resources);
    // Links are collected even under DT_CALCRECT, so a measuring pass also gives the hit-test
    // data.
    if (links) CollectLinks(layout, rect, *links);
    if (style.format & DT_CALCRECT) return layout.bounds;
    ScopedDcState state(dc);
    // The clip is narrowed only after the DC state is saved by ScopedDcState.
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    for (const THtmlItem& item : layout.items) {
        const RECT visible = Intersect(item.rect, rect);
        if (!IsRectEmpty(&visible)) PaintItem(dc, rect, item, style);
    }
    return layout.bounds;
}

// Entries are searched in layout order and the first piece that contains the point wins.
int HitTestHtmlLinks(const std::vector<THtmlLink>& links, POINT point) {
    const auto hit = std::find_if(links.begin(), links.end(),
                                  [point](const THtmlLink& link) { return PtInRect(&link.rect, point) != FALSE; });
    return hit == links.end() ? -1 : hit->index;
}

}  // namespace DuiLib
