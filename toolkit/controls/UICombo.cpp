// The combo: its rows, the current row, keys, painting and attributes.
#include "toolkit/controls/UICombo.h"

#include <cwchar>

#include "toolkit/controls/UIComboWnd.h"
#include "toolkit/controls/UIListItemAttributes.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// Null for a null control and for any control that does not answer "ListItem"; only such items are
// accepted as rows.
IListItemUI* AsListItem(CControlUI* control) {
    return control ? static_cast<IListItemUI*>(control->GetInterface(L"ListItem")) : nullptr;
}

// The five image names share SetStateImage, keyed by state, with 0 for the normal image. "dropbox"
// text is only stored here for the drop-down window's list.
const TAttributeRow<CComboUI> kComboAttributes[] = {
    {L"textpadding", [](CComboUI& c, const wchar_t* v) { c.SetTextPadding(ParseRectValue(v)); }, L"text margins"},
    {L"normalimage", [](CComboUI& c, const wchar_t* v) { c.SetStateImage(0, v); }, L"image"},
    {L"hotimage", [](CComboUI& c, const wchar_t* v) { c.SetStateImage(UISTATE_HOT, v); }, L"image under the mouse"},
    {L"pushedimage", [](CComboUI& c, const wchar_t* v) { c.SetStateImage(UISTATE_PUSHED, v); }, L"image while open"},
    {L"focusedimage", [](CComboUI& c, const wchar_t* v) { c.SetStateImage(UISTATE_FOCUSED, v); },
     L"image while focused"},
    {L"disabledimage", [](CComboUI& c, const wchar_t* v) { c.SetStateImage(UISTATE_DISABLED, v); },
     L"image while disabled"},
    {L"dropbox", [](CComboUI& c, const wchar_t* v) { c.SetDropBoxAttributeList(v); },
     L"applied to the list of the drop-down window"},
    {L"dropboxsize", [](CComboUI& c, const wchar_t* v) { c.SetDropBoxSize(ParseSizeValue(v)); },
     L"size of the drop-down window"},
};

}  // namespace

CComboUI::CComboUI() {
    // Row text defaults to one line, vertically centred.
    m_ListInfo.uTextStyle = DT_VCENTER | DT_SINGLELINE;
}

LPCTSTR CComboUI::GetClass() const {
    return L"ComboUI";
}

