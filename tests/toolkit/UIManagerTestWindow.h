// A real top-level window whose procedure forwards to a paint manager, and a notifier
// that records what the manager sends: the harness of the manager and control tests.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "toolkit/UIManager.h"

namespace tests::uimanager {

// Holds one received notification. The sender is kept by name, so a record holds no pointer to a
// control that may be deleted later. A null sender is recorded as an empty name.
struct RecordedNotify {
    std::wstring type;
    std::wstring sender;  // the sender's name
    WPARAM wParam;
    LPARAM lParam;
};

class NotifyRecorder : public DuiLib::INotifyUI {
public:
    void Notify(DuiLib::TNotifyUI& msg) override {
        log.push_back({msg.sType, msg.pSender ? msg.pSender->GetName() : L"", msg.wParam, msg.lParam});
    }
    std::vector<RecordedNotify> log;
};

// The window lives as long as the object; the manager is bound to it.
class ManagedWindow {
public:
    // The window class is registered once per process through the function-local static. `this` is
    // passed as the creation parameter so that Proc can store it at WM_NCCREATE.
    ManagedWindow(int width, int height) {
        static const ATOM kClass = Register();
        (void)kClass;
        hwnd = ::CreateWindowExW(0, L"TvToolkitTestWindow", L"test", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), this);
        // hwnd is assigned only when CreateWindowExW returns. Proc compares self->hwnd with the
        // handle it gets, so messages sent during creation skip the manager and go straight to
        // DefWindowProcW, before Init has run.
        manager.Init(hwnd);
        manager.AddNotifier(&recorder);
    }
    // Destroying the window ends the messages to the manager, which is itself destroyed afterwards
    // as a member.
    ~ManagedWindow() {
        if (hwnd) ::DestroyWindow(hwnd);
    }
    ManagedWindow(const ManagedWindow&) = delete;
    ManagedWindow& operator=(const ManagedWindow&) = delete;

    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return ::SendMessageW(hwnd, msg, wParam, lParam); }
    LRESULT SendAt(UINT msg, int x, int y, WPARAM wParam = 0) { return Send(msg, wParam, MAKELPARAM(x, y)); }
    void PaintNow() {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        ::UpdateWindow(hwnd);
    }

    HWND hwnd = nullptr;
    DuiLib::CPaintManagerUI manager;
    NotifyRecorder recorder;

private:
    static ATOM Register() {
        WNDCLASSEXW wc{sizeof(wc)};
        // CS_DBLCLKS makes Windows turn a quick second press into WM_LBUTTONDBLCLK.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ManagedWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TvToolkitTestWindow";
        return ::RegisterClassExW(&wc);
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        // WM_NCCREATE arrives before WM_CREATE. Storing the pointer here lets every later message
        // find the object through GWLP_USERDATA.
        if (msg == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<ManagedWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        LRESULT result = 0;
        // Messages the manager handles return its result; all others fall through to
        // DefWindowProcW.
        if (self && self->hwnd == hwnd && self->manager.MessageHandler(msg, wParam, lParam, result)) return result;
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
};

}  // namespace tests::uimanager
