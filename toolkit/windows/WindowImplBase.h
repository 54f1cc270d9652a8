// WindowImplBase: a frameless window whose whole content is built from a layout. At
// WM_CREATE it takes the resource location its skin settings name (GetSkinFolder,
// GetResourceType, GetZIPFileName), builds GetSkinFile with itself as the builder
// callback, and attaches the tree to its paint manager; it is the manager's notifier and
// pre-message filter. The layout's "caption" and "sizebox" make the client area act as
// title bar and borders; "roundcorner", "mininfo" and "maxinfo" shape it.
//
// The object outlives its window: OnFinalMessage does not delete it; the code that
// created it deletes it after ShowModal. UI thread of the window only.
#pragma once
#include <windows.h>

#include "toolkit/core/UIEvents.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/UINotifyPump.h"
#include "toolkit/core/UIWindow.h"

namespace DuiLib {

class WindowImplBase : public CWindowWnd,
                       public CNotifyPump,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback {
public:
    WindowImplBase() = default;
    ~WindowImplBase() override = default;

    virtual void InitWindow();
    void OnFinalMessage(HWND hWnd) override;
    // Dispatches through the message map ("click" reaches OnClick).
    void Notify(TNotifyUI& msg) override;
    // "closebtn" closes the window with 1; "minbtn", "maxbtn" and "restorebtn" minimise,
    // maximise and restore it.
    virtual void OnClick(TNotifyUI& msg);

    // Layout element names the toolkit does not know: none here.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;
    // The pre-message filter: handles nothing.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

    CPaintManagerUI& GetPaintManager() { return m_PaintManager; }

    DUI_DECLARE_MESSAGE_MAP()

protected:
    virtual CDuiString GetSkinFolder() = 0;
    virtual CDuiString GetSkinFile() = 0;
    virtual UILIB_RESOURCETYPE GetResourceType() const;
    virtual CDuiString GetZIPFileName() const;

    // The layout could not be built (`message` and `location` say why). The system's
    // windows end the process after a message box (the default); a window that can fail
    // softly overrides this, keeps the reason and returns: its Create then returns null.
    virtual void OnLayoutFailure(const CDuiString& message, const CDuiString& location);

    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // Messages the switch does not take, before the paint manager sees them.
    virtual LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcCalcSize(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcPaint(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);

    CPaintManagerUI m_PaintManager;

private:
    LRESULT HandleFrameMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    // Builds the layout and attaches its root; false after OnLayoutFailure.
    bool AttachLayout();
};

// The hit-test code of a client point (window client coordinates) for a frameless window
// with these settings: size box borders (unless maximised), then the caption band over
// controls that only show content, else HTCLIENT. `controlAt` is the control under the
// point (null for none).
LRESULT FramelessHitTest(POINT pt, SIZE client, const RECT& sizeBox, const RECT& caption, bool maximised,
                         CControlUI* controlAt);

}  // namespace DuiLib
