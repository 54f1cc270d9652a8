// CVQWindow: the window a script opens from its own XML layout, read as plain files
// from a folder the script names. It reports its notifications, its clicks and its
// end to an IScriptWindowEvents (the script binding), which calls the script.
//
// A script window lives on the script's thread: created, run (ShowModal) and
// destroyed there; the only call from other threads is PostCloseRequest.
#pragma once
#include <string>

#include "ui/XMLWnd.h"

class CVQWindow;

// What a script window reports, in the order a click produces them: the notification,
// then the click, then the window's own handling. Script thread; the calls come from
// inside the window procedure and must not throw.
class IScriptWindowEvents {
public:
    virtual void OnScriptWindowNotify(CVQWindow& window, DuiLib::TNotifyUI& msg) = 0;
    virtual void OnScriptWindowClick(CVQWindow& window, DuiLib::TNotifyUI& msg) = 0;
    // The native window is gone (its last message); the object may be released later.
    virtual void OnScriptWindowDestroyed(CVQWindow& window, HWND hwnd) = 0;

protected:
    ~IScriptWindowEvents() = default;
};

class CVQWindow : public CXMLWnd {
public:
    // `events` is not owned and outlives the window.
    CVQWindow(LPCTSTR xmlName, LPCTSTR folder, IScriptWindowEvents& events);

    // Creates the window, shown at once: caption "Tessavond", an overlapped window at the
    // default position and size. False when the layout could not be built; LayoutFailure
    // then says why, and the process goes on.
    bool CreateShown();
    const std::wstring& LayoutFailure() const { return layoutFailure_; }

    // True when `control` is one of the controls of this window's tree now; the pointer
    // is compared, never followed, so a stale one is safe to ask about.
    bool HoldsControl(const DuiLib::CControlUI* control);

    // Any thread: asks the window to close. Posted, so the window closes on its own
    // thread when its message loop runs; a window that is gone ignores it.
    static void PostCloseRequest(HWND hwnd);

    // Every notification goes to the events first, then to the toolkit's dispatch.
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Reports the click, then the base window's buttons ("closebtn" closes).
    void OnClick(DuiLib::TNotifyUI& msg) override;
    // Script windows show no version labels.
    void InitWindow() override;

    DUI_DECLARE_MESSAGE_MAP()

protected:
    DuiLib::CDuiString GetSkinFolder() override;                  // the folder given at construction
    DuiLib::UILIB_RESOURCETYPE GetResourceType() const override;  // plain files
    DuiLib::CDuiString GetZIPFileName() const override;           // none
    void OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString& location) override;
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    const std::wstring m_strFolder;
    IScriptWindowEvents& events_;
    std::wstring layoutFailure_;
};
