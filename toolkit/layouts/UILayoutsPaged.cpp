// The tab layout: one page shown at a time.
#include <string_view>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/layouts/UILayouts.h"

namespace DuiLib {
namespace {

constexpr wchar_t kSelectedIdAttribute[] = L"selectedid";

}  // namespace

// ---- tabs ---------------------------------------------------------------------------

LPCTSTR CTabLayoutUI::GetClass() const { return L"TabLayoutUI"; }
LPVOID CTabLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"TabLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

bool CTabLayoutUI::Add(CControlUI* pControl) { return AddAt(pControl, GetCount()); }

bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex) {
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    // The `iIndex < GetCount() - 1` test keeps a selection stored before any pages existed from
    // moving as pages are appended. For example, "selectedid" 2 and then pages added at 0, 1 and 2
    // leave m_iCurSel at 2. Inserting at 0 while page 1 of 3 is shown moves it to 2.
    if (m_iCurSel >= 0 && iIndex <= m_iCurSel && iIndex < GetCount() - 1) ++m_iCurSel;  // inserted before the page shown
    // With nothing selected, the first visible page added becomes the selection.
    if (m_iCurSel < 0 && pControl->IsVisible()) m_iCurSel = iIndex;
    // Every added page is hidden unless its index in the container equals the selection, so at
    // most that one page is visible.
    pControl->SetVisible(GetItemIndex(pControl) == m_iCurSel);
    return true;
}

bool CTabLayoutUI::Remove(CControlUI* pControl) {
    // The index is read before removal, while the control can still be found in the container.
    const int index = GetItemIndex(pControl);
    if (!CContainerUI::Remove(pControl)) return false;
    if (index < m_iCurSel) {
        --m_iCurSel;
    } else if (index == m_iCurSel) {
        // Removing the shown page falls back to page 0, or to -1 when no pages remain. This path
        // sends no "tabselect".
        m_iCurSel = GetCount() > 0 ? 0 : -1;
        ShowOnly(m_iCurSel);
    }
    return true;
}

void CTabLayoutUI::RemoveAll() {
    // The selection is cleared before the base removes the pages, so no stale index survives an
    // empty container.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

// Each visible child that is not floating gets the whole content rectangle, shrunk by its own
// padding. Floating children are placed by SetFloatPos instead.
void CTabLayoutUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    const RECT inner = ContentRect();
    for (int i = 0; i < GetCount(); ++i) {
        CControlUI* item = m_items[static_cast<size_t>(i)];
        if (!item->IsVisible()) continue;
        if (item->IsFloat()) {
            SetFloatPos(i);
            continue;
        }
        const RECT pad = item->GetPadding();
        item->SetPos(RECT{inner.left + pad.left, inner.top + pad.top, inner.right - pad.right, inner.bottom - pad.bottom},
                     false);
    }
}

// "selectedid" also passes on to the base classes, which do not answer it.
void CTabLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // A null value is passed to ParseInt as an empty string.
    if (pstrName && wcscmp(pstrName, kSelectedIdAttribute) == 0) SelectItem(ParseInt(pstrValue ? pstrValue : L""));
    CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CTabLayoutUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({L"CTabLayoutUI", {kSelectedIdAttribute}});
    CContainerUI::GetAttributeNames(classes);
}

int CTabLayoutUI::GetCurSel() const { return m_iCurSel; }

bool CTabLayoutUI::SelectItem(int iIndex) {
    // With no pages, any non-negative index is stored and `true` is returned without a
    // notification. AddAt then shows the page that lands at that index.
    if (GetCount() == 0 && iIndex >= 0) {
        m_iCurSel = iIndex;  // a "selectedid" before the pages: the page of that index will show
        return true;
    }
    if (iIndex < 0 || iIndex >= GetCount()) return false;
    // Selecting the page already shown succeeds without a relayout or notification.
    if (iIndex == m_iCurSel) return true;
    const int old = m_iCurSel;
    m_iCurSel = iIndex;
    ShowOnly(iIndex);
    NeedParentUpdate();
    // The old index can be -1 when no page was shown before.
    if (m_pManager) m_pManager->SendNotify(this, L"tabselect", static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    return true;
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl) { return SelectItem(GetItemIndex(pControl)); }

void CTabLayoutUI::ShowOnly(int iIndex) {
    // An index matching no page, such as -1, hides every page.
    for (int i = 0; i < GetCount(); ++i) m_items[static_cast<size_t>(i)]->SetVisible(i == iIndex);
}

}  // namespace DuiLib
