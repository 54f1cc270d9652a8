// COptionUI and CCheckBoxUI: selection, groups and the selected look.
#include "toolkit/controls/UIOption.h"

#include <cwchar>
#include <vector>

#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/ValueSyntax.h"
#include "toolkit/render/RenderEngine_win.h"

namespace DuiLib {
namespace {

// "selected" goes through Selected, so with a manager it notifies and clears the rest of the
// group.
const TAttributeRow<COptionUI> kOptionAttributes[] = {
    {L"group", [](COptionUI& c, const wchar_t* v) { c.SetGroup(v); }, L"group name in the window"},
    {L"selected", [](COptionUI& c, const wchar_t* v) { c.Selected(ParseBool(v)); }, L"selected"},
    {L"selectedimage", [](COptionUI& c, const wchar_t* v) { c.SetSelectedImage(v); }, L"image while selected"},
    {L"selectedhotimage", [](COptionUI& c, const wchar_t* v) { c.SetSelectedHotImage(v); },
     L"image while selected and under the mouse"},
    {L"foreimage", [](COptionUI& c, const wchar_t* v) { c.SetForeImage(v); }, L"foreground image"},
    {L"selectedbkcolor", [](COptionUI& c, const wchar_t* v) { c.SetSelectedBkColor(ParseColour(v)); },
     L"background while selected"},
    {L"selectedtextcolor", [](COptionUI& c, const wchar_t* v) { c.SetSelectedTextColor(ParseColour(v)); },
     L"text colour while selected"},
};

}  // namespace

COptionUI::COptionUI() = default;

// The option leaves the group it registered under with the manager it registered with, which can
// differ from the current name and manager.
COptionUI::~COptionUI() {
    if (m_pGroupManager) m_pGroupManager->RemoveOptionGroup(m_sRegisteredGroup.c_str(), this);
}

LPCTSTR COptionUI::GetClass() const { return L"OptionUI"; }

LPVOID COptionUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"Option") == 0) return this;
    return CButtonUI::GetInterface(pstrName);
}

// A new manager can change where the option belongs, so registration is synced after the base
// attaches.
void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    CButtonUI::SetManager(pManager, pParent, bInit);
    SyncGroupRegistration();
}

// m_pGroupManager and m_sRegisteredGroup record where the option is registered. The target is null
// when there is no group name or no manager. Nothing happens when already registered there under
// that name. Otherwise the old group is left before the new one is joined: renaming "a" to "b"
// removes the option from "a" and adds it to "b".
void COptionUI::SyncGroupRegistration() {
    CPaintManagerUI* wanted = m_sGroupName.empty() ? nullptr : m_pManager;
    if (wanted == m_pGroupManager && m_sRegisteredGroup == m_sGroupName) return;
    if (m_pGroupManager) m_pGroupManager->RemoveOptionGroup(m_sRegisteredGroup.c_str(), this);
    m_pGroupManager = wanted;
    m_sRegisteredGroup = wanted ? m_sGroupName : CDuiString();
    if (!wanted) return;
    wanted->AddOptionGroup(m_sGroupName.c_str(), this);
    // Selected before it joined (a layout's "selected" comes before the window): the
    // newcomer wins, as when the user selects it.
    if (m_bSelected) DeselectGroupMembers();
}

CDuiString COptionUI::GetGroup() const { return m_sGroupName; }

void COptionUI::SetGroup(LPCTSTR pStrGroupName) {
    m_sGroupName = pStrGroupName ? pStrGroupName : L"";
    SyncGroupRegistration();
    Invalidate();
}

bool COptionUI::IsSelected() const { return m_bSelected; }

void COptionUI::Selected(bool bSelected) {
    // An unchanged state returns at once, so no notice is repeated. The state is mirrored into
    // UISTATE_SELECTED for painting. Without a manager only the state changes. An ungrouped option
    // notifies on both changes. A grouped one notifies only when selected, after clearing the
    // others, so a choice in a group sends one "selectchanged".
    if (m_bSelected == bSelected) return;
    m_bSelected = bSelected;
    m_uButtonState = bSelected ? (m_uButtonState | UISTATE_SELECTED) : (m_uButtonState & ~UISTATE_SELECTED);
    Invalidate();
    if (!m_pManager) return;
    if (m_sGroupName.empty()) {
        m_pManager->SendNotify(this, L"selectchanged");
    } else if (m_bSelected) {
        DeselectGroupMembers();
        m_pManager->SendNotify(this, L"selectchanged");
    }
}

