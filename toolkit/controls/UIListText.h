// Text drawing shared by the list's header items and rows: plain or formatted text with
// the window's numbered fonts, and the "align" words of the list attributes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "toolkit/UIString.h"
#include "toolkit/render/HtmlText_win.h"

namespace DuiLib {

class CPaintManagerUI;

struct TListTextStyle {
    int font = -1;
    UINT format = DT_VCENTER | DT_SINGLELINE;
    uint32_t color = 0xFF000000;
    bool html = false;
};

// `style` with its horizontal alignment set by the words "left", "center" or "right" found
// in `words` (the last of them in that order wins).
UINT WithHorizontalAlign(UINT style, const wchar_t* words);

// Draws `text` into `rc`; formatted text collects its link pieces into `links` when given
// (the link under the mouse, `hoverLink`, in the hover colour).
void DrawListText(HDC hDC, CPaintManagerUI& manager, const RECT& rc, const CDuiString& text,
                  const TListTextStyle& style, int hoverLink, std::vector<THtmlLink>* links);

}  // namespace DuiLib
