// CComboBoxUI: a combo that draws a drop-down arrow image at its right end.
// UI thread of the owning window only.
#pragma once
#include "toolkit/controls/UICombo.h"

namespace DuiLib {

class CComboBoxUI : public CComboUI {
public:
    LPCTSTR GetClass() const override;               // "ComboBoxUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "ComboBox", then the combo's
    CDuiString GetArrowImage() const;
    void SetArrowImage(LPCTSTR pStrImage);
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;  // "arrowimage"
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

private:
    CDuiString m_sArrowImage;
};

}  // namespace DuiLib
