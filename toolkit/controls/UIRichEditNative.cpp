// CRichEditUI's native window: loading the rich edit library, creating and subclassing the
// window, and the message path through TxSendMessage.
#include <windows.h>

#include <richedit.h>

#include <mutex>

#include "toolkit/controls/UIRichEdit.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIWindowErrors.h"

namespace DuiLib {
namespace {

constexpr wchar_t kOwnerProperty[] = L"TessavondRichEditOwner";

// The window class of the newest rich edit library present. The library stays loaded for
// the life of the process: windows of it may exist on any thread until the end.
const wchar_t* RichEditClassName() {
    static std::once_flag once;
    static const wchar_t* className = nullptr;
    std::call_once(once, [] {
        if (::LoadLibraryW(L"msftedit.dll")) {
            className = MSFTEDIT_CLASS;
        } else if (::LoadLibraryW(L"riched20.dll")) {
            className = RICHEDIT_CLASSW;
        }
    });
    return className;
}

DWORD NativeStyles(const CRichEditUI& owner) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | owner.GetScrollStyles();
    if (owner.IsMultiLine()) style |= ES_MULTILINE;
    if (owner.IsWantReturn()) style |= ES_WANTRETURN;
    if (owner.IsReadOnly()) style |= ES_READONLY;
    if (owner.IsPasswordMode()) style |= ES_PASSWORD;
    return style;
}

// The keys went straight to another native window (not the manager's, through which every
// toolkit control takes the focus): the manager must stop sending keys to the rich edit.
void ForgetFocusLostToNativeWindow(CRichEditUI& owner, HWND next) {
    CPaintManagerUI* manager = owner.GetManager();
    if (!manager || manager->GetFocus() != &owner || next == manager->GetPaintWindow()) return;
    manager->SetFocus(nullptr);
}

}  // namespace

struct RichEditNative {
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
        auto* owner = static_cast<CRichEditUI*>(::GetPropW(hwnd, kOwnerProperty));
        if (!owner) return ::DefWindowProcW(hwnd, msg, wparam, lparam);
        // The window may go with its parent while the control lives on (a closed script
        // window whose fields are still read): the text stays with the control.
        if (msg == WM_DESTROY) owner->m_sText = owner->GetText();
        if (msg == WM_NCDESTROY) {
            const WNDPROC original = owner->m_pfnNativeProc;
            ::RemovePropW(hwnd, kOwnerProperty);
            ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            owner->m_hwndNative = nullptr;
            return ::CallWindowProcW(original, hwnd, msg, wparam, lparam);
        }
        LRESULT result = 0;
        try {
            // A click (or another window) gave the native window the keys: the control is
            // focused as if the manager had done it, so "setfocus" matches the later "killfocus".
            if (msg == WM_SETFOCUS && owner->GetManager()) owner->GetManager()->SetFocusFromNativeChild(owner);
            if (msg == WM_KILLFOCUS) ForgetFocusLostToNativeWindow(*owner, reinterpret_cast<HWND>(wparam));
            owner->TxSendMessage(msg, wparam, lparam, &result);
        } catch (...) {
            // A notifier threw: kept until the Windows call that brought the message returns.
            KeepWindowCallbackError();
        }
        return result;
    }
};

void CRichEditUI::CreateNativeWindow() {
    const wchar_t* className = RichEditClassName();
    const HWND parent = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
    if (m_hwndNative || !className || !parent) return;
    const CDuiString text = m_sText;
    m_hwndNative = ::CreateWindowExW(0, className, L"", NativeStyles(*this), m_rcItem.left, m_rcItem.top,
                                     m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top, parent, nullptr,
                                     ::GetModuleHandleW(nullptr), nullptr);
    if (!m_hwndNative) return;
    CallNative(EM_SETTEXTMODE, (m_bRich ? TM_RICHTEXT : TM_PLAINTEXT) | TM_MULTILEVELUNDO);
    CallNative(EM_LIMITTEXT, 0x7FFFFFFE);  // no practical limit: consoles grow long
    ::SetPropW(m_hwndNative, kOwnerProperty, this);
    m_pfnNativeProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(m_hwndNative, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RichEditNative::Proc)));
    ::EnableWindow(m_hwndNative, IsEnabled() ? TRUE : FALSE);
    ApplyNativeFormat();
    SetText(text.c_str());
    UpdateNativeVisibility();
}

void CRichEditUI::DestroyNativeWindow() {
    if (!m_hwndNative) return;
    const HWND hwnd = m_hwndNative;
    ::DestroyWindow(hwnd);  // WM_DESTROY keeps the text; WM_NCDESTROY undoes the subclassing
    m_hwndNative = nullptr;
}

LRESULT CRichEditUI::CallNative(UINT msg, WPARAM wparam, LPARAM lparam) const {
    if (!m_hwndNative) return 0;
    if (m_pfnNativeProc) return ::CallWindowProcW(m_pfnNativeProc, m_hwndNative, msg, wparam, lparam);
    return ::SendMessageW(m_hwndNative, msg, wparam, lparam);
}

HRESULT CRichEditUI::TxSendMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* plresult) {
    if (!m_hwndNative) return S_FALSE;
    if (msg == WM_KEYDOWN && LOWORD(wparam) == VK_RETURN) {
        const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
        if (!m_bWantReturn || (ctrl && !m_bWantCtrlReturn)) {
            if (m_pManager) m_pManager->SendNotify(this, L"return");
            if (plresult) *plresult = 0;
            return S_OK;
        }
    }
    const LRESULT result = CallNative(msg, wparam, lparam);
    if (plresult) *plresult = result;
    if (msg == WM_CHAR && m_pManager) m_pManager->SendNotify(this, L"wmchar", wparam, lparam);
    return S_OK;
}

}  // namespace DuiLib
