// CListContainerElementUI: a list row made of cells, optionally aligned to a header.
#include <cwchar>

#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIListHeader.h"

namespace DuiLib {

LPCTSTR CListContainerElementUI::GetClass() const { return L"ListContainerElementUI"; }

LPVOID CListContainerElementUI::GetInterface(LPCTSTR pstrName) {
    // "ListItem" is what makes the list treat this container as a row with an owner and an index.
    if (pstrName && std::wcscmp(pstrName, L"ListItem") == 0) return static_cast<IListItemUI*>(this);
    if (pstrName && std::wcscmp(pstrName, L"ListContainerElement") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

UINT CListContainerElementUI::GetControlFlags() const { return UIFLAG_WANTRETURN; }

int CListContainerElementUI::GetIndex() const { return m_row.index; }
void CListContainerElementUI::SetIndex(int iIndex) { m_row.index = iIndex; }
IListOwnerUI* CListContainerElementUI::GetOwner() { return m_row.owner; }
void CListContainerElementUI::SetOwner(CControlUI* pOwner) { m_row.SetOwner(pOwner); }
bool CListContainerElementUI::IsSelected() const { return m_row.selected; }
bool CListContainerElementUI::Select(bool bSelect) { return m_row.Select(*this, bSelect); }
bool CListContainerElementUI::Activate() { return m_row.Activate(*this); }

void CListContainerElementUI::SetHeader(CListHeaderUI* pHeader) {
    m_pHeader = pHeader;
    // NeedUpdate makes the next layout align the cells to the new header.
    NeedUpdate();
}
CListHeaderUI* CListContainerElementUI::GetHeader() const { return m_pHeader; }

void CListContainerElementUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CContainerUI::SetPos(rc, bNeedInvalidate);
    // Without an owning list or a header, the container's own layout stands.
    if (!m_row.owner || !m_pHeader) return;
    // Cells keep their vertical placement and take only their left and right from the header
    // column with the same index. Cells beyond the header's count, and columns beyond the cells,
    // are left as they are.
    for (int i = 0; i < GetCount() && i < m_pHeader->GetCount(); ++i) {
        CControlUI* cell = GetItemAt(i);
        const RECT column = m_pHeader->GetItemAt(i)->GetPos();
        const RECT own = cell->GetPos();
        cell->SetPos(RECT{column.left, own.top, column.right, own.bottom}, false);
    }
}

void CListContainerElementUI::SetEnabled(bool bEnable) {
    CContainerUI::SetEnabled(bEnable);
    // A disabled row drops its recorded button state, so it does not keep the state it had before
    // being disabled.
    if (!bEnable) m_row.buttonState = 0;
}

void CListContainerElementUI::DoEvent(TEventUI& event) {
    // The shared row handling sees each event first; only the events it does not consume reach the
    // container.
    if (!m_row.HandleEvent(*this, event)) CContainerUI::DoEvent(event);
}

// "selected" with any value selects the row.
void CListContainerElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName && std::wcscmp(pstrName, kRowSelectedAttribute) == 0) {
        Select(true);
        return;
    }
    CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CListContainerElementUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({L"CListContainerElementUI", {kRowSelectedAttribute}});
    CContainerUI::GetAttributeNames(classes);
}

// The background comes from the shared row code, which uses the owning list's colours.
void CListContainerElementUI::PaintBkColor(HDC hDC) { m_row.PaintBackground(*this, hDC); }

}  // namespace DuiLib
