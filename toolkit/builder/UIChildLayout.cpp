#include "toolkit/builder/UIChildLayout.h"

#include <cwchar>

#include "toolkit/builder/LayoutBuildScope.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

constexpr wchar_t kXmlFileAttribute[] = L"xmlfile";

}  // namespace

LPCTSTR CChildLayoutUI::GetClass() const { return L"ChildLayoutUI"; }
LPVOID CChildLayoutUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"ChildLayout") == 0) return this;
    return CContainerUI::GetInterface(pstrName);
}

// The child is initialised while it is added, and its own child layouts build theirs
// then: the scope held over both makes a cycle of child layouts meet the build's nesting
// limit, and their controls count towards the build that initialises this one.
void CChildLayoutUI::DoInit() {
    if (m_pstrXMLFile.empty() || !m_pManager) return;
    const LayoutBuildScope scope;
    RemoveAll();  // nothing built: the child layout is emptied
    if (!LayoutBuildScope::Failure()) {
        CDialogBuilder builder;
        CControlUI* child = builder.Create(m_pstrXMLFile.c_str(), nullptr, nullptr, m_pManager);
        if (child) Add(child);
    }
    if (LayoutBuildScope::Failure()) {
        LayoutBuildScope::NoteFailureLocation(m_pstrXMLFile);
        RemoveAll();  // a failed build keeps nothing half made
    }
}

void CChildLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName && wcscmp(pstrName, kXmlFileAttribute) == 0) {
        SetChildLayoutXML(pstrValue);
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

void CChildLayoutUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({L"CChildLayoutUI", {kXmlFileAttribute}});
    CContainerUI::GetAttributeNames(classes);
}

CDuiString CChildLayoutUI::GetChildLayoutXML() const { return m_pstrXMLFile; }
void CChildLayoutUI::SetChildLayoutXML(LPCTSTR pstrXml) { m_pstrXMLFile = pstrXml ? pstrXml : L""; }

}  // namespace DuiLib
