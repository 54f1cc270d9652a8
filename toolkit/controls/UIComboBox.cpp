// The combo box: a combo with an arrow image.
#include "toolkit/controls/UIComboBox.h"

#include <cwchar>

namespace DuiLib {
namespace {

constexpr wchar_t kArrowImageAttribute[] = L"arrowimage";

}  // namespace

LPCTSTR CComboBoxUI::GetClass() const {
    return L"ComboBoxUI";
}

LPVOID CComboBoxUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && std::wcscmp(pstrName, L"ComboBox") == 0) return this;
    return CComboUI::GetInterface(pstrName);
}

CDuiString CComboBoxUI::GetArrowImage() const {
    return m_sArrowImage;
}

void CComboBoxUI::SetArrowImage(LPCTSTR pStrImage) {
    m_sArrowImage = pStrImage ? pStrImage : L"";
    Invalidate();
}

void CComboBoxUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName && std::wcscmp(pstrName, kArrowImageAttribute) == 0) {
        SetArrowImage(pstrValue);
    } else {
        CComboUI::SetAttribute(pstrName, pstrValue);
    }
}

void CComboBoxUI::GetAttributeNames(std::vector<TAttributeNames>& classes) const {
    classes.push_back({L"CComboBoxUI", {kArrowImageAttribute}});
    CComboUI::GetAttributeNames(classes);
}

// The arrow is drawn over the state image; its description places it (a "dest" part).
void CComboBoxUI::PaintStatusImage(HDC hDC) {
    CComboUI::PaintStatusImage(hDC);
    if (!m_sArrowImage.empty() && !DrawImage(hDC, m_sArrowImage.c_str())) m_sArrowImage.clear();
}

}  // namespace DuiLib
