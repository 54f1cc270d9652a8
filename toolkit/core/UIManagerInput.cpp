// CPaintManagerUI::MessageHandler: the window procedure's part. Mouse input goes to the
// control under the mouse (or the one a button went down on, until it goes up), keys
// to the focused control; notifications go out synchronously while handling.
#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIManagerImpl.h"

namespace DuiLib {
namespace {

// Messages reflected to the native child window that sent them.
constexpr UINT kReflectBase = WM_USER + 0x1c00;

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Messages that find their control by position.
bool IsMouseMessage(UINT uMsg) {
    return (uMsg >= WM_MOUSEFIRST && uMsg <= WM_MOUSELAST) || uMsg == WM_MOUSEHOVER || uMsg == WM_CONTEXTMENU ||
           uMsg == WM_SETCURSOR;
}

}  // namespace

WORD CurrentKeyState() {
    WORD state = 0;
    if (::GetKeyState(VK_CONTROL) < 0) state |= MK_CONTROL;
    if (::GetKeyState(VK_SHIFT) < 0) state |= MK_SHIFT;
    if (::GetKeyState(VK_MENU) < 0) state |= kKeyStateAlt;
    if (::GetKeyState(VK_LBUTTON) < 0) state |= MK_LBUTTON;
    if (::GetKeyState(VK_RBUTTON) < 0) state |= MK_RBUTTON;
    return state;
}

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
    Impl& s = *impl_;
    if (!s.hwnd) return false;
    ++s.messageDepth;
    bool handled = false;
    for (IMessageFilterUI* filter : std::vector<IMessageFilterUI*>(s.filters)) {
        bool filterHandled = false;
        LRESULT result = filter->MessageHandler(uMsg, wParam, lParam, filterHandled);
        if (filterHandled) {
            lRes = result;
            handled = true;
            break;
        }
    }
    if (!handled) handled = s.Dispatch(uMsg, wParam, lParam, lRes);
    if (--s.messageDepth == 0) s.RunDelayedCleanup();
    return handled;
}

bool CPaintManagerUI::Impl::Dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
    Impl& s = *this;
    // Layout runs on paint; a mouse message may come first (a window not painted yet, or
    // a tree changed since), and hit-testing needs the controls where they will be drawn.
    if (s.needUpdate && IsMouseMessage(uMsg)) {
        RECT client{};
        ::GetClientRect(s.hwnd, &client);
        if (!::IsRectEmpty(&client)) s.LayoutIfNeeded(client);  // an empty client would drop the request
    }
    switch (uMsg) {
    case WM_ERASEBKGND:
        lRes = 1;
        return true;
    case WM_PAINT:
        return s.OnPaint();
    case WM_PRINTCLIENT: {
        RECT client{};
        ::GetClientRect(s.hwnd, &client);
        self.PaintTo(reinterpret_cast<HDC>(wParam), client);
        return true;
    }
    case WM_SIZE:
        if (s.focus) s.SendEvent(s.focus, UIEVENT_WINDOWSIZE);
        self.NeedUpdate();
        self.Invalidate();
        return false;
    case WM_TIMER:
        return s.OnTimer(wParam);
    case WM_MOUSEMOVE:
        return s.OnMouseMove(PointOf(lParam));
    case WM_MOUSELEAVE:
        s.OnMouseLeave();
        return false;
    case WM_MOUSEHOVER:
        return s.OnMouseHover(PointOf(lParam));
    case WM_LBUTTONDOWN:
        return s.OnButtonDown(PointOf(lParam), UIEVENT_BUTTONDOWN);
    case WM_LBUTTONDBLCLK:
        return s.OnButtonDown(PointOf(lParam), UIEVENT_DBLCLICK);
    case WM_RBUTTONDOWN:
        return s.OnButtonDown(PointOf(lParam), UIEVENT_RBUTTONDOWN);
    case WM_LBUTTONUP:
        return s.OnButtonUp(PointOf(lParam));
    case WM_RBUTTONUP:
        // Left to the default handling as well, which turns the release into the
        // WM_CONTEXTMENU that sends "menu".
        s.OnButtonUp(PointOf(lParam));
        return false;
    case WM_CONTEXTMENU:
        return s.OnContextMenu(wParam, lParam);
    case WM_MOUSEWHEEL:
        return s.OnMouseWheel(wParam, lParam);
    case WM_SETCURSOR:
        return s.OnSetCursor(lParam);
    case WM_CHAR:
        s.OnKey(UIEVENT_CHAR, wParam, lParam);
        return false;
    case WM_KEYDOWN:
        s.OnKey(UIEVENT_KEYDOWN, wParam, lParam);
        return false;
    case WM_KEYUP:
        s.OnKey(UIEVENT_KEYUP, wParam, lParam);
        return false;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != s.hwnd) s.captured = false;
        return false;
    case WM_COMMAND:
        if (lParam == 0) return false;
        lRes = ::SendMessageW(reinterpret_cast<HWND>(lParam), kReflectBase + uMsg, wParam, lParam);
        return true;
    case WM_NCDESTROY:
        s.ForgetWindow();
        return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (lParam == 0) return false;
        lRes = ::SendMessageW(reinterpret_cast<HWND>(lParam), kReflectBase + uMsg, wParam, lParam);
        return lRes != 0;
    default:
        return false;
    }
}

void CPaintManagerUI::Impl::SendEvent(CControlUI* control, int type, WPARAM wParam, LPARAM lParam, wchar_t key) {
    if (!control) return;
    TEventUI event;
    event.Type = type;
    event.pSender = control;
    event.dwTimestamp = ::GetTickCount();
    event.ptMouse = lastMouse;
    event.chKey = key;
    event.wKeyState = CurrentKeyState();
    event.wParam = wParam;
    event.lParam = lParam;
    control->Event(event);
}

