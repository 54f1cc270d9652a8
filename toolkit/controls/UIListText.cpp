// Text drawing shared by the list's header items and rows.
#include "toolkit/controls/UIListText.h"

#include <cwchar>

#include "toolkit/core/UIManager.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// Lets the formatted-text drawer fetch numbered fonts and named images from the paint manager. It
// holds a reference, so it lives only as a local inside DrawListText.
class ListHtmlResources final : public IHtmlTextResources {
public:
    explicit ListHtmlResources(CPaintManagerUI& manager) : manager_(manager) {}
    HFONT GetFont(int index) override { return manager_.GetFont(index); }
    const TImageInfo* GetImage(const CDuiString& name) override { return manager_.GetImage(name.c_str()); }

private:
    CPaintManagerUI& manager_;
};

}  // namespace

// The words are matched as substrings. Each word found clears all three horizontal bits before
// setting its own, so "left right" gives DT_RIGHT. No word leaves the style unchanged, and
// vertical and other flags are always kept.
UINT WithHorizontalAlign(UINT style, const wchar_t* words) {
    if (!words) return style;
    constexpr UINT kHorizontal = DT_LEFT | DT_CENTER | DT_RIGHT;
    if (std::wcsstr(words, L"left")) style = (style & ~kHorizontal) | DT_LEFT;
    if (std::wcsstr(words, L"center")) style = (style & ~kHorizontal) | DT_CENTER;
    if (std::wcsstr(words, L"right")) style = (style & ~kHorizontal) | DT_RIGHT;
    return style;
}

void DrawListText(HDC hDC, CPaintManagerUI& manager, const RECT& rc, const CDuiString& text,
                  const TListTextStyle& style, int hoverLink, std::vector<THtmlLink>* links) {
    // Empty text draws nothing and leaves `links` as it was.
    if (text.empty()) return;
    if (!style.html) {
        // A copy is drawn into, so the caller's rectangle stays const.
        RECT box = rc;
        CRenderEngine::DrawPlainText(hDC, box, text.c_str(), style.color, manager.GetFont(style.font), style.format);
        return;
    }
    // The link, link-hover and selected colours come from the manager's defaults; only the font,
    // text colour and format come from `style`.
    THtmlTextStyle html;
    html.font = style.font;
    html.textColor = style.color;
    html.linkColor = manager.GetDefaultLinkFontColor();
    html.linkHoverColor = manager.GetDefaultLinkHoverFontColor();
    html.selectedColor = manager.GetDefaultSelectedBkColor();
    html.format = style.format;
    html.hoverLink = hoverLink;
    ListHtmlResources resources(manager);
    DrawHtmlText(hDC, rc, text, html, resources, links);
}

}  // namespace DuiLib
