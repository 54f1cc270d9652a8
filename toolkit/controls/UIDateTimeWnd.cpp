// CDateTimeWnd: the native date picker of a focused CDateTimeUI.
#include "toolkit/controls/UIDateTimeWnd.h"

#include <commctrl.h>

#include "toolkit/controls/UIDateTime.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

// The picker's class belongs to the common controls library, which registers it on request.
void RegisterDatePickerClass() {
    const HMODULE library = ::LoadLibraryW(L"comctl32.dll");
    if (!library) return;
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = reinterpret_cast<InitFunction>(reinterpret_cast<void*>(::GetProcAddress(library, "InitCommonControlsEx")));
    if (!init) return;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_DATE_CLASSES};
    init(&controls);
}

}  // namespace

bool CDateTimeWnd::Init(CDateTimeUI* pOwner) {
    RegisterDatePickerClass();
    CPaintManagerUI* manager = pOwner->GetManager();
    if (!Create(manager->GetPaintWindow(), nullptr, WS_CHILD | DTS_SHORTDATEFORMAT, 0, pOwner->GetPos())) return false;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(manager->GetFont(pOwner->GetFont())), FALSE);
    const SYSTEMTIME time = pOwner->GetTime();
    SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::SetFocus(m_hWnd);
    return m_hWnd != nullptr;  // null when the window already ended
}

LPCTSTR CDateTimeWnd::GetWindowClassName() const { return L"DateTimeWnd"; }
LPCTSTR CDateTimeWnd::GetSuperClassName() const { return DATETIMEPICK_CLASSW; }

LRESULT CDateTimeWnd::HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_KILLFOCUS: {
        const LRESULT result = CPopupWindow::HandlePopupMessage(uMsg, wParam, lParam);
        if (m_hWnd && !IsCalendarOpen()) PostMessage(WM_CLOSE);
        return result;
    }
    case WM_CLOSE:
        return Close();
    default:
        return CPopupWindow::HandlePopupMessage(uMsg, wParam, lParam);
    }
}

// The drop-down calendar takes the focus while the user picks a day. Some pickers keep a
// hidden calendar window all the time: only a visible one counts.
bool CDateTimeWnd::IsCalendarOpen() const {
    const auto calendar = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, DTM_GETMONTHCAL, 0, 0));
    return calendar != nullptr && ::IsWindowVisible(calendar);
}

bool CDateTimeWnd::HasFocusInside() const {
    const HWND focus = ::GetFocus();
    return focus != nullptr && (focus == m_hWnd || ::IsChild(m_hWnd, focus));
}

// The date shown goes to the owner only after the window has ended: the owner's
// notification handlers may do anything, even delete the owner. This object lives on
// until this call returns (CPopupWindow), but touches nothing of itself after the end.
LRESULT CDateTimeWnd::Close() {
    if (HasFocusInside()) return 0;  // the focus came back before the close arrived
    SYSTEMTIME picked{};
    const bool valid = ::SendMessageW(m_hWnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&picked)) == GDT_VALID;
    auto* owner = static_cast<CDateTimeUI*>(PopupOwner());
    ::DestroyWindow(m_hWnd);
    if (owner && valid) owner->PickerClosed(picked);
    return 0;
}

}  // namespace DuiLib
