// CWindowWnd::ShowModal: the message loop every window of the toolkit runs on the thread
// that created it.
#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIWindow.h"
#include "toolkit/core/UIWindowErrors.h"

namespace DuiLib {
namespace {

// Disables the owner for the loop; enables and focuses it again on every way out,
// an exception from a handler included. An owner that was disabled before is left so.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner) : owner_(owner != nullptr && IsWindowEnabled(owner) ? owner : nullptr) {
        if (owner_ != nullptr) EnableWindow(owner_, FALSE);
    }
    ~DisabledOwner() { EnableNow(); }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    HWND Get() const { return owner_; }
    // Before the window goes: Windows then activates the owner, not another program.
    void EnableNow() {
        if (owner_ == nullptr) return;
        EnableWindow(owner_, TRUE);
        SetFocus(owner_);
        owner_ = nullptr;
    }

private:
    HWND owner_;
};

// Sets a window's record for the loop and restores the outer value after it.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& slot, T value) : slot_(slot), saved_(slot) { slot_ = value; }
    ~ScopedValue() { slot_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& slot_;
    T saved_;
};

// One message: the toolkit's pre-translation first; only what it leaves is translated
// and dispatched.
void Deliver(MSG& msg) {
    if (CPaintManagerUI::TranslateMessage(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// The loop. Returns the exception a handler left (null when none) as soon as there is
// one; the window may still exist then.
std::exception_ptr RunLoop(HWND window) {
    MSG msg{};
    BOOL got = TRUE;
    while (IsWindow(window) && (got = GetMessageW(&msg, nullptr, 0, 0)) > 0) {
        Deliver(msg);
        if (std::exception_ptr error = TakeWindowCallbackError()) return error;
    }
    if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // the loops outside end too
    return TakeWindowCallbackError();
}

}  // namespace

UINT CWindowWnd::ShowModal() {
    const HWND window = m_hWnd;
    if (!IsWindow(window)) return IDCANCEL;
    m_nModalResult = IDCANCEL;
    ::ShowWindow(window, SW_SHOWNORMAL);
    DisabledOwner owner(GetWindow(window, GW_OWNER));
    const ScopedValue<HWND> modalOwner(m_hModalOwner, owner.Get());
    const ScopedValue<bool> inLoop(m_bInModalLoop, true);
    const std::exception_ptr error = RunLoop(window);
    if (!error) return m_nModalResult;
    // The loop is given up: its window must not outlive it, nor receive messages from the
    // loops that show the error.
    owner.EnableNow();
    if (IsWindow(window)) DestroyWindow(window);
    TakeWindowCallbackError();
    std::rethrow_exception(error);
}

}  // namespace DuiLib
