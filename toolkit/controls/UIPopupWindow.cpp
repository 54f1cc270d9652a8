// The pop-up windows of controls: opening, the control's link, ending and deletion.
#include "toolkit/controls/UIPopupWindow.h"

#include "toolkit/core/UIControl.h"

namespace DuiLib {

// ---- CPopupLink -------------------------------------------------------------------

CPopupLink::~CPopupLink() { Close(); }

void CPopupLink::Close() {
    CPopupWindow* window = window_;
    if (!window) return;
    window_ = nullptr;
    window->Release();  // an open pop-up deletes itself as its window ends
}

HWND CPopupLink::GetHWND() const { return window_ ? window_->GetHWND() : nullptr; }

void CPopupLink::Attach(CPopupWindow& window, CControlUI& owner) {
    Close();
    window_ = &window;
    window.link_ = this;
    window.owner_ = &owner;
}

// A window that is there after its Init is open; anything else is undone and deleted
// here, since a pop-up deletes itself only once it was open.
bool CPopupLink::Opened(CPopupWindow& window, bool made) {
    if (made && !window.ended_ && window.GetHWND() != nullptr) {
        window.opened_ = true;
        return true;
    }
    if (window_ == &window) window_ = nullptr;
    window.Release();
    delete &window;
    return false;
}

// ---- CPopupWindow -----------------------------------------------------------------

LRESULT CPopupWindow::HandlePopupMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CPopupWindow::GiveBack() {}

void CPopupWindow::Release() {
    link_ = nullptr;
    GiveBackOnce();
    owner_ = nullptr;
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CPopupWindow::GiveBackOnce() {
    if (givenBack_ || !owner_) return;
    givenBack_ = true;
    GiveBack();
}

LRESULT CPopupWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ++depth_;
    if (uMsg == WM_DESTROY) GiveBackOnce();
    const LRESULT result = HandlePopupMessage(uMsg, wParam, lParam);
    if (--depth_ == 0 && ended_ && opened_) delete this;
    return result;
}

void CPopupWindow::OnFinalMessage(HWND) {
    ended_ = true;
    if (link_) link_->window_ = nullptr;
    link_ = nullptr;
    CControlUI* owner = owner_;
    owner_ = nullptr;
    if (owner) owner->Invalidate();
    if (opened_ && depth_ == 0) delete this;
}

}  // namespace DuiLib