LPVOID CComboUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Combo") == 0) return this;
    // The rows reach the combo through this IListOwnerUI view.
    if (pstrName && std::wcscmp(pstrName, L"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
    return CContainerUI::GetInterface(pstrName);
}

UINT CComboUI::GetControlFlags() const {
    // The combo is a tab stop only while enabled.
    return IsEnabled() ? UIFLAG_TABSTOP : 0;
}

// ---- rows -------------------------------------------------------------------------------

bool CComboUI::AddAt(CControlUI* pControl, int iIndex) {
    // Non-item controls are refused, and the rows cannot change while the drop-down is open.
    IListItemUI* item = AsListItem(pControl);
    if (!item || m_popup.IsOpen()) return false;
    if (!CContainerUI::AddAt(pControl, iIndex)) return false;
    item->SetOwner(this);
    // The current row keeps its place. For example, with current 2, inserting at 1 or at 2 moves
    // it to 3. A row that arrives already selected then becomes current.
    if (m_iCurSel >= iIndex) ++m_iCurSel;
    Renumber();
    if (item->IsSelected()) SetCurSel(iIndex);
    return true;
}

bool CComboUI::RemoveAt(int iIndex) {
    IListItemUI* item = AsListItem(GetItemAt(iIndex));
    if (!item || m_popup.IsOpen()) return false;
    // The owner is cleared before the row leaves the container.
    item->SetOwner(nullptr);
    CContainerUI::RemoveAt(iIndex);
    // Removing the current row leaves no selection, with no "itemselect" sent. Later rows shift
    // down: with current 4, removing 1 makes it 3.
    if (m_iCurSel == iIndex) m_iCurSel = -1;
    if (m_iCurSel > iIndex) --m_iCurSel;
    Renumber();
    Invalidate();
    return true;
}

void CComboUI::RemoveAll() {
    // Removes from the end and stops at the first refusal (open drop-down or non-item row), so the
    // loop cannot spin.
    while (GetCount() > 0 && RemoveAt(GetCount() - 1)) {
    }
}

bool CComboUI::SetItemIndex(CControlUI* pControl, int iIndex) {
    if (m_popup.IsOpen()) return false;
    // The current row is remembered by pointer, so its index follows it wherever the move puts it.
    CControlUI* current = GetItemAt(m_iCurSel);
    if (!CContainerUI::SetItemIndex(pControl, iIndex)) return false;
    m_iCurSel = GetItemIndex(current);
    Renumber();
    return true;
}

void CComboUI::Renumber() {
    // Relies on every child being a list item, which AddAt guarantees.
    for (int i = 0; i < GetCount(); ++i) AsListItem(GetItemAt(i))->SetIndex(i);
}

// ---- selection --------------------------------------------------------------------------

TListInfoUI* CComboUI::GetListInfo() {
    return &m_ListInfo;
}
TListInfoUI& CComboUI::ListInfo() {
    return m_ListInfo;
}
int CComboUI::GetCurSel() const {
    return m_iCurSel;
}

bool CComboUI::SelectItem(int iIndex, bool /*bTakeFocus*/) {
    // m_bSelecting is raised by SetCurSel around its Select calls, so a row calling back here does
    // not re-enter selection.
    if (m_bSelecting) return true;  // the row's own call back from SetCurSel
    const bool selected = SetCurSel(iIndex);
    // The drop-down closes after a choice, even one that was refused.
    CloseDropDown();
    return selected;
}

bool CComboUI::SetCurSel(int iIndex) {
    // Choosing the current index again succeeds without a notification. Passing -1 clears the
    // selection.
    if (iIndex == m_iCurSel) return true;
    IListItemUI* item = AsListItem(GetItemAt(iIndex));
    // A disabled row or a non-item control is refused, leaving the selection unchanged.
    if (iIndex != -1 && (!item || !GetItemAt(iIndex)->IsEnabled())) return false;
    const int old = m_iCurSel;
    // m_iCurSel is updated before the rows are told, so their callbacks already see the new index.
    m_iCurSel = iIndex;
    m_bSelecting = true;
    if (IListItemUI* previous = AsListItem(GetItemAt(old))) previous->Select(false);
    if (item) item->Select(true);
    m_bSelecting = false;
    Invalidate();
    // The wParam carries the new index and the lParam the old one.
    if (m_pManager) m_pManager->SendNotify(this, L"itemselect", static_cast<WPARAM>(iIndex), old);
    return true;
}

void CComboUI::SelectStep(int step) {
    // Refused rows are skipped in the step direction, and the walk stops at either end without
    // wrapping. For example, from 0 with row 1 disabled, Down selects 2. From -1, Up does nothing
    // and Down starts at 0.
    for (int i = m_iCurSel + step; i >= 0 && i < GetCount(); i += step) {
        if (SetCurSel(i)) return;
    }
}

// ---- the drop-down window ---------------------------------------------------------------

bool CComboUI::Activate() {
    // Opens at most one drop-down at a time. The window's Init receives this combo, and "dropdown"
    // is sent only after the window opened.
    if (!CControlUI::Activate() || m_popup.IsOpen() || !m_pManager) return false;
    if (!m_popup.Open(new CComboWnd, *this, [this](CComboWnd& window) { return window.Init(this); })) return false;
    Invalidate();
    m_pManager->SendNotify(this, L"dropdown");
    return true;
}

bool CComboUI::IsDropped() const {
    return m_popup.IsOpen();
}
HWND CComboUI::GetDropWindow() const {
    return m_popup.GetHWND();
}

void CComboUI::CloseDropDown() {
    // The close is posted rather than done at once, so it happens after the current message is
    // handled.
    if (m_popup.IsOpen()) m_popup.Get()->PostMessage(WM_CLOSE);
}

// ---- input ----------------------------------------------------------------------------

void CComboUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
        case UIEVENT_BUTTONDOWN:
        // A double click acts like a press. Taking focus before opening leaves the focus in the
        // drop-down window.
        case UIEVENT_DBLCLICK:
            // The focus first: taking it after the window opened would pull it back from there.
            if (IsEnabled()) {
                SetFocus();
                Activate();
            }
            return;
        case UIEVENT_KEYDOWN:
            // Up and Down change the selection without opening the list.
            if (event.chKey == VK_UP || event.chKey == VK_DOWN) {
                SelectStep(event.chKey == VK_UP ? -1 : 1);
                return;
            }
            if (event.chKey == VK_F4 || event.chKey == VK_SPACE) {
                Activate();
                return;
            }
            break;
        case UIEVENT_MOUSEENTER:
        case UIEVENT_MOUSELEAVE:
            // Only the hot bit changes here; the pushed look comes from the open drop-down.
            m_uButtonState =
                event.Type == UIEVENT_MOUSEENTER ? (m_uButtonState | UISTATE_HOT) : (m_uButtonState & ~UISTATE_HOT);
            Invalidate();
            return;
        case UIEVENT_SETFOCUS:
        // Repaints so the focused image appears or goes, then lets the container handle the focus
        // change too.
        case UIEVENT_KILLFOCUS:
            Invalidate();
            break;
        default:
            break;
    }
    CContainerUI::DoEvent(event);
}

