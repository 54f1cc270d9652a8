// A live window for the label family's tests: a plain window whose procedure hands every
// message to a paint manager, a container of controls attached to it, and a record of the
// notifications sent. Driven by sending mouse and key messages. One test thread only.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/RenderSurface_win.h"
#include "toolkit/UIContainer.h"
#include "toolkit/UIManager.h"

namespace tests {

struct RecordedNotify {
    std::wstring type;
    std::wstring sender;
    WPARAM wParam = 0;
};

class ControlHost final : public DuiLib::INotifyUI {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;

    ControlHost() {
        RegisterHostClass();
        hwnd_ = ::CreateWindowExW(0, kClassName, L"control host", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
        manager_.Init(hwnd_);
        manager_.AddNotifier(this);
        // Never shown: under Wine without a window manager, ending a shown window waits about
        // two seconds for the X server; a hidden window takes the focus all the same.
        ::SetFocus(hwnd_);
    }
    ~ControlHost() {
        manager_.RemoveNotifier(this);
        ::DestroyWindow(hwnd_);
    }
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    DuiLib::CPaintManagerUI& Manager() { return manager_; }
    HWND Window() const { return hwnd_; }

    // Attaches `root` (taken over by the manager) and lays it out with one off-screen paint.
    void Attach(DuiLib::CControlUI* root) {
        ASSERT_TRUE(manager_.AttachDialog(root));
        Paint();
        notes.clear();  // "windowinit" and the like are not what the tests look at
    }

    // Lays out and paints the whole window off screen; the surface starts white.
    std::unique_ptr<DuiLib::CRenderSurface> Paint() {
        auto surface = DuiLib::CRenderSurface::Create(kWidth, kHeight);
        surface->Fill(0xFFFFFFFF);
        manager_.PaintTo(surface->GetDC(), RECT{0, 0, kWidth, kHeight});
        return surface;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageW(hwnd_, message, wParam, lParam);
    }
    void Move(POINT pt) { Send(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)); }
    void Down(POINT pt) { Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Up(POINT pt) { Send(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    void Click(POINT pt) {
        Move(pt);
        Down(pt);
        Up(pt);
    }
    void DoubleClick(POINT pt) {
        Click(pt);
        Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        Up(pt);
    }
    void Key(UINT vk) { Send(WM_KEYDOWN, vk, 1); }

    // Dispatches what was posted to this thread's windows (native windows close that way).
    static void Pump() {
        MSG msg{};
        for (int round = 0; round < 3; ++round) {
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    }

    // "type:sender" for each notification, in the order sent; without "setfocus" and
    // "killfocus" unless asked for.
    std::vector<std::wstring> Types(bool withFocus = false) const {
        std::vector<std::wstring> types;
        for (const RecordedNotify& note : notes) {
            if (!withFocus && (note.type == L"setfocus" || note.type == L"killfocus")) continue;
            types.push_back(note.type + L":" + note.sender);
        }
        return types;
    }

    void Notify(DuiLib::TNotifyUI& msg) override {
        notes.push_back({msg.sType, msg.pSender ? std::wstring(msg.pSender->GetName()) : L"", msg.wParam});
        if (onNotify) onNotify(msg);
    }

    std::vector<RecordedNotify> notes;
    std::function<void(DuiLib::TNotifyUI&)> onNotify;  // runs inside the notification

private:
    static constexpr const wchar_t* kClassName = L"TvControlTestHost";

    static void RegisterHostClass() {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ControlHost::WindowProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kClassName;
        ::RegisterClassExW(&wc);  // fails harmlessly when already registered
    }

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* host = reinterpret_cast<ControlHost*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (host && host->hwnd_ == hwnd) {
            LRESULT result = 0;
            try {
                if (host->manager_.MessageHandler(message, wParam, lParam, result)) return result;
            } catch (...) {
                ADD_FAILURE() << "an exception reached the window procedure";
            }
        }
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
    DuiLib::CPaintManagerUI manager_;  // destroyed after the window (declared after hwnd_)
};

// A vertical stack of fixed-height rows for the controls under test.
inline DuiLib::CControlUI* Sized(DuiLib::CControlUI* control, const wchar_t* name, int height) {
    control->SetName(name);
    control->SetFixedHeight(height);
    return control;
}

}  // namespace tests
