// CScrollBarUI: a container's scroll bar, or a free "ScrollBar" element. Two arrow
// buttons, a rail and a thumb; the owner container (when any) follows its position.
// UI thread of the owning window only.
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

class CContainerUI;

class CScrollBarUI : public CControlUI {
public:
    CScrollBarUI();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // The container this bar scrolls (not owned; null for a free scroll bar).
    CContainerUI* GetOwner() const;
    void SetOwner(CContainerUI* pOwner);

    bool IsHorizontal() const;
    void SetHorizontal(bool bHorz = true);
    int GetFixedWidth() const override;   // a vertical bar without width: the default thickness
    int GetFixedHeight() const override;  // a horizontal bar without height: the default thickness
    SIZE EstimateSize(SIZE szAvailable) override;
    int GetScrollRange() const;
    void SetScrollRange(int nRange);  // negative counts as 0; the position is kept inside
    int GetScrollPos() const;
    void SetScrollPos(int nPos);      // clamped to 0..range; "scroll" when it changes
    int GetLineSize() const;
    void SetLineSize(int nSize);
    bool IsShowButton1() const;
    void SetShowButton1(bool bShow);
    bool IsShowButton2() const;
    void SetShowButton2(bool bShow);

    // The thumb's rectangle after the last SetPos (empty when there is no range).
    RECT GetThumbRect() const;

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;

    // The image descriptions of the parts, indexed by Part and State.
    enum Part { kButton1, kButton2, kThumb, kRail, kBack, kPartCount };
    enum State { kNormal, kHot, kPushed, kDisabled, kStateCount };
    const CDuiString& GetPartImage(Part part, State state) const;

private:
    enum Hit { kHitNone, kHitButton1, kHitButton2, kHitThumb, kHitRailBefore, kHitRailAfter };
    Hit HitTest(POINT pt) const;
    void LayoutParts();
    void ScrollBy(int delta);
    void DragThumb(POINT pt);
    void PaintPart(HDC hDC, Part part, const RECT& rc, Hit hit);
    bool SetPartImage(const CDuiString& name, LPCTSTR pstrValue);

    CContainerUI* m_pOwner = nullptr;
    bool m_bHorizontal = false;
    int m_nRange = 100;
    int m_nScrollPos = 0;
    int m_nLineSize = 8;
    bool m_bShowButton1 = true;
    bool m_bShowButton2 = true;
    RECT m_rcButton1{};
    RECT m_rcButton2{};
    RECT m_rcThumb{};
    Hit m_pressed = kHitNone;
    Hit m_hot = kHitNone;
    POINT m_ptDragStart{};
    int m_nDragStartPos = 0;
    CDuiString m_images[kPartCount][kStateCount];
};

}  // namespace DuiLib
