// CContainerUI: a control that owns child controls, lays them out inside its inset and
// scrolls them. The layouts (vertical, horizontal, tile, tab, child layout) derive
// from it. Children are deleted with their container unless auto-destroy is off.
#pragma once
#include <vector>

#include "toolkit/core/UIContainerInterface.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIWheel.h"

namespace DuiLib {

class CScrollBarUI;

class CContainerUI : public CControlUI, public IContainerUI {
public:
    CContainerUI();
    ~CContainerUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;
    bool SetItemIndex(CControlUI* pControl, int iIndex) override;
    int GetCount() const override;
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl) override;
    bool RemoveAt(int iIndex) override;
    void RemoveAll() override;

    // The first control named `pstrSubControlName` in this container's subtree.
    CControlUI* FindSubControl(LPCTSTR pstrSubControlName);

    void SetAutoDestroy(bool bAuto);
    void SetDelayedDestroy(bool bDelayed);
    virtual RECT GetInset() const;
    virtual void SetInset(RECT rcInset);
    virtual int GetChildPadding() const;
    virtual void SetChildPadding(int iPadding);
    virtual bool IsMouseChildEnabled() const;
    virtual void SetMouseChildEnabled(bool bEnable = true);

    // Scrolling (a container with "vscrollbar"/"hscrollbar" shows scroll bars).
    virtual SIZE GetScrollPos() const;
    virtual SIZE GetScrollRange() const;
    virtual void SetScrollPos(SIZE szPos);
    virtual void LineUp();
    virtual void LineDown();
    virtual void PageUp();
    virtual void PageDown();
    virtual void HomeUp();
    virtual void EndDown();
    virtual void LineLeft();
    virtual void LineRight();
    virtual void PageLeft();
    virtual void PageRight();
    // Scrolls for a wheel delta (see UIWheel.h) by lines of `lineHeight` pixels.
    void ScrollByWheel(int delta, int lineHeight);
    // The line a wheel notch counts when the children are rows: the first shown child's
    // height with the children's spacing; a line of text while none is shown.
    int WheelRowHeight() const;
    virtual void EnableScrollBar(bool bEnableVertical = true, bool bEnableHorizontal = false);
    virtual CScrollBarUI* GetVerticalScrollBar() const;
    virtual CScrollBarUI* GetHorizontalScrollBar() const;

    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetMouseEnabled(bool bEnable = true) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void GetAttributeNames(std::vector<TAttributeNames>& classes) const override;
    CDuiString GetAttribute(LPCTSTR pstrName) override;

protected:
    // Places a floating child by its "pos" (and "relativepos") inside this container.
    virtual void SetFloatPos(int iIndex);
    // Lays out the scroll bars for content of the given size.
    virtual void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired);
    // The area children are laid out in: inside the inset, beside visible scroll bars.
    RECT ContentRect() const;
    // Where a floating child goes inside this container.
    RECT FloatRect(CControlUI& item) const;
    void PaintChildren(HDC hDC, const RECT& rcPaint);
    CControlUI* FindInScrollBars(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);
    CControlUI* FindInChildren(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);
    void Adopt(CControlUI* pControl);   // a new child joins this container's window
    void Release(CControlUI* pControl); // a child leaves: forgotten, deleted when owned
    void RemoveAllNow();                // the destructor's part: owned children deleted at once
    void EnableOneScrollBar(CScrollBarUI*& bar, bool enable, bool horizontal);
    void PlaceScrollBars();
    void ScrollBy(int dx, int dy);
    // The line a wheel notch counts for a plain container: a line of its default text.
    int WheelLineHeight() const;

    std::vector<CControlUI*> m_items;  // owned
    RECT m_rcInset{};
    int m_iChildPadding = 0;
    bool m_bAutoDestroy = true;
    bool m_bDelayedDestroy = true;
    bool m_bMouseChildEnabled = true;
    bool m_bScrollProcess = false;  // inside ProcessScrollBar: no re-entry
    CScrollBarUI* m_pVerticalScrollBar = nullptr;    // owned
    CScrollBarUI* m_pHorizontalScrollBar = nullptr;  // owned
    CWheelScroll m_wheel;
};

}  // namespace DuiLib
