// CPaintManagerUI: owns a window's control tree and paints and routes input for it.
// One per window, living on the thread that created the window; everything here is
// for that thread only, except the static resource location (guarded) and
// TranslateMessage, which looks only at the calling thread's managers.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "toolkit/UIString.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIEvents.h"
#include "toolkit/resources/ResourceLocation.h"

namespace DuiLib {

class TImageInfo;

// A font of the window (the "Font" elements of its layout, numbered from 0).
struct TFontInfo {
    HFONT hFont = nullptr;  // owned by the paint manager
    CDuiString sFontName;
    int iSize = 0;
    bool bBold = false;
    bool bUnderline = false;
    bool bItalic = false;
    TEXTMETRICW tm{};
};

class CPaintManagerUI {
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    // ---- process-wide (guarded; forwarded to ProcessResourceLocation) ------------
    static void SetInstance(HINSTANCE hInst);
    static HINSTANCE GetInstance();
    static CDuiString GetInstancePath();   // the executable's folder, ending with '\'
    static HINSTANCE GetResourceDll();
    static void SetResourcePath(LPCTSTR pStrPath);
    static const CDuiString GetResourcePath();
    static void SetResourceZip(LPCTSTR pStrZip, bool bCachedResourceZip = false);
    static const CDuiString GetResourceZip();
    static bool IsCachedResourceZip();
    // Offers a message to the managers of the message's window and its ancestors that
    // live on the calling thread; true when one consumed it (the modal loops call this).
    static bool TranslateMessage(const LPMSG pMsg);

    // ---- the window ------------------------------------------------------------
    // Binds the manager to its window. The window's resource location is the one in
    // force at creation (WindowImplBase passes it); images and includes load from it.
    void Init(HWND hWnd, const ResourceLocation& location = ResourceLocation());
    HWND GetPaintWindow() const;
    HWND GetTooltipWindow() const;
    const ResourceLocation& GetResourceLocation() const;
    POINT GetMousePos() const;
    SIZE GetClientSize() const;
    SIZE GetInitSize() const;
    void SetInitSize(int cx, int cy);
    RECT& GetSizeBox();
    void SetSizeBox(RECT& rcSizeBox);
    RECT& GetCaptionRect();
    void SetCaptionRect(RECT& rcCaption);
    SIZE GetRoundCorner() const;
    void SetRoundCorner(int cx, int cy);
    SIZE GetMinInfo() const;
    void SetMinInfo(int cx, int cy);
    SIZE GetMaxInfo() const;
    void SetMaxInfo(int cx, int cy);
    bool IsShowUpdateRect() const;
    void SetShowUpdateRect(bool show);
    BYTE GetTransparent() const;
    void SetTransparent(int nOpacity);
    void SetBackgroundTransparent(bool bTrans);
    // Applies one attribute of the layout's "Window" root element.
    void SetWindowAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    // The names SetWindowAttribute answers, in its order: the "Window" root's attributes.
    static std::vector<std::wstring> WindowAttributeNames();

    // ---- the tree ----------------------------------------------------------------
    bool AttachDialog(CControlUI* pControl);  // takes ownership of the root
    bool InitControls(CControlUI* pControl, CControlUI* pParent = nullptr);
    void ReapObjects(CControlUI* pControl);   // a control leaves: forget every reference to it
    CControlUI* GetRoot() const;
    CControlUI* FindControl(POINT pt) const;
    CControlUI* FindControl(LPCTSTR pstrName) const;
    CControlUI* FindSubControlByPoint(CControlUI* pParent, POINT pt) const;
    CControlUI* FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const;
    // Deletes a removed control after the current message, never while a handler of
    // its own row may still be on the stack.
    void AddDelayedCleanup(CControlUI* pControl);

