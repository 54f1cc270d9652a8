// Plain text and font creation.
#include <algorithm>
#include <cwchar>

#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {

// Only the low 24 bits of `color` are used, read as 0xRRGGBB: 0xFF336699 becomes RGB(0x33, 0x66,
// 0x99), and the top byte has no effect.
void CRenderEngine::DrawPlainText(HDC dc, RECT& rect, const wchar_t* text, uint32_t color, HFONT font, UINT format) {
    if (!text || !*text) {
        // With DT_CALCRECT, an empty or null text measures as a zero-size rect at its top-left
        // corner; without that flag the rect is left as it was.
        if (format & DT_CALCRECT) rect.right = rect.left, rect.bottom = rect.top;
        return;
    }
    ScopedSelect selectFont(dc, font);
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
    // DT_NOPREFIX is always added, so '&' is drawn as itself instead of underlining the next
    // character; -1 means the text runs to its terminating null.
    DrawTextW(dc, text, -1, &rect, format | DT_NOPREFIX);
    // Colour and background mode are put back as they were; ScopedSelect puts the previous font
    // back when it leaves scope.
    SetTextColor(dc, previousColor);
    SetBkMode(dc, previousMode);
}

ScopedGdiObject CRenderEngine::CreateUIFont(const wchar_t* face, int size, bool bold, bool underline, bool italic) {
    LOGFONTW font{};
    // Starting from the stock GUI font means every field not set below (quality, pitch, width)
    // comes from the system's GUI font.
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    if (face && *face) {
        // wcsncpy leaves no terminator when the face is longer than the buffer, so the last slot
        // is set to null below; longer faces are cut to LF_FACESIZE - 1 characters.
        wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        font.lfFaceName[LF_FACESIZE - 1] = L'\0';
    }
    font.lfCharSet = DEFAULT_CHARSET;
    // A negative height asks GDI for that character height in logical units, not a cell height.
    font.lfHeight = -size;
    // Bold adds FW_BOLD to the base weight, capped at FW_HEAVY: a base of 400 gives 1100, which
    // becomes 900.
    if (bold) font.lfWeight = std::min<LONG>(font.lfWeight + FW_BOLD, FW_HEAVY);
    font.lfUnderline = underline ? TRUE : FALSE;
    font.lfItalic = italic ? TRUE : FALSE;
    return ScopedGdiObject(CreateFontIndirectW(&font));
}

}  // namespace DuiLib
