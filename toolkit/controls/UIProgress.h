// CProgressUI: a label over a bar filled in proportion to its value between a minimum
// and a maximum, horizontally from the left or vertically from the bottom.
// UI thread of the owning window only.
#pragma once
#include "toolkit/controls/UILabel.h"

namespace DuiLib {

class CProgressUI : public CLabelUI {
public:
    CProgressUI();

    LPCTSTR GetClass() const override;               // "ProgressUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Progress", then the label's names

    bool IsHorizontal() const;
    void SetHorizontal(bool bHorizontal = true);
    bool IsStretchForeImage() const;
    void SetStretchForeImage(bool bStretch = true);
    int GetMinValue() const;
    void SetMinValue(int nMin);
    int GetMaxValue() const;
    void SetMaxValue(int nMax);
    int GetValue() const;
    void SetValue(int nValue);
    CDuiString GetForeImage() const;
    void SetForeImage(LPCTSTR pStrImage);

    // The filled part in window coordinates: empty when the range is empty or the value is at
    // the minimum; the value counts as clamped to the range.
    RECT GetFilledRect() const;

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

protected:
    bool m_bHorizontal = true;
    bool m_bStretchForeImage = true;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nValue = 0;
    CDuiString m_sForeImage;
};

}  // namespace DuiLib
