// CControlUI: the base of every windowless control. A control lives in a tree owned by
// its parent container (the root by the paint manager), paints into the paint
// manager's back buffer, and receives input as TEventUI from the paint manager.
// Positions are window client coordinates. UI thread of the owning window only.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/UIString.h"
#include "toolkit/core/UIEvents.h"
#include "toolkit/render/ImageDescription.h"

namespace DuiLib {

class CPaintManagerUI;

// FindControl's visitor: returns the control that ends the search, or null to go on.
using FINDCONTROLPROC = CControlUI* (*)(CControlUI* control, LPVOID data);

// One class's layout attribute names, in the order its SetAttribute tests them.
struct TAttributeNames {
    const wchar_t* className;  // the class that answers them, "CButtonUI"
    std::vector<std::wstring> names;
};

class CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // Identity.
    virtual CDuiString GetName() const;
    virtual void SetName(LPCTSTR pstrName);
    virtual LPCTSTR GetClass() const;                 // "ControlUI", "LabelUI" ...
    virtual LPVOID GetInterface(LPCTSTR pstrName);    // "Control", "Label" ...: this cast, or null
    virtual UINT GetControlFlags() const;             // UIFLAG_TABSTOP, UIFLAG_SETCURSOR
    // A number no other control of the process had or will have: it tells a control from
    // a later one that the allocator placed at the same address.
    uint64_t GetSerial() const { return m_serial; }

    // Tree and manager.
    virtual CPaintManagerUI* GetManager() const;
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    virtual CControlUI* GetParent() const;
    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);
    void Init();            // called once when the control joins a live window
    virtual void DoInit();  // the class's own initialisation (Init calls it)

    // Text and data.
    virtual CDuiString GetText() const;
    virtual void SetText(LPCTSTR pstrText);
    virtual CDuiString GetToolTip() const;
    virtual void SetToolTip(LPCTSTR pstrText);
    virtual wchar_t GetShortcut() const;
    virtual void SetShortcut(wchar_t ch);
    virtual const CDuiString& GetUserData() const;
    virtual void SetUserData(LPCTSTR pstrText);
    virtual UINT_PTR GetTag() const;
    virtual void SetTag(UINT_PTR pTag);
    virtual CDuiString GetVirtualWnd() const;
    virtual void SetVirtualWnd(LPCTSTR pstrValue);

    // Position and size (window client coordinates).
    virtual const RECT& GetPos() const;
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetX() const;
    virtual int GetY() const;
    virtual RECT GetPadding() const;
    virtual void SetPadding(RECT rcPadding);
    virtual SIZE GetFixedXY() const;
    virtual void SetFixedXY(SIZE szXY);
    virtual int GetFixedWidth() const;
    virtual void SetFixedWidth(int cx);
    virtual int GetFixedHeight() const;
    virtual void SetFixedHeight(int cy);
    virtual int GetMinWidth() const;
    virtual void SetMinWidth(int cx);
    virtual int GetMaxWidth() const;
    virtual void SetMaxWidth(int cx);
    virtual int GetMinHeight() const;
    virtual void SetMinHeight(int cy);
    virtual int GetMaxHeight() const;
    virtual void SetMaxHeight(int cy);
    virtual bool IsFloat() const;
    virtual void SetFloat(bool bFloat = true);
    // A floating control's "relativepos" shift inside a parent of size `szParent`, in
    // percent of how much the parent has changed since the first call (which records it).
    struct RelativeOffset {
        SIZE move{};
        SIZE grow{};
    };
    RelativeOffset RelativeOffsetIn(SIZE szParent);
    // The size the control wants inside `szAvailable` (0 in a dimension: no preference).
    virtual SIZE EstimateSize(SIZE szAvailable);

    // States.
    virtual bool IsVisible() const;            // own flag and every parent's
    virtual void SetVisible(bool bVisible = true);
    virtual void SetInternVisible(bool bVisible = true);  // set by parents (tabs, collapsed nodes)
    virtual bool IsEnabled() const;
    virtual void SetEnabled(bool bEnable = true);
    virtual bool IsMouseEnabled() const;
    virtual void SetMouseEnabled(bool bEnable = true);
    virtual bool IsKeyboardEnabled() const;
    virtual void SetKeyboardEnabled(bool bEnable = true);
    virtual bool IsFocused() const;
    virtual void SetFocus();
    virtual bool IsContextMenuUsed() const;
    virtual void SetContextMenuUsed(bool bMenuUsed);
    virtual bool Activate();  // what a click or shortcut does; false when the control cannot act

    // Appearance.
    uint32_t GetBkColor() const;
    void SetBkColor(uint32_t dwBackColor);
    uint32_t GetBkColor2() const;
    void SetBkColor2(uint32_t dwBackColor);
    uint32_t GetBkColor3() const;
    void SetBkColor3(uint32_t dwBackColor);
    CDuiString GetBkImage() const;
    void SetBkImage(LPCTSTR pStrImage);
    uint32_t GetBorderColor() const;
    void SetBorderColor(uint32_t dwBorderColor);
    uint32_t GetFocusBorderColor() const;
    void SetFocusBorderColor(uint32_t dwBorderColor);
    int GetBorderSize() const;
    void SetBorderSize(int nSize);
    void SetBorderSize(RECT rc);  // per side: left, top, right, bottom
    SIZE GetBorderRound() const;
    void SetBorderRound(SIZE cxyRound);
    // Draws an image description into this control; false when it cannot be loaded or
    // drawn (the caller then drops the image, as attributes say).
    bool DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);

    // Painting and invalidation.
    virtual void Invalidate();
    bool IsUpdateNeeded() const;
    virtual void NeedUpdate();        // own layout changed
    virtual void NeedParentUpdate();  // size changed: the parent must lay out again
    virtual void DoPaint(HDC hDC, const RECT& rcPaint);
    virtual void PaintBkColor(HDC hDC);
    virtual void PaintBkImage(HDC hDC);
    virtual void PaintStatusImage(HDC hDC);
    virtual void PaintText(HDC hDC);
    virtual void PaintBorder(HDC hDC);

    // Input.
    virtual void Event(TEventUI& event);    // filters through OnEvent listeners, then DoEvent
    virtual void DoEvent(TEventUI& event);  // the class's own handling; unhandled ones go to the parent

    // Attributes: SetAttribute answers the class's own names, then its base's.
    virtual void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    // The current value of an attribute as text, in the form SetAttribute takes.
    virtual CDuiString GetAttribute(LPCTSTR pstrName);
    // Applies a list of name="value" pairs (the "Default" element's form).
    CControlUI* ApplyAttributeList(LPCTSTR pstrList);
    // The names SetAttribute answers, class by class from the control's own class down
    // to CControlUI (each class overriding SetAttribute adds its own first): what the
    // script reference documents, and what its coverage test reads.
    virtual void GetAttributeNames(std::vector<TAttributeNames>& classes) const;

    // Listeners: called before DoEvent / on init; return false to stop the event.
    std::function<bool(TEventUI&)> OnEvent;
    std::function<bool(CControlUI*)> OnInit;

