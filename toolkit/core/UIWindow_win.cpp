// CWindowWnd: class registration, creation, the window procedure and small window helpers.
#include "toolkit/core/UIWindow.h"

#include <algorithm>
#include <mutex>

#include "toolkit/core/UIManager.h"
#include "toolkit/core/UIWindowErrors.h"

namespace DuiLib {
namespace {

// Registration is process-wide; windows on two threads may register the same class.
std::mutex g_classMutex;

// A class that is already registered, by another object or thread, counts as success, and the
// class registered first keeps its settings. Callers hold g_classMutex.
bool RegisterClassOnce(WNDCLASSEXW& wc) {
    if (RegisterClassExW(&wc) != 0) return true;
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// What the window procedure answers when a handler threw: creation fails, the rest is 0.
LRESULT ResultAfterError(UINT uMsg) { return uMsg == WM_CREATE ? -1 : 0; }

// On WM_NCCREATE the object comes from CreateWindowExW's last argument (this, in Create) and is
// stored in GWLP_USERDATA for every later message. Messages before WM_NCCREATE, or after Detach,
// find null.
CWindowWnd* AttachedWindow(HWND hWnd, UINT uMsg, LPARAM lParam) {
    if (uMsg != WM_NCCREATE) return reinterpret_cast<CWindowWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    auto* window = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    return window;
}

}  // namespace

HINSTANCE WindowModule() {
    HINSTANCE module = CPaintManagerUI::GetInstance();
    return module != nullptr ? module : GetModuleHandleW(nullptr);
}

bool CWindowWnd::RegisterWindowClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = GetClassStyle();
    wc.lpfnWndProc = &CWindowWnd::WndProc;
    wc.hInstance = WindowModule();
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.lpszClassName = GetWindowClassName();
    std::lock_guard<std::mutex> lock(g_classMutex);
    return RegisterClassOnce(wc);
}

bool CWindowWnd::RegisterSuperclass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    std::lock_guard<std::mutex> lock(g_classMutex);
    // System classes are looked up first (null instance), then classes registered in the toolkit's
    // module.
    if (!GetClassInfoExW(nullptr, GetSuperClassName(), &wc) && !GetClassInfoExW(WindowModule(), GetSuperClassName(), &wc)) {
        return false;
    }
    // Kept per object so HandleMessage can forward unhandled messages to the super class's own
    // procedure.
    m_OldWndProc = wc.lpfnWndProc;
    wc.lpfnWndProc = &CWindowWnd::WndProc;
    wc.hInstance = WindowModule();
    wc.lpszClassName = GetWindowClassName();
    return RegisterClassOnce(wc);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT rc,
                        HMENU hMenu) {
    // Corners become origin and size, e.g. {10, 20, 110, 70} gives x 10, y 20, cx 100, cy 50.
    return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                  hMenu);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x, int y, int cx,
                        int cy, HMENU hMenu) {
    // Registration runs on every Create; repeats succeed through RegisterClassOnce.
    const bool registered = GetSuperClassName() != nullptr ? RegisterSuperclass() : RegisterWindowClass();
    if (!registered) return nullptr;
    const HWND created = CreateWindowExW(dwExStyle, GetWindowClassName(), pstrName, dwStyle, x, y, cx, cy,
                                         hwndParent, hMenu, WindowModule(), this);
    // An exception a handler threw during WM_NCCREATE or WM_CREATE was kept by WndProc and is
    // thrown here, after CreateWindowExW has returned. WM_CREATE's -1 has already made the
    // creation fail.
    RethrowWindowCallbackError();
    // m_hWnd was set by WndProc at WM_NCCREATE; it is null if the window was detached meanwhile.
    return created != nullptr ? m_hWnd : nullptr;
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus) {
    if (!IsWindow(m_hWnd)) return;
    ::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

void CWindowWnd::Close(UINT nRet) {
    if (!IsWindow(m_hWnd)) return;
    // Stored before the post so that ShowModal returns it once the window goes; ShowModal resets
    // it to IDCANCEL when it starts.
    m_nModalResult = nRet;
    PostMessage(WM_CLOSE, nRet, 0);
}

void CWindowWnd::CenterWindow() {
    if (!IsWindow(m_hWnd)) return;
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT around = monitor.rcWork;
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    // The owner is used only when it is visible and not minimised; otherwise the window is centred
    // over the monitor's work area.
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    int x = (around.left + around.right - width) / 2;
    int y = (around.top + around.bottom - height) / 2;
    // Clamping keeps the window inside the work area, and max runs last, so the top-left corner
    // wins for a window larger than the work area. Example: work area 0..1920 and width 2000 give
    // min(x, -80) = -80, then max(0, -80) = 0.
    x = std::max<int>(monitor.rcWork.left, std::min<int>(x, monitor.rcWork.right - width));
    y = std::max<int>(monitor.rcWork.top, std::min<int>(y, monitor.rcWork.bottom - height));
    // SWP_NOSIZE makes the -1 size arguments ignored.
    SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowWnd::SetIcon(UINT nRes) {
    HINSTANCE module = CPaintManagerUI::GetResourceDll();
    if (module == nullptr) module = WindowModule();
    const struct {
        WPARAM which;
        int cx;
        int cy;
    } sizes[] = {{ICON_BIG, SM_CXICON, SM_CYICON}, {ICON_SMALL, SM_CXSMICON, SM_CYSMICON}};
    for (const auto& size : sizes) {
        // Shared icons belong to the system: nothing to destroy when the window goes.
        HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(nRes), IMAGE_ICON, GetSystemMetrics(size.cx),
                                 GetSystemMetrics(size.cy), LR_DEFAULTCOLOR | LR_SHARED);
        // An icon that is missing at a given size is skipped, and the window keeps its current
        // icon there.
        if (icon != nullptr) SendMessage(WM_SETICON, size.which, reinterpret_cast<LPARAM>(icon));
    }
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageW(m_hWnd, uMsg, wParam, lParam);
}

LPCTSTR CWindowWnd::GetSuperClassName() const { return nullptr; }

UINT CWindowWnd::GetClassStyle() const { return 0; }

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(m_OldWndProc, m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) {}

LRESULT CALLBACK CWindowWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    CWindowWnd* window = AttachedWindow(hWnd, uMsg, lParam);
    if (window == nullptr) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    // Set before Dispatch so that handlers of WM_NCCREATE already see the handle.
    if (uMsg == WM_NCCREATE) window->m_hWnd = hWnd;
    LRESULT result = 0;
    try {
        result = window->Dispatch(uMsg, wParam, lParam);
    } catch (...) {
        KeepWindowCallbackError();
        // After an exception, WM_CREATE returns -1 so that CreateWindowExW fails; every other
        // message returns 0.
        result = ResultAfterError(uMsg);
    }
    if (uMsg != WM_NCDESTROY) return result;
    // A loop waiting in GetMessageW while a sent message destroyed its window would
    // wait on for a posted message that may never come.
    if (window->m_bInModalLoop) PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    // Detach runs before OnFinalMessage, so the object may be deleted or reused there; later
    // messages for this handle find no object.
    window->Detach();
    try {
        // An exception from OnFinalMessage is kept like one from any other handler.
        window->OnFinalMessage(hWnd);
    } catch (...) {
        KeepWindowCallbackError();
    }
    return result;
}

LRESULT CWindowWnd::Dispatch(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Only while ShowModal runs with an owner it disabled; m_hModalOwner is null otherwise.
    if (uMsg == WM_CLOSE && m_hModalOwner != nullptr) return DispatchClose(wParam, lParam);
    return HandleMessage(uMsg, wParam, lParam);
}

// The owner of a modal window is enabled before the window may go away, so that Windows
// activates the owner rather than some other program's window; when the close is
// refused, the owner is disabled again.
LRESULT CWindowWnd::DispatchClose(WPARAM wParam, LPARAM lParam) {
    const HWND owner = m_hModalOwner;
    EnableWindow(owner, TRUE);
    const LRESULT result = HandleMessage(WM_CLOSE, wParam, lParam);
    // The owner is disabled again only while the window still exists and the same loop is running.
    // A handler that destroyed the window ran Detach, which nulled m_hWnd, so the owner stays
    // enabled.
    if (m_hWnd != nullptr && m_hModalOwner == owner) EnableWindow(owner, FALSE);
    return result;
}

void CWindowWnd::Detach() {
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
    m_hWnd = nullptr;
}

}  // namespace DuiLib
