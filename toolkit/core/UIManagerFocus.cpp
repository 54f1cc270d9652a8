// CPaintManagerUI's keyboard focus, Tab order, Alt shortcuts, tooltips and the
// pre-translation of messages a modal loop offers before dispatching them.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIManagerImpl.h"

namespace DuiLib {
namespace {

// A null control never matches. The test is a substring match on the class name, so any class
// whose name contains `part` matches.
bool ClassContains(const CControlUI* control, const wchar_t* part) {
    return control && wcsstr(control->GetClass(), part) != nullptr;
}

bool TakesTabFocus(const CControlUI* control) {
    return control->IsVisible() && control->IsEnabled() && control->IsKeyboardEnabled() &&
           (control->GetControlFlags() & UIFLAG_TABSTOP) != 0;
}

}  // namespace

CControlUI* CPaintManagerUI::GetFocus() const { return impl_->focus; }

void CPaintManagerUI::SetFocus(CControlUI* pControl) {
    Impl& s = *impl_;
    // The window takes the keyboard focus only when a control is being focused. Passing null just
    // clears the focused control.
    if (s.hwnd && pControl && ::GetFocus() != s.hwnd) ::SetFocus(s.hwnd);
    SetFocusFromNativeChild(pControl);
}

void CPaintManagerUI::SetFocusFromNativeChild(CControlUI* pControl) {
    Impl& s = *impl_;
    // Refocusing the current control sends nothing, so no duplicate killfocus or setfocus pair
    // goes out.
    if (pControl == s.focus) return;
    if (CControlUI* old = s.focus) {
        // The field is cleared before KILLFOCUS goes out, so handlers of that event see no focused
        // control; wParam carries the newcomer.
        s.focus = nullptr;
        s.SendEvent(old, UIEVENT_KILLFOCUS, reinterpret_cast<WPARAM>(pControl));
        SendNotify(old, L"killfocus");
    }
    // A control of another manager, or one that is hidden or disabled, is refused. Focus then
    // stays null, because the old control has already lost it.
    if (!pControl || pControl->GetManager() != this || !pControl->IsVisible() || !pControl->IsEnabled()) return;
    s.focus = pControl;
    s.SendEvent(pControl, UIEVENT_SETFOCUS);
    SendNotify(pControl, L"setfocus");
}

void CPaintManagerUI::SetFocus1(CControlUI* pControl) {
    // Null is ignored, so this cannot clear the focus.
    if (pControl) impl_->focus = pControl;
}

void CPaintManagerUI::SetFocusNeeded(CControlUI* pControl) {
    if (impl_->hwnd) ::SetFocus(impl_->hwnd);
    if (pControl) {
        SetFocus(pControl);
        return;
    }
    // With no control, only the flag is recorded and the window invalidated.
    impl_->focusNeeded = true;
    Invalidate();
}

// Controls that take the focus by Tab, in tree order.
std::vector<CControlUI*> CPaintManagerUI::Impl::TabStops() const {
    std::vector<CControlUI*> stops;
    VisitTree(root, [&](CControlUI* c) {
        if (TakesTabFocus(c)) stops.push_back(c);
        return false;
    });
    return stops;
}

bool CPaintManagerUI::SetNextTabControl(bool bForward) {
    std::vector<CControlUI*> stops = impl_->TabStops();
    if (stops.empty()) return false;
    auto current = std::find(stops.begin(), stops.end(), impl_->focus);
    const int count = static_cast<int>(stops.size());
    int next = 0;
    // Without a current stop, forward starts at the first and backward at the last. With 4 stops
    // and focus at index 3, forward gives (3+1)%4 = 0; backward from index 0 gives (0+3)%4 = 3.
    if (current == stops.end()) {
        next = bForward ? 0 : count - 1;
    } else {
        int at = static_cast<int>(current - stops.begin());
        next = (at + (bForward ? 1 : count - 1)) % count;
    }
    SetFocus(stops[static_cast<size_t>(next)]);
    return true;
}

// The control an Alt shortcut selects: the first visible, enabled control with that
// shortcut in tree order; for a label, the next such control after it that is no label.
CControlUI* CPaintManagerUI::Impl::ShortcutTarget(wchar_t ch) const {
    std::vector<CControlUI*> candidates;
    VisitTree(root, [&](CControlUI* c) {
        if (c->IsVisible() && c->IsEnabled()) candidates.push_back(c);
        return false;
    });
    auto hit = std::find_if(candidates.begin(), candidates.end(), [&](CControlUI* c) {
        // `ch` must already be upper case; only the control's shortcut is upper-cased here.
        return c->GetShortcut() != 0 && std::towupper(c->GetShortcut()) == ch;
    });
    if (hit == candidates.end()) return nullptr;
    if (!ClassContains(*hit, L"LabelUI")) return *hit;
    auto after = std::find_if(hit + 1, candidates.end(), [](CControlUI* c) { return !ClassContains(c, L"LabelUI"); });
    return after == candidates.end() ? nullptr : *after;
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes) {
    Impl& s = *impl_;
    // Iteration runs over a copy, so a filter may add or remove filters while being called. The
    // first filter that sets `handled` ends the handling with its result.
    for (IMessageFilterUI* filter : std::vector<IMessageFilterUI*>(s.preFilters)) {
        bool handled = false;
        LRESULT result = filter->MessageHandler(uMsg, wParam, lParam, handled);
        if (handled) {
            lRes = result;
            return true;
        }
    }
    switch (uMsg) {
    case WM_KEYDOWN: {
        if (wParam != VK_TAB) return false;
        CControlUI* focus = s.focus;
        // A rich edit that wants Tab, or a SciLexer control, keeps the key for itself.
        if (focus && focus->IsVisible() && focus->IsEnabled() && ClassContains(focus, L"RichEditUI") &&
            (focus->GetControlFlags() & UIFLAG_WANTTAB) != 0) {
            return false;
        }
        if (ClassContains(focus, L"SciLexerUI")) return false;
        // GetKeyState is negative while Shift is down, so Tab alone moves forward and Shift+Tab
        // moves back.
        SetNextTabControl(::GetKeyState(VK_SHIFT) >= 0);
        return true;
    }
    case WM_SYSKEYDOWN:
        if (s.focus) s.SendEvent(s.focus, UIEVENT_SYSKEY, wParam, lParam, static_cast<wchar_t>(wParam));
        // The focused control sees the key, but false leaves the message to the normal dispatch.
        return false;
    case WM_SYSCHAR: {
        CControlUI* target = s.ShortcutTarget(static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wParam))));
        if (!target) return false;
        // Focus first and then Activate, so the target has the focus when it acts; the message
        // counts as consumed.
        target->SetFocus();
        target->Activate();
        return true;
    }
    default:
        return false;
    }
}

// ---- tooltips ---------------------------------------------------------------------

void CPaintManagerUI::Impl::ShowToolTip(CControlUI* control) {
    CDuiString text = control->GetToolTip();
    // Empty text returns before any tooltip window is created.
    if (text.empty()) return;
    if (!tooltip) {
        // The tooltip class comes with the common controls library, loaded on demand.
        ::LoadLibraryW(L"comctl32.dll");
        tooltip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr,
                                    self.GetInstance(), nullptr);
        if (!tooltip) return;
    }
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    // The tool is keyed by the window handle, so the window has one tool. Deleting it before
    // adding replaces the previous control's text and rectangle.
    info.uFlags = TTF_IDISHWND;
    info.hwnd = hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    info.rect = control->GetPos();
    info.lpszText = text.data();
    ::SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    ::SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    ::SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 400);
    ::SendMessageW(tooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
}

}  // namespace DuiLib