// ---- layout and painting -----------------------------------------------------------------

void CComboUI::SetPos(RECT rc, bool bNeedInvalidate) {
    // Only the combo's own rectangle is set; the rows are not laid out here, since they show in
    // the drop-down.
    CControlUI::SetPos(rc, bNeedInvalidate);
}

// The rows are shown in the drop-down window, never over the combo: the mouse finds the
// combo alone, while searches by name or identity reach the rows.
CControlUI* CComboUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_HITTEST) != 0) return CControlUI::FindControl(Proc, pData, uFlags);
    return CContainerUI::FindControl(Proc, pData, uFlags);
}

void CComboUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // Paints the combo alone, never its rows.
    CControlUI::DoPaint(hDC, rcPaint);
}

// Disabled beats open, open beats hot, and hot beats focused; an empty choice falls back to the
// normal image. An image that fails to draw is cleared, so later paints skip it.
void CComboUI::PaintStatusImage(HDC hDC) {
    CDuiString* image = &m_sNormalImage;
    if (!IsEnabled()) {
        image = &m_sDisabledImage;
    } else if (m_popup.IsOpen()) {
        image = &m_sPushedImage;
    } else if (m_uButtonState & UISTATE_HOT) {
        image = &m_sHotImage;
    } else if (IsFocused()) {
        image = &m_sFocusedImage;
    }
    if (image->empty()) image = &m_sNormalImage;
    if (!image->empty() && !DrawImage(hDC, image->c_str())) image->clear();
}

// Draws the current row's text inside the padding, using the list's text colour or its disabled
// colour.
void CComboUI::PaintText(HDC hDC) {
    const CDuiString text = GetText();
    if (text.empty() || !m_pManager) return;
    RECT rc = m_rcItem;
    rc.left += m_rcTextPadding.left;
    rc.top += m_rcTextPadding.top;
    rc.right -= m_rcTextPadding.right;
    rc.bottom -= m_rcTextPadding.bottom;
    const uint32_t color = IsEnabled() ? m_ListInfo.dwTextColor : m_ListInfo.dwDisabledTextColor;
    CRenderEngine::DrawPlainText(hDC, rc, text.c_str(), color, m_pManager->GetFont(m_ListInfo.nFont),
                                 m_ListInfo.uTextStyle);
}

// Empty when there is no current row.
CDuiString CComboUI::GetText() const {
    CControlUI* current = GetItemAt(m_iCurSel);
    return current ? current->GetText() : CDuiString();
}

// ---- attributes -------------------------------------------------------------------------

RECT CComboUI::GetTextPadding() const {
    return m_rcTextPadding;
}
void CComboUI::SetTextPadding(RECT rc) {
    m_rcTextPadding = rc;
    Invalidate();
}
CDuiString CComboUI::GetDropBoxAttributeList() const {
    return m_sDropBoxAttributes;
}
void CComboUI::SetDropBoxAttributeList(LPCTSTR pstrList) {
    m_sDropBoxAttributes = pstrList ? pstrList : L"";
}
SIZE CComboUI::GetDropBoxSize() const {
    return m_szDropBox;
}
void CComboUI::SetDropBoxSize(SIZE szDropBox) {
    m_szDropBox = szDropBox;
}

void CComboUI::SetStateImage(UINT state, LPCTSTR pStrImage) {
    // Any state other than these four, 0 included, sets the normal image.
    CDuiString* target = state == UISTATE_HOT        ? &m_sHotImage
                         : state == UISTATE_PUSHED   ? &m_sPushedImage
                         : state == UISTATE_FOCUSED  ? &m_sFocusedImage
                         : state == UISTATE_DISABLED ? &m_sDisabledImage
                                                     : &m_sNormalImage;
    *target = pStrImage ? pStrImage : L"";
    Invalidate();
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    // The combo's own names come first, then list-item names stored into m_ListInfo, then the
    // container's.
    if (ApplyAttributeRow(kComboAttributes, *this, pstrName, pstrValue)) return;
    if (ApplyListItemAttribute(m_ListInfo, pstrName, pstrValue)) return;
    CContainerUI::SetAttribute(pstrName, pstrValue);
}

void CComboUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    // The list-item names are listed under the combo's own group, ahead of the container's.
    TAttributeNames own = AttributeNamesOf(L"CComboUI", kComboAttributes);
    AppendListItemAttributeNames(own);
    classes.push_back(std::move(own));
    CContainerUI::GetAttributeNames(classes);
}

}  // namespace DuiLib
