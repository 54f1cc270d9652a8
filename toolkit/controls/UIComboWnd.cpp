// The combo's drop-down window: lends the rows, routes keys, closes itself.
#include "toolkit/controls/UIComboWnd.h"

#include <algorithm>

#include "toolkit/controls/UICombo.h"
#include "toolkit/layouts/UILayouts.h"

namespace DuiLib {

bool CComboWnd::Init(CComboUI* pOwner) {
    const RECT rc = DropRect();
    HWND owner = pOwner->GetManager()->GetPaintWindow();
    if (!Create(owner, nullptr, WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW, rc)) return false;
    ShowWindow(true, true);
    return true;
}

CPaintManagerUI& CComboWnd::Manager() {
    return m_pm;
}

LPCTSTR CComboWnd::GetWindowClassName() const {
    return L"ComboWnd";
}
UINT CComboWnd::GetClassStyle() const {
    return CS_DBLCLKS;
}

CComboUI* CComboWnd::Owner() const {
    return static_cast<CComboUI*>(PopupOwner());
}

// Under the combo, as wide as the combo unless "dropboxsize" gives a width; as high as
// the rows need, at most the drop box height.
RECT CComboWnd::DropRect() const {
    const CComboUI* owner = Owner();
    const RECT pos = owner->GetPos();
    const SIZE box = owner->GetDropBoxSize();
    int rowsHeight = 0;
    for (int i = 0; i < owner->GetCount(); ++i) {
        CControlUI* row = owner->GetItemAt(i);
        if (row->IsVisible()) rowsHeight += row->EstimateSize(SIZE{pos.right - pos.left, 0}).cy;
    }
    const int height = std::min<int>(box.cy, rowsHeight + 2);
    POINT topLeft{pos.left, pos.bottom};
    ::ClientToScreen(owner->GetManager()->GetPaintWindow(), &topLeft);
    const int width = box.cx > 0 ? box.cx : pos.right - pos.left;
    return RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + std::max(height, 2)};
}

// The rows join this window's column for the time it is open; the column never deletes them.
void CComboWnd::LendRows() {
    CComboUI* owner = Owner();
    m_pLayout = new CVerticalLayoutUI;
    m_pLayout->SetAutoDestroy(false);
    m_pLayout->ApplyAttributeList(owner->GetDropBoxAttributeList().c_str());
    for (int i = 0; i < owner->GetCount(); ++i) m_pLayout->Add(owner->GetItemAt(i));
    m_pm.AttachDialog(m_pLayout);
}

void CComboWnd::GiveBack() {
    CComboUI* owner = Owner();
    if (!m_pLayout) return;
    m_pLayout->RemoveAll();
    for (int i = 0; i < owner->GetCount(); ++i) {
        CControlUI* row = owner->GetItemAt(i);
        row->SetManager(owner->GetManager(), owner, false);
        row->SetInternVisible(owner->IsVisible());
    }
    m_pLayout = nullptr;
    owner->NeedUpdate();
}

bool CComboWnd::HandleKey(WPARAM vk) {
    CComboUI* owner = Owner();
    if (!owner) return false;
    switch (vk) {
        case VK_UP:
        case VK_DOWN:
            owner->SelectStep(vk == VK_UP ? -1 : 1);
            return true;
        case VK_ESCAPE:
        case VK_RETURN:
            PostMessage(WM_CLOSE);
            return true;
        default:
            return false;
    }
}

LRESULT CComboWnd::HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_CREATE:
            m_pm.Init(m_hWnd, Owner()->GetManager()->GetResourceLocation());
            LendRows();
            return 0;
        case WM_KEYDOWN:
            if (HandleKey(wParam)) return 0;
            break;
        case WM_MOUSEWHEEL:
            // The rows' owner is the combo, which would take their wheel: the column
            // scrolls by its rows instead.
            if (m_pLayout) m_pLayout->ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wParam), m_pLayout->WheelRowHeight());
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) PostMessage(WM_CLOSE);
            break;
        case WM_KILLFOCUS:
            if (reinterpret_cast<HWND>(wParam) != m_hWnd) PostMessage(WM_CLOSE);
            break;
        case WM_CLOSE:
            ::DestroyWindow(m_hWnd);
            return 0;
        default:
            break;
    }
    LRESULT result = 0;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
    return CPopupWindow::HandlePopupMessage(uMsg, wParam, lParam);
}

}  // namespace DuiLib
