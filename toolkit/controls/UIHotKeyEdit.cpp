// CHotKeyEditUI and its native window: key presses become hotkey texts.
#include "toolkit/controls/UIHotKeyEdit.h"

#include <windows.h>

#include <initializer_list>

#include "toolkit/controls/UIHotKeyText.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

bool IsDown(int vk) { return ::GetKeyState(vk) < 0; }

bool AnyDown(std::initializer_list<int> keys) {
    for (int vk : keys) {
        if (IsDown(vk)) return true;
    }
    return false;
}

HotKeyModifiers HeldModifiers() {
    HotKeyModifiers held;
    held.ctrl = AnyDown({VK_CONTROL, VK_LCONTROL, VK_RCONTROL});
    held.shift = AnyDown({VK_SHIFT, VK_LSHIFT, VK_RSHIFT});
    held.alt = AnyDown({VK_MENU, VK_LMENU, VK_RMENU});
    held.win = AnyDown({VK_LWIN, VK_RWIN});
    return held;
}

}  // namespace

LPCTSTR CHotKeyEditUI::GetClass() const { return L"HotKeyEditUI"; }

CEditWnd* CHotKeyEditUI::CreateEditWindow() { return new CHotKeyEditWnd; }

LPCTSTR CHotKeyEditWnd::GetWindowClassName() const { return L"HotKeyEditWnd"; }

// The native box never sees a key or a character: nothing can be typed into it.
LRESULT CHotKeyEditWnd::HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            Notify(L"return");
        } else {
            Capture(static_cast<int>(wParam));
        }
        return 0;
    case WM_KEYUP:
    case WM_CHAR:
        return 0;
    default:
        return CEditWnd::HandlePopupMessage(uMsg, wParam, lParam);
    }
}

// The text goes through the native box first, whose change notice reports "textchanged"
// (the control's own SetText would find the box already equal and report nothing); then
// "hotkeycaptured" follows. A "textchanged" handler may end the box or remove the owner.
void CHotKeyEditWnd::Capture(int vk) {
    const std::optional<std::wstring> text = HotKeyTextFor(vk, HeldModifiers());
    if (!text || !Owner()) return;
    ::SetWindowTextW(m_hWnd, text->c_str());
    CEditUI* owner = Owner();  // gone when a "textchanged" handler removed it
    if (!owner) return;
    owner->SetText(text->c_str());
    Notify(L"hotkeycaptured");
}

}  // namespace DuiLib
