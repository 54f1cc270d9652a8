// CTextUI: wrapping text and clickable links.
#include "toolkit/controls/UIText.h"

#include <cwchar>

#include "toolkit/controls/UILinkEvents.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {

CTextUI::CTextUI() { m_uTextStyle = DT_WORDBREAK; }

LPCTSTR CTextUI::GetClass() const { return L"TextUI"; }

LPVOID CTextUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Text") == 0) return this;
    return CLabelUI::GetInterface(pstrName);
}

UINT CTextUI::GetControlFlags() const { return m_links.empty() ? 0 : UIFLAG_SETCURSOR; }

const std::vector<THtmlLink>& CTextUI::GetLinks() const { return m_links; }

int CTextUI::LinkAt(POINT pt) const { return m_bShowHtml ? HitTestHtmlLinks(m_links, pt) : -1; }

// Links answer the mouse; everything else is a label's (double clicks go up as "dbclick").
void CTextUI::DoEvent(TEventUI& event) {
    if (!HandleLinkEvent(*this, event, LinkAt(event.ptMouse), m_nHoverLink)) CLabelUI::DoEvent(event);
}

void CTextUI::PaintText(HDC hDC) {
    m_links.clear();
    if (!m_bShowHtml) {
        CLabelUI::PaintText(hDC);
        return;
    }
    const CDuiString text = DisplayText();
    if (text.empty()) return;
    DrawFormattedText(hDC, TextRect(), text, CurrentTextColor(), m_nHoverLink, &m_links);
}

}  // namespace DuiLib
