// CLabelUI's painting: plain text, formatted text and the simple text effects.
#include "toolkit/controls/UILabel.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// Formatted text takes its numbered fonts and named images from the window.
class ManagerHtmlResources final : public IHtmlTextResources {
public:
    explicit ManagerHtmlResources(CPaintManagerUI& manager) : manager_(manager) {}
    HFONT GetFont(int index) override { return manager_.GetFont(index); }
    const TImageInfo* GetImage(const CDuiString& name) override { return manager_.GetImage(name.c_str()); }

private:
    CPaintManagerUI& manager_;
};

RECT Offset(RECT rc, int dx, int dy) {
    ::OffsetRect(&rc, dx, dy);
    return rc;
}

}  // namespace

RECT CLabelUI::TextRect() const {
    return RECT{m_rcItem.left + m_rcTextPadding.left, m_rcItem.top + m_rcTextPadding.top,
                m_rcItem.right - m_rcTextPadding.right, m_rcItem.bottom - m_rcTextPadding.bottom};
}

uint32_t CLabelUI::CurrentTextColor() const {
    if (!IsEnabled()) {
        if (m_dwDisabledTextColor != 0) return m_dwDisabledTextColor;
        return m_pManager ? m_pManager->GetDefaultDisabledColor() : 0xFF808080;
    }
    if (m_dwTextColor != 0) return m_dwTextColor;
    return m_pManager ? m_pManager->GetDefaultFontColor() : 0xFF000000;
}

bool CLabelUI::DrawStateImage(HDC hDC, CDuiString& image, LPCTSTR pStrModify) {
    // A control without area draws nothing, which says nothing about the image.
    if (image.empty() || ::IsRectEmpty(&m_rcItem)) return false;
    if (DrawImage(hDC, image.c_str(), pStrModify)) return true;
    image.clear();
    return false;
}

CDuiString CLabelUI::DisplayText() const { return GetText(); }

void CLabelUI::PaintText(HDC hDC) {
    const CDuiString text = DisplayText();
    if (text.empty() || !m_pManager) return;
    const RECT rc = TextRect();
    const uint32_t color = CurrentTextColor();
    if (m_bShowHtml) {
        DrawFormattedText(hDC, rc, text, color, -1, nullptr);
    } else if (m_effects.enabled) {
        DrawEffectText(hDC, rc, text, color, m_pManager->GetFont(m_iFont));
    } else {
        RECT box = rc;
        CRenderEngine::DrawPlainText(hDC, box, text.c_str(), color, m_pManager->GetFont(m_iFont), m_uTextStyle);
    }
}

void CLabelUI::DrawFormattedText(HDC hDC, const RECT& rc, const CDuiString& text, uint32_t color, int hoverLink,
                                 std::vector<THtmlLink>* links) {
    if (!m_pManager) return;
    THtmlTextStyle style;
    style.font = m_iFont;
    style.textColor = color;
    style.linkColor = m_pManager->GetDefaultLinkFontColor();
    style.linkHoverColor = m_pManager->GetDefaultLinkHoverFontColor();
    style.selectedColor = m_pManager->GetDefaultSelectedBkColor();
    style.format = m_uTextStyle;
    style.hoverLink = hoverLink;
    ManagerHtmlResources resources(*m_pManager);
    DrawHtmlText(hDC, rc, text, style, resources, links);
}

// The shadow is the text again, moved by the offset; the outline is the text drawn one
// pixel off in the eight directions; the text itself goes over both. Each may run from its
// first colour and opacity to its second along the label's gradient.
void CLabelUI::DrawEffectText(HDC hDC, RECT rc, const CDuiString& text, uint32_t color, HFONT font) {
    const TLabelTextEffects& fx = m_effects;
    auto draw = [&](const RECT& where, TTextFill fill) {
        fill.angle = fx.gradientAngle;
        fill.length = fx.gradientLength;
        CRenderEngine::DrawFilledText(hDC, where, text.c_str(), font, m_uTextStyle, fill);
    };
    if (fx.shadow) {
        draw(Offset(rc, fx.shadowOffset.cx, fx.shadowOffset.cy),
             TTextFill{fx.shadowColorA, fx.shadowColorB, fx.shadowTrans, fx.shadowTrans1});
    }
    if (fx.stroke) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) draw(Offset(rc, dx, dy), TTextFill{fx.strokeColor, 0, fx.strokeTrans, fx.strokeTrans});
            }
        }
    }
    draw(rc, TTextFill{color, fx.textColor1, fx.textTrans, fx.textTrans1});
}

}  // namespace DuiLib
