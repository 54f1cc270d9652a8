// CSliderUI: a progress bar with a thumb the user drags, or moves with the mouse wheel by
// one step, to change the value. A press beside the thumb moves it there. Reports
// "valuechanged" when a drag ends on another value than it started with and after each
// wheel step that changed the value; values set by code are not reported.
// UI thread of the owning window only.
#pragma once
#include "toolkit/controls/UIProgress.h"

namespace DuiLib {

class CSliderUI : public CProgressUI {
public:
    LPCTSTR GetClass() const override;               // "SliderUI"
    LPVOID GetInterface(LPCTSTR pstrName) override;  // "Slider", then the progress bar's names

    int GetChangeStep() const;
    void SetChangeStep(int step);  // the wheel's change per notch
    SIZE GetThumbSize() const;
    void SetThumbSize(SIZE size);
    CDuiString GetThumbImage() const;
    void SetThumbImage(LPCTSTR pStrImage);
    CDuiString GetThumbHotImage() const;
    void SetThumbHotImage(LPCTSTR pStrImage);
    CDuiString GetThumbPushedImage() const;
    void SetThumbPushedImage(LPCTSTR pStrImage);

    // The thumb in window coordinates: centred across the bar, along it at the value's place
    // (the value counts as clamped to the range).
    RECT GetThumbRect() const;
    // The value whose thumb centre lies at `pt` along the bar, within the range.
    int ValueAtPoint(POINT pt) const;

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    void PaintStatusImage(HDC hDC) override;

protected:
    int m_nStep = 1;
    SIZE m_szThumb{10, 10};
    UINT m_uButtonState = 0;  // UISTATE_HOT, UISTATE_PUSHED
    CDuiString m_sThumbImage;
    CDuiString m_sThumbHotImage;
    CDuiString m_sThumbPushedImage;

private:
    void BeginDrag(POINT pt);
    void EndDrag();
    void Wheel(bool up);
    void MoveTo(int value);  // clamped to the range; repaints

    POINT m_ptGrab{};         // press point minus the thumb's centre while dragging
    int m_nDragStartValue = 0;
};

}  // namespace DuiLib
