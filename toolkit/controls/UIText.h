// CTextUI: a label for longer, wrapping text whose formatted-text links can be clicked
// ("link" with the link's number). UI thread of the owning window only.
#pragma once
#include <vector>

#include "toolkit/controls/UILabel.h"
#include "toolkit/render/HtmlText_win.h"

namespace DuiLib {

class CTextUI : public CLabelUI {
public:
    CTextUI();

    LPCTSTR GetClass() const override;               // "TextUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Text", then the label's names
    UINT GetControlFlags() const override;           // sets the cursor while it has links

    // The visible link pieces of the last paint (formatted text only).
    const std::vector<THtmlLink>& GetLinks() const;

    void DoEvent(TEventUI& event) override;
    void PaintText(HDC hDC) override;

private:
    int LinkAt(POINT pt) const;

    std::vector<THtmlLink> m_links;
    int m_nHoverLink = -1;
};

}  // namespace DuiLib