    // ---- painting ------------------------------------------------------------
    void NeedUpdate();
    void Invalidate();
    void Invalidate(RECT& rcItem);
    bool IsUpdateNeeded() const;
    HDC GetPaintDC() const;
    // Lays out and paints the whole tree into a surface of the client size, off screen
    // (the render-layout tool and pixel tests).
    bool PaintTo(HDC hDC, const RECT& rcClient);

    // ---- focus, capture, timers ----------------------------------------------------
    CControlUI* GetFocus() const;
    void SetFocus(CControlUI* pControl);    // with "killfocus"/"setfocus" notifications
    void SetFocus1(CControlUI* pControl);   // records the focus without notifications
    // A control's own native child window took the keyboard focus (a click into it): the
    // control becomes the focused one with the events and notifications of SetFocus,
    // and the keyboard focus stays where it is.
    void SetFocusFromNativeChild(CControlUI* pControl);
    void SetFocusNeeded(CControlUI* pControl);
    bool SetNextTabControl(bool bForward = true);
    void SetCapture();
    void ReleaseCapture();
    bool IsCaptured() const;
    bool SetTimer(CControlUI* pControl, UINT nTimerID, UINT uElapse);
    bool KillTimer(CControlUI* pControl, UINT nTimerID);
    void KillTimer(CControlUI* pControl);
    void RemoveAllTimers();

    // ---- option groups ----------------------------------------------------------------
    bool AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    std::vector<CControlUI*>* GetOptionGroup(LPCTSTR pStrGroupName);
    void RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl);
    void RemoveAllOptionGroups();

    // ---- fonts, images, defaults, colours ---------------------------------------------
    HFONT GetFont(int index);                 // the default font when there is no such font
    TFontInfo* GetFontInfo(int index);       // null when there is no such font
    TFontInfo* GetFontInfoOrDefault(int index);  // the default font's when there is no such font
    HFONT AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    TFontInfo* GetDefaultFontInfo();
    void SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline, bool bItalic);
    // The decoded image of a name (a file of the window's location, an archive entry or
    // a module resource of `type`), loaded once per manager; null when it cannot be had.
    const TImageInfo* GetImage(LPCTSTR bitmap);
    const TImageInfo* GetImageEx(LPCTSTR bitmap, LPCTSTR type = nullptr, uint32_t mask = 0);
    const TImageInfo* AddImage(LPCTSTR bitmap, LPCTSTR type = nullptr, uint32_t mask = 0);
    void AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList);
    LPCTSTR GetDefaultAttributeList(LPCTSTR pStrControlName) const;
    uint32_t GetDefaultDisabledColor() const;
    void SetDefaultDisabledColor(uint32_t dwColor);
    uint32_t GetDefaultFontColor() const;
    void SetDefaultFontColor(uint32_t dwColor);
    uint32_t GetDefaultLinkFontColor() const;
    void SetDefaultLinkFontColor(uint32_t dwColor);
    uint32_t GetDefaultLinkHoverFontColor() const;
    void SetDefaultLinkHoverFontColor(uint32_t dwColor);
    uint32_t GetDefaultSelectedBkColor() const;
    void SetDefaultSelectedBkColor(uint32_t dwColor);

    // ---- notifications and filters ---------------------------------------------------
    bool AddNotifier(INotifyUI* pControl);
    bool RemoveNotifier(INotifyUI* pControl);
    // Delivers a notification at once to every notifier (synchronous).
    void SendNotify(TNotifyUI& Msg);
    void SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam = 0, LPARAM lParam = 0);
    bool AddPreMessageFilter(IMessageFilterUI* pFilter);
    bool RemovePreMessageFilter(IMessageFilterUI* pFilter);
    bool AddMessageFilter(IMessageFilterUI* pFilter);
    bool RemoveMessageFilter(IMessageFilterUI* pFilter);

    // ---- messages -------------------------------------------------------------------
    // Before translation and dispatch (modal loop): Tab, keyboard shortcuts, filters.
    bool PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);
    // The window procedure's part: painting, layout, mouse and keyboard routing.
    bool MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace DuiLib
