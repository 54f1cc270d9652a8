// CEditWnd: the native edit box of a focused CEditUI.
#include "toolkit/controls/UIEditWnd.h"

#include <string>
#include <utility>

#include "toolkit/controls/UIEdit.h"
#include "toolkit/core/UIManager.h"

namespace DuiLib {
namespace {

// The paint manager reflects its children's WM_COMMAND and colour messages back to them
// under these numbers (the OCM_ convention).
constexpr UINT kReflectBase = WM_USER + 0x1C00;
constexpr UINT kReflectedCommand = kReflectBase + WM_COMMAND;
constexpr UINT kReflectedColorEdit = kReflectBase + WM_CTLCOLOREDIT;
constexpr UINT kReflectedColorStatic = kReflectBase + WM_CTLCOLORSTATIC;

COLORREF ToColorRef(uint32_t argb) {
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

std::wstring WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

bool CEditWnd::Init(CEditUI* pOwner) {
    CPaintManagerUI* manager = pOwner->GetManager();
    DWORD style = WS_CHILD | ES_AUTOHSCROLL | static_cast<DWORD>(pOwner->GetWindowStyls());
    if (pOwner->IsPasswordMode()) style |= ES_PASSWORD;
    if (!Create(manager->GetPaintWindow(), nullptr, style, 0, pOwner->GetNativeEditRect())) return false;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(manager->GetFont(pOwner->GetFont())), FALSE);
    SendMessage(EM_LIMITTEXT, pOwner->GetMaxChar());
    if (pOwner->IsPasswordMode()) SendMessage(EM_SETPASSWORDCHAR, pOwner->GetPasswordChar());
    const CDuiString text = pOwner->GetText();
    ::SetWindowTextW(m_hWnd, text.c_str());
    SendMessage(EM_SETMODIFY, FALSE);
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessage(EM_SETREADONLY, pOwner->IsReadOnly() ? TRUE : FALSE);
    SendMessage(EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::SetFocus(m_hWnd);
    return m_hWnd != nullptr;  // null when the window already ended
}

CEditUI* CEditWnd::Owner() const { return static_cast<CEditUI*>(PopupOwner()); }

LPCTSTR CEditWnd::GetWindowClassName() const { return L"EditWnd"; }
LPCTSTR CEditWnd::GetSuperClassName() const { return L"Edit"; }

LRESULT CEditWnd::HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
    case WM_KILLFOCUS: {
        const LRESULT result = CWindowWnd::HandleMessage(uMsg, wParam, lParam);
        if (m_hWnd) PostMessage(WM_CLOSE);  // editing ends once the focus has moved on
        return result;
    }
    case WM_CLOSE:
        if (::GetFocus() == m_hWnd) return 0;  // the focus came back before the close arrived
        ReleaseOwnerFocus();
        if (!m_hWnd) return 0;  // a "killfocus" handler ended the window
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            Notify(L"return");
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == VK_RETURN) return 0;  // a single-line box would only beep
        break;
    case kReflectedCommand:
        return OnTextCommand(wParam);
    case kReflectedColorEdit:
    case kReflectedColorStatic:
        return OnControlColor(reinterpret_cast<HDC>(wParam));
    default:
        break;
    }
    return CPopupWindow::HandlePopupMessage(uMsg, wParam, lParam);
}

// The text set while the box is being made is no change.
LRESULT CEditWnd::OnTextCommand(WPARAM wParam) {
    CEditUI* owner = Owner();
    if (HIWORD(wParam) == EN_CHANGE && IsOpened() && owner) {
        // Some edit boxes report a change for a character they refused (at the length
        // limit): only a text that really differs is a change.
        std::wstring text = WindowText(m_hWnd);
        if (text == owner->m_sText) return 0;
        owner->m_sText = std::move(text);
        Notify(L"textchanged");
    } else if (HIWORD(wParam) == EN_UPDATE) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    }
    return 0;
}

// 0 leaves the system's colours; otherwise the owner's text colour on its native background.
LRESULT CEditWnd::OnControlColor(HDC hDC) {
    CEditUI* owner = Owner();
    if (!owner || owner->GetNativeEditBkColor() == 0xFFFFFFFF) return 0;
    ::SetBkMode(hDC, TRANSPARENT);
    ::SetTextColor(hDC, ToColorRef(owner->CurrentTextColor()));
    if (!m_hBkBrush) m_hBkBrush.emplace(::CreateSolidBrush(ToColorRef(owner->GetNativeEditBkColor())));
    return reinterpret_cast<LRESULT>(m_hBkBrush->Get());
}

// The focus left the box without passing through the paint manager (a press on a button
// moves only the native focus, to the paint window; another window took it): the box
// still loses the control focus, with its kill-focus event and "killfocus".
void CEditWnd::ReleaseOwnerFocus() {
    CEditUI* owner = Owner();
    CPaintManagerUI* manager = owner ? owner->GetManager() : nullptr;
    if (manager && manager->GetFocus() == owner) manager->SetFocus(nullptr);
}

void CEditWnd::Notify(LPCTSTR pstrType) {
    CEditUI* owner = Owner();
    if (owner && owner->GetManager()) owner->GetManager()->SendNotify(owner, pstrType);
}

}  // namespace DuiLib
