// CControlUI's painting: background colour or gradient, background image, status
// image, text, border; and drawing of image descriptions through the window's images.
#include <optional>
#include <vector>

#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"
#include "toolkit/render/RenderGdi_win.h"

namespace DuiLib {
namespace {

// Placement keys of `modify` ("dest='...' source='...'" ...) laid over each image.
void ApplyModifier(std::vector<TImageDescription>& images, LPCTSTR pStrModify) {
    // With a null or empty modifier, the images keep their own placement.
    if (!pStrModify || !*pStrModify) return;
    // A placeholder file key is put in front so the modifier text parses as an image description.
    // Only the first parsed entry is used.
    std::vector<TImageDescription> parsed =
        ParseImageDescription(std::wstring(L"file='-' ") + pStrModify);
    if (parsed.empty()) return;
    const TImageDescription& modifier = parsed.front();
    for (TImageDescription& image : images) {
        if (modifier.hasDest) {
            image.hasDest = true;
            image.dest = modifier.dest;
        }
        if (modifier.hasSource) {
            image.hasSource = true;
            image.source = modifier.source;
        }
        // A fade of 255 counts as not given, so an image keeps its own fade unless the modifier
        // names another value.
        if (modifier.fade != 255) image.fade = modifier.fade;
    }
}

}  // namespace

bool CControlUI::DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify) {
    // Returns false with no manager or with a null or empty description.
    if (!m_pManager || !pStrImage || !*pStrImage) return false;
    std::vector<TImageDescription> images = ParseImageDescription(pStrImage);
    ApplyModifier(images, pStrModify);
    if (images.empty()) return false;
    for (const TImageDescription& image : images) {
        const TImageInfo* info = m_pManager->GetImageEx(image.file.c_str(),
                                                        image.resType.empty() ? nullptr : image.resType.c_str(),
                                                        image.hasMask ? image.mask : 0);
        // Each image is placed in m_rcItem and drawn only inside m_rcPaint, so DoPaint must set
        // m_rcPaint first. The first image that fails to load or draw ends the call with false,
        // and images already drawn stay on the DC.
        if (!info || !CRenderEngine::DrawImage(hDC, *info, m_rcItem, m_rcPaint, image)) return false;
    }
    return true;
}

void CControlUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // Stores the overlap of the dirty rectangle and the control in m_rcPaint, which the background
    // and image painters use. Nothing is painted when there is no overlap.
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    std::optional<ScopedDcState> clipped;
    if (m_cxyBorderRound.cx > 0 || m_cxyBorderRound.cy > 0) {
        // Rounded controls paint inside their rounded outline only; the border goes over it.
        clipped.emplace(hDC);
        // The rounded region is ANDed with the existing clip. ExtSelectClipRgn keeps its own copy,
        // so freeing the region object at the end of this block does not undo the clip.
        ScopedGdiObject region(::CreateRoundRectRgn(m_rcItem.left, m_rcItem.top, m_rcItem.right + 1,
                                                    m_rcItem.bottom + 1, m_cxyBorderRound.cx,
                                                    m_cxyBorderRound.cy));
        ::ExtSelectClipRgn(hDC, static_cast<HRGN>(region.Get()), RGN_AND);
    }
    PaintBkColor(hDC);
    PaintBkImage(hDC);
    PaintStatusImage(hDC);
    PaintText(hDC);
    // Restores the saved DC state, and with it the clip, so the border is drawn over the rounded
    // outline rather than inside it.
    clipped.reset();
    PaintBorder(hDC);
}

void CControlUI::PaintBkColor(HDC hDC) {
    // A colour of 0 means unset. With no second colour, only m_rcPaint is filled, and only when
    // the first colour is set. With a second colour, the gradient spans the whole m_rcItem, using
    // three stops when a third colour is set.
    if (m_dwBackColor2 == 0) {
        if (m_dwBackColor != 0) CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwBackColor);
        return;
    }
    if (m_dwBackColor3 != 0) {
        CRenderEngine::DrawGradient3(hDC, m_rcItem, m_dwBackColor, m_dwBackColor2, m_dwBackColor3);
    } else {
        CRenderEngine::DrawGradient(hDC, m_rcItem, m_dwBackColor, m_dwBackColor2);
    }
}

void CControlUI::PaintBkImage(HDC hDC) {
    // An empty string means the control has no background image.
    if (m_sBkImage.empty()) return;
    // An image that cannot be loaded or drawn is dropped, not retried on every paint.
    if (!DrawImage(hDC, m_sBkImage.c_str())) m_sBkImage.clear();
}

// The base class draws no status image and no text.
void CControlUI::PaintStatusImage(HDC) {}
void CControlUI::PaintText(HDC) {}

void CControlUI::PaintBorder(HDC hDC) {
    TBorderStyle border;
    // Uses the focus colour only while the control is focused and that colour is set. If the
    // chosen colour is 0, no border is drawn, whatever the sizes.
    border.color = (m_bFocused && m_dwFocusBorderColor != 0) ? m_dwFocusBorderColor : m_dwBorderColor;
    border.size = m_nBorderSize;
    border.sides = {m_rcBorderSize.left, m_rcBorderSize.top, m_rcBorderSize.right, m_rcBorderSize.bottom};
    border.round = m_cxyBorderRound;
    border.penStyle = m_nBorderStyle;
    if (border.color == 0) return;
    CRenderEngine::DrawBorder(hDC, m_rcItem, border);
}

}  // namespace DuiLib