bool CPaintManagerUI::Impl::OnMouseMove(POINT pt) {
    if (!mouseTracking) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_HOVER, hwnd, HOVER_DEFAULT};
        mouseTracking = ::TrackMouseEvent(&track) != FALSE;
    }
    lastMouse = pt;
    CControlUI* now = self.FindControl(pt);
    if (now && now->GetManager() != &self) now = nullptr;
    if (now != hover) {
        CControlUI* old = hover;
        hover = now;
        if (old) SendEvent(old, UIEVENT_MOUSELEAVE);
        if (tooltip) ::SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, 0);
        if (hover) SendEvent(hover, UIEVENT_MOUSEENTER);
    }
    if (click) {
        SendEvent(click, UIEVENT_MOUSEMOVE);
    } else if (hover) {
        SendEvent(hover, UIEVENT_MOUSEMOVE);
    }
    return true;
}

void CPaintManagerUI::Impl::OnMouseLeave() {
    mouseTracking = false;
    if (tooltip) ::SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, 0);
    if (click) return;  // the pressed control keeps the mouse until the button goes up
    CControlUI* old = hover;
    hover = nullptr;
    if (old) SendEvent(old, UIEVENT_MOUSELEAVE);
}

bool CPaintManagerUI::Impl::OnMouseHover(POINT pt) {
    mouseTracking = false;  // hover ends tracking: the next move arms it again
    lastMouse = pt;
    CControlUI* control = self.FindControl(pt);
    if (!control) return false;
    SendEvent(control, UIEVENT_MOUSEHOVER);
    ShowToolTip(control);
    return true;
}

bool CPaintManagerUI::Impl::OnButtonDown(POINT pt, int type) {
    ::SetFocus(hwnd);
    lastMouse = pt;
    CControlUI* control = self.FindControl(pt);
    if (!control || control->GetManager() != &self) return false;
    click = control;
    self.SetCapture();
    if (type == UIEVENT_RBUTTONDOWN) control->SetFocus();
    CControlUI* const focusBefore = focus;
    if (click == control) SendEvent(control, type);
    // A left press moves the focus to the enabled control pressed, so that a following
    // Space or Enter acts on it and the control focused before (an edit box being edited)
    // hears "killfocus". A control whose own press handling placed the focus (an edit
    // box opening its window, a tree row focusing its button) keeps that choice.
    if (type == UIEVENT_BUTTONDOWN && click == control && focus == focusBefore && focus != control &&
        control->IsEnabled()) {
        control->SetFocus();
    }
    return true;
}

bool CPaintManagerUI::Impl::OnButtonUp(POINT pt) {
    lastMouse = pt;
    self.ReleaseCapture();
    CControlUI* control = click;
    click = nullptr;
    if (!control) return false;
    SendEvent(control, UIEVENT_BUTTONUP);
    return true;
}

bool CPaintManagerUI::Impl::OnContextMenu(WPARAM wParam, LPARAM lParam) {
    self.ReleaseCapture();
    CControlUI* control = nullptr;
    if (lParam == -1) {
        control = focus;  // from the keyboard: the focused control
    } else {
        POINT pt = PointOf(lParam);
        ::ScreenToClient(hwnd, &pt);
        lastMouse = pt;
        control = self.FindControl(pt);
    }
    if (!control) return false;
    SendEvent(control, UIEVENT_CONTEXTMENU, wParam, lParam);
    return true;
}

bool CPaintManagerUI::Impl::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
    POINT pt = PointOf(lParam);
    ::ScreenToClient(hwnd, &pt);
    lastMouse = pt;
    CControlUI* control = self.FindControl(pt);
    if (!control) return false;
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (delta == 0) return true;
    // The direction for controls that move a step per turn, the delta for those that
    // scroll by it (UIWheel.h).
    SendEvent(control, UIEVENT_SCROLLWHEEL,
              MAKEWPARAM(delta < 0 ? SB_LINEDOWN : SB_LINEUP, static_cast<WORD>(static_cast<short>(delta))), lParam);
    return true;
}

bool CPaintManagerUI::Impl::OnSetCursor(LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) return false;
    if (captured) return true;
    POINT pt{};
    ::GetCursorPos(&pt);
    ::ScreenToClient(hwnd, &pt);
    CControlUI* control = self.FindControl(pt);
    if (!control || (control->GetControlFlags() & UIFLAG_SETCURSOR) == 0) return false;
    SendEvent(control, UIEVENT_SETCURSOR);
    return true;
}

bool CPaintManagerUI::Impl::OnTimer(UINT_PTR windowId) {
    for (const Timer& timer : timers) {
        if (timer.windowId != windowId) continue;
        SendEvent(timer.control, UIEVENT_TIMER, timer.id);
        return true;
    }
    return false;
}

void CPaintManagerUI::Impl::OnKey(int type, WPARAM wParam, LPARAM lParam) {
    if (!focus) return;
    SendEvent(focus, type, wParam, lParam, static_cast<wchar_t>(wParam));
}

void CPaintManagerUI::Impl::RunDelayedCleanup() {
    std::vector<CControlUI*> pending;
    pending.swap(delayedCleanup);
    for (CControlUI* control : pending) delete control;
}

// ---- capture ---------------------------------------------------------------------

void CPaintManagerUI::SetCapture() {
    if (impl_->hwnd) ::SetCapture(impl_->hwnd);
    impl_->captured = true;
}

void CPaintManagerUI::ReleaseCapture() {
    if (impl_->captured && impl_->hwnd && ::GetCapture() == impl_->hwnd) ::ReleaseCapture();
    impl_->captured = false;
}

bool CPaintManagerUI::IsCaptured() const { return impl_->captured; }

}  // namespace DuiLib
