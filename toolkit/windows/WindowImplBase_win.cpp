// WindowImplBase: the message switch, building the layout at WM_CREATE, and the click map.
#include "toolkit/windows/WindowImplBase.h"

#include "toolkit/builder/LayoutBuildScope.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/resources/LayoutSource.h"

namespace DuiLib {

// Chains to CNotifyPump's map; a "click" notification reaches OnClick through NotifyPump.
DUI_BEGIN_MESSAGE_MAP(WindowImplBase, CNotifyPump)
DUI_ON_MSGTYPE(L"click", OnClick)
DUI_END_MESSAGE_MAP()

void WindowImplBase::InitWindow() {}

void WindowImplBase::OnFinalMessage(HWND) {}

void WindowImplBase::Notify(TNotifyUI& msg) { NotifyPump(msg); }

void WindowImplBase::OnClick(TNotifyUI& msg) {
    // A click with no sender is ignored; a name that matches none of the four does nothing.
    if (msg.pSender == nullptr) return;
    const CDuiString name = msg.pSender->GetName();
    if (name == L"closebtn") Close(1);
    // These buttons send WM_SYSCOMMAND, so OnSysCommand and the default handling treat them like
    // the system menu's commands.
    if (name == L"minbtn") SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (name == L"maxbtn") SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    if (name == L"restorebtn") SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
}

CControlUI* WindowImplBase::CreateControl(LPCTSTR) { return nullptr; }

// Leaving bHandled false passes every message on to normal processing.
LRESULT WindowImplBase::MessageHandler(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

UILIB_RESOURCETYPE WindowImplBase::GetResourceType() const { return UILIB_FILE; }

CDuiString WindowImplBase::GetZIPFileName() const { return CDuiString(); }

void WindowImplBase::OnLayoutFailure(const CDuiString&, const CDuiString&) { ExitOnWindowLayoutFailure(); }

// CS_DBLCLKS makes the window receive double-click messages.
UINT WindowImplBase::GetClassStyle() const { return CS_DBLCLKS; }

// Order: the frame switch, then the subclass hook, then the paint manager, then CWindowWnd's
// default. `handled` starts true, so a frame handler that leaves the flag alone counts as having
// handled the message (OnNcCalcSize, OnNcPaint, OnNcHitTest, OnCreate).
LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    bool handled = true;
    LRESULT result = HandleFrameMessage(uMsg, wParam, lParam, handled);
    if (handled) return result;
    handled = false;
    result = HandleCustomMessage(uMsg, wParam, lParam, handled);
    if (handled) return result;
    // The paint manager returns true when it consumed the message and writes the result it wants
    // into `result`.
    if (m_PaintManager.MessageHandler(uMsg, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

LRESULT WindowImplBase::HandleFrameMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    switch (uMsg) {
        case WM_CREATE: return OnCreate(uMsg, wParam, lParam, bHandled);
        case WM_CLOSE: return OnClose(uMsg, wParam, lParam, bHandled);
        case WM_DESTROY: return OnDestroy(uMsg, wParam, lParam, bHandled);
        case WM_NCACTIVATE: return OnNcActivate(uMsg, wParam, lParam, bHandled);
        case WM_NCCALCSIZE: return OnNcCalcSize(uMsg, wParam, lParam, bHandled);
        case WM_NCPAINT: return OnNcPaint(uMsg, wParam, lParam, bHandled);
        case WM_NCHITTEST: return OnNcHitTest(uMsg, wParam, lParam, bHandled);
        case WM_GETMINMAXINFO: return OnGetMinMaxInfo(uMsg, wParam, lParam, bHandled);
        case WM_SIZE: return OnSize(uMsg, wParam, lParam, bHandled);
        case WM_SYSCOMMAND: return OnSysCommand(uMsg, wParam, lParam, bHandled);
        default: bHandled = false; return 0;
    }
}

LRESULT WindowImplBase::HandleCustomMessage(UINT, WPARAM, LPARAM, bool& bHandled) {
    bHandled = false;
    return 0;
}

// The window keeps the resource location in force at its creation; layouts it includes
// and images it loads later come from there, whatever windows are created after it.
LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, bool&) {
    const LONG style = GetWindowLongW(m_hWnd, GWL_STYLE);
    // Dropping WS_CAPTION removes the title bar. The clip styles keep painting from covering
    // native child windows and overlapping siblings.
    SetWindowLongW(m_hWnd, GWL_STYLE, (style & ~WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, so the style change and OnNcCalcSize's
    // empty non-client area take effect at once.
    SetWindowPos(m_hWnd, nullptr, client.left, client.top, client.right - client.left, client.bottom - client.top,
                 SWP_FRAMECHANGED);

    const UILIB_RESOURCETYPE kind = GetResourceType();
    // The archive name is asked for only when the resource type is UILIB_ZIP.
    const CDuiString zipName = kind == UILIB_ZIP ? GetZIPFileName() : CDuiString();
    m_PaintManager.Init(m_hWnd, ProcessResourceLocation::ApplyWindowSettings(GetSkinFolder(), kind, zipName));
    m_PaintManager.AddPreMessageFilter(this);

    // Returning -1 from WM_CREATE makes window creation fail. The notifier, the transparent
    // background and InitWindow are then never set up.
    if (!AttachLayout()) return -1;  // the creation fails
    m_PaintManager.AddNotifier(this);
    m_PaintManager.SetBackgroundTransparent(true);
    InitWindow();
    return 0;
}

// Child layouts build theirs while the root is attached: one build with the layout, which
// ends before InitWindow, whose own builds are builds of their own.
bool WindowImplBase::AttachLayout() {
    // The scope stays open through AttachDialog, so failures in child layouts built during the
    // attach are collected. A root that builds while a child fails still fails the window.
    const LayoutBuildScope build;
    CDialogBuilder builder;
    const CDuiString skinFile = GetSkinFile();
    // Passing `this` as the callback sends element names the builder does not know to
    // CreateControl.
    CControlUI* root = builder.Create(skinFile.c_str(), nullptr, this, &m_PaintManager);
    if (root == nullptr) {
        OnLayoutFailure(builder.GetLastErrorMessage(), builder.GetLastErrorLocation());
        return false;
    }
    m_PaintManager.AttachDialog(root);
    if (!LayoutBuildScope::Failure()) return true;
    OnLayoutFailure(LayoutBuildScope::Failure(), LayoutBuildScope::FailureLocation());
    return false;
}

LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, bool& bHandled) {
    // WM_CLOSE is passed on, so the default handling closes the window.
    bHandled = false;
    return 0;
}

LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, bool& bHandled) {
    // WM_DESTROY is passed on to the paint manager and the default handling.
    bHandled = false;
    return 0;
}

// Alt+F4 and the system menu's close arrive as SC_CLOSE; made a WM_CLOSE so that the
// window's own OnClose sees every way of closing.
LRESULT WindowImplBase::OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
    // The system uses the low four bits of wParam, so they are masked off before comparing with
    // SC_CLOSE.
    if ((wParam & 0xFFF0) != SC_CLOSE) {
        bHandled = false;
        return 0;
    }
    // bHandled stays true, so the default SC_CLOSE handling does not run and WM_CLOSE is not sent
    // a second time.
    SendMessage(WM_CLOSE);
    return 0;
}

}  // namespace DuiLib
