// CWindowWnd::ShowModal: the message loop every window of the toolkit runs on the thread
// that created it.
#include "toolkit/UIManager.h"
#include "toolkit/UIWindow.h"
#include "toolkit/UIWindowErrors.h"

namespace DuiLib {
namespace {

// Disables the owner for the loop; enables and focuses it again on every way out,
// an exception from a handler included. An owner that was disabled before is left so.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) : owner_(owner != nullptr && IsWindowEnabled(owner) ? owner : nullptr) {
        if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    }
    ~DisabledOwner() {
        if (owner_ == nullptr) return;
        EnableWindow(owner_, TRUE);
        SetFocus(owner_);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    HWND Get() const { return owner_; }

private:
    HWND owner_;
};

// Sets a window's modal-owner record for the loop and restores the outer one after it.
class ScopedValue {
public:
    ScopedValue(HWND& slot, HWND value) : slot_(slot), saved_(slot) { slot_ = value; }
    ~ScopedValue() { slot_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    HWND& slot_;
    HWND saved_;
};

// One message: the toolkit's pre-translation first; only what it leaves is translated
// and dispatched.
void Deliver(MSG& msg) {
    if (CPaintManagerUI::TranslateMessage(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace

UINT CWindowWnd::ShowModal() {
    const HWND window = m_hWnd;
    if (!IsWindow(window)) return IDCANCEL;
    m_nModalResult = IDCANCEL;
    ::ShowWindow(window, SW_SHOWNORMAL);
    const DisabledOwner owner(GetWindow(window, GW_OWNER));
    const ScopedValue modalOwner(m_hModalOwner, owner.Get());
    MSG msg{};
    BOOL got = TRUE;
    while (IsWindow(window) && (got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        Deliver(msg);
        RethrowWindowCallbackError();
    }
    if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // the loops outside end too
    return m_nModalResult;
}

}  // namespace DuiLib