protected:
    // CControlUI's own attribute table (UIControlAttributes.cpp); its setters reach
    // private members, so the table lives in a member function.
    struct AttributeRow;
    static const AttributeRow* AttributeRows(size_t* count);

    const uint64_t m_serial;
    CPaintManagerUI* m_pManager = nullptr;
    CControlUI* m_pParent = nullptr;
    CDuiString m_sName;
    CDuiString m_sText;
    CDuiString m_sToolTip;
    CDuiString m_sUserData;
    CDuiString m_sVirtualWnd;
    UINT_PTR m_pTag = 0;
    wchar_t m_chShortcut = 0;
    bool m_bUpdateNeeded = true;
    bool m_bMenuUsed = false;
    bool m_bVisible = true;
    bool m_bInternVisible = true;
    bool m_bEnabled = true;
    bool m_bMouseEnabled = true;
    bool m_bKeyboardEnabled = true;
    bool m_bFocused = false;
    bool m_bFloat = false;
    bool m_bSetPos = false;  // inside SetPos: no re-entry
    RECT m_rcItem{};
    RECT m_rcPadding{};
    RECT m_rcPaint{};
    SIZE m_cXY{};
    SIZE m_cxyFixed{};
    SIZE m_cxyMin{};
    SIZE m_cxyMax{9999, 9999};
    uint32_t m_dwBackColor = 0;
    uint32_t m_dwBackColor2 = 0;
    uint32_t m_dwBackColor3 = 0;
    uint32_t m_dwBorderColor = 0;
    uint32_t m_dwFocusBorderColor = 0;
    CDuiString m_sBkImage;
    int m_nBorderSize = 0;
    int m_nBorderStyle = PS_SOLID;
    RECT m_rcBorderSize{};
    SIZE m_cxyBorderRound{};
    bool m_bColorHSL = false;
    struct RelativePos {
        bool bRelative = false;
        SIZE szParent{};
        int nMoveXPercent = 0;
        int nMoveYPercent = 0;
        int nZoomXPercent = 0;
        int nZoomYPercent = 0;
    } m_tRelativePos;
};

// Control flags (GetControlFlags).
enum : UINT {
    UIFLAG_TABSTOP = 0x00000001,
    UIFLAG_SETCURSOR = 0x00000002,
    UIFLAG_WANTRETURN = 0x00000004,
    UIFLAG_WANTTAB = 0x00000008,  // Tab is typed into the control instead of moving the focus
};

}  // namespace DuiLib
