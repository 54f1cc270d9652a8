// CLabelUI: a control that shows a text (plain or formatted) with alignment, font,
// colours, inner margins and optional text effects. The base of texts, buttons, options,
// progress bars and edit boxes. UI thread of the owning window only.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/core/UIControl.h"
#include "toolkit/render/HtmlText_win.h"

namespace DuiLib {

// The drawing effects a label may give its text ("enabledeffect" and the attributes after
// it): a shadow, an outline, and for each of them and the text a gradient from a first to a
// second colour and opacity. The rendering hint is kept as given: GDI text has its own smoothing.
struct TLabelTextEffects {
    bool enabled = false;          // "enabledeffect": draw with the effects below
    int renderingHint = 0;         // "rhaa"
    int shadowTrans = 255;         // "transshadow"
    int textTrans = 255;           // "transtext"
    int shadowTrans1 = 255;        // "transshadow1"
    int textTrans1 = 255;          // "transtext1"
    int gradientAngle = 0;         // "gradientangle"
    bool stroke = false;           // "enabledstroke"
    bool shadow = false;           // "enabledshadow"
    int strokeTrans = 255;         // "transstroke"
    int gradientLength = 0;        // "gradientlength"
    SIZE shadowOffset{0, 0};       // "shadowoffset"
    uint32_t textColor1 = 0;       // "textcolor1": second colour of the gradient (0: none)
    uint32_t shadowColorA = 0xFF000000;  // "textshadowcolora"
    uint32_t shadowColorB = 0;     // "textshadowcolorb"
    uint32_t strokeColor = 0xFF000000;   // "strokecolor"
};

class CLabelUI : public CControlUI {
public:
    CLabelUI();

    LPCTSTR GetClass() const override;                // "LabelUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;   // "Label", then the base's names

    // DrawTextW flags: alignment, single line, end ellipsis.
    UINT GetTextStyle() const;
    void SetTextStyle(UINT uStyle);
    // "align" and "valign" as layouts write them: the words found apply in a fixed order.
    void SetHorizontalAlign(LPCTSTR pstrWords);
    void SetVerticalAlign(LPCTSTR pstrWords);
    int GetFont() const;           // font number of the window; -1: the default font
    void SetFont(int index);
    uint32_t GetTextColor() const;  // 0: the window's default text colour
    void SetTextColor(uint32_t dwTextColor);
    uint32_t GetDisabledTextColor() const;  // 0: the window's default disabled colour
    void SetDisabledTextColor(uint32_t dwTextColor);
    RECT GetTextPadding() const;
    void SetTextPadding(RECT rc);
    bool IsShowHtml() const;
    void SetShowHtml(bool bShowHtml = true);
    const TLabelTextEffects& GetTextEffects() const;

    // Without a fixed height: the font's line height and the text margins.
    SIZE EstimateSize(SIZE szAvailable) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintText(HDC hDC) override;

    // Used by the attribute table.
    TLabelTextEffects& TextEffects();

protected:
    // The colour the text is drawn in now; buttons and options pick theirs by state.
    virtual uint32_t CurrentTextColor() const;
    // The text as drawn: password boxes show masking characters instead.
    virtual CDuiString DisplayText() const;
    // The text area: the control's rectangle inside the text margins.
    RECT TextRect() const;
    // Draws a state image; an image that cannot be loaded or drawn is dropped from the
    // control (emptied). True when it was drawn.
    bool DrawStateImage(HDC hDC, CDuiString& image, LPCTSTR pStrModify = nullptr);
    // Draws the formatted text of `text` into `rc`; `links` receives the link pieces.
    void DrawFormattedText(HDC hDC, const RECT& rc, const CDuiString& text, uint32_t color, int hoverLink,
                           std::vector<THtmlLink>* links);

    UINT m_uTextStyle = DT_VCENTER | DT_SINGLELINE;
    int m_iFont = -1;
    uint32_t m_dwTextColor = 0;
    uint32_t m_dwDisabledTextColor = 0;
    RECT m_rcTextPadding{};
    bool m_bShowHtml = false;
    TLabelTextEffects m_effects;

private:
    void DrawEffectText(HDC hDC, RECT rc, const CDuiString& text, uint32_t color, HFONT font);
};

}  // namespace DuiLib