// Needs a manager: both callers reach here only with one. Members that are not options are
// skipped, and each deselection is silent because they are grouped.
void COptionUI::DeselectGroupMembers() {
    const std::vector<CControlUI*>* group = m_pManager->GetOptionGroup(m_sGroupName.c_str());
    if (!group) return;
    const std::vector<CControlUI*> members = *group;  // a copy: deselecting may touch the group
    for (CControlUI* member : members) {
        if (member == this) continue;
        if (auto* option = static_cast<COptionUI*>(member->GetInterface(L"Option"))) option->Selected(false);
    }
}

// An ungrouped option toggles. A grouped one only selects, so clicking the selected one changes
// nothing and sends nothing.
bool COptionUI::Activate() {
    if (!CButtonUI::Activate()) return false;
    Selected(m_sGroupName.empty() ? !m_bSelected : true);
    return true;
}

CDuiString COptionUI::GetSelectedImage() const { return m_sSelectedImage; }

void COptionUI::SetSelectedImage(LPCTSTR pStrImage) {
    m_sSelectedImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

CDuiString COptionUI::GetSelectedHotImage() const { return m_sSelectedHotImage; }

void COptionUI::SetSelectedHotImage(LPCTSTR pStrImage) {
    m_sSelectedHotImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

uint32_t COptionUI::GetSelectedBkColor() const { return m_dwSelectedBkColor; }

void COptionUI::SetSelectedBkColor(uint32_t dwColor) {
    m_dwSelectedBkColor = dwColor;
    Invalidate();
}

uint32_t COptionUI::GetSelectedTextColor() const { return m_dwSelectedTextColor; }

void COptionUI::SetSelectedTextColor(uint32_t dwColor) {
    m_dwSelectedTextColor = dwColor;
    Invalidate();
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!ApplyAttributeRow(kOptionAttributes, *this, pstrName, pstrValue)) CButtonUI::SetAttribute(pstrName, pstrValue);
}

void COptionUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back(AttributeNamesOf(L"COptionUI", kOptionAttributes));
    CButtonUI::GetAttributeNames(classes);
}

// The selected text colour applies only while selected, enabled and non-zero; otherwise the
// button's colour rule applies.
uint32_t COptionUI::CurrentTextColor() const {
    if (m_bSelected && IsEnabled() && m_dwSelectedTextColor != 0) return m_dwSelectedTextColor;
    return CButtonUI::CurrentTextColor();
}

// A selected option shows its selected background instead of the hot one, and its selected
// images; without any, the button's state images.
void COptionUI::PaintStatusImage(HDC hDC) {
    if (m_bSelected && m_dwSelectedBkColor != 0) {
        CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwSelectedBkColor);
    } else {
        PaintHotBkColor(hDC);
    }
    // The button's state images are drawn when the option is not selected or none of its selected
    // images could be drawn.
    if (!m_bSelected || !PaintSelectedImage(hDC)) PaintButtonStateImage(hDC);
    PaintForeImage(hDC);
}

bool COptionUI::PaintSelectedImage(HDC hDC) {
    // While hot, the selected-hot image is preferred, with the plain selected image as the
    // fallback.
    if ((m_uButtonState & UISTATE_HOT) && DrawStateImage(hDC, m_sSelectedHotImage)) return true;
    return DrawStateImage(hDC, m_sSelectedImage);
}

LPCTSTR CCheckBoxUI::GetClass() const { return L"CheckBoxUI"; }

LPVOID CCheckBoxUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"CheckBox") == 0) return this;
    return COptionUI::GetInterface(pstrName);
}

// A checkbox is an option under another name, so a checkbox given a group acts as a radio option.
void CCheckBoxUI::SetCheck(bool bCheck) { Selected(bCheck); }

bool CCheckBoxUI::GetCheck() const { return IsSelected(); }

}  // namespace DuiLib
