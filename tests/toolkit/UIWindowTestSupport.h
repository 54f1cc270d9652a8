// The window harness of the toolkit's tests: a plain host window whose procedure hands
// every message to a paint manager and records the notifications sent (ControlHost), and
// a WindowImplBase built from a layout (TestWindow). One test thread only.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/render/RenderSurface_win.h"
#include "toolkit/windows/WindowImplBase.h"

namespace tests {

struct RecordedNotify {
    std::wstring type;
    std::wstring sender;  // the sender's name
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A top-level popup whose client area is width x height, a paint manager bound to it and
// the notifications it sent. Driven by sending mouse and key messages.
class ControlHost final : public DuiLib::INotifyUI {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 200;
    enum class Show { Hidden, Shown };

    // Hidden unless a real WM_PAINT is wanted: under Wine without a window manager,
    // ending a shown window waits about two seconds for the X server, and a hidden
    // window takes the focus all the same.
    explicit ControlHost(int width = kWidth, int height = kHeight, Show show = Show::Hidden);
    ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    DuiLib::CPaintManagerUI& Manager() { return manager_; }
    HWND Window() const { return hwnd_; }

    // Attaches `root` (taken over by the manager), lays it out with one off-screen paint
    // and forgets the notifications that caused ("windowinit" and the like).
    void Attach(DuiLib::CControlUI* root);
    // Lays out and paints the whole window off screen; the surface starts white.
    std::unique_ptr<DuiLib::CRenderSurface> Paint();
    // Paints through the window's own WM_PAINT (a shown host only).
    void PaintNow();

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendAt(UINT message, POINT pt, WPARAM wParam = 0);
    void Move(POINT pt, WPARAM buttons = 0) { SendAt(WM_MOUSEMOVE, pt, buttons); }
    void Down(POINT pt) { SendAt(WM_LBUTTONDOWN, pt, MK_LBUTTON); }
    void Up(POINT pt) { SendAt(WM_LBUTTONUP, pt); }
    void Click(POINT pt);
    void DoubleClick(POINT pt);
    void Key(UINT vk) { Send(WM_KEYDOWN, vk, 1); }

    // Dispatches what was posted to this thread's windows (native windows close that way).
    static void Pump();

    // "type:sender" for each notification, in the order sent; without "setfocus" and
    // "killfocus" unless asked for.
    std::vector<std::wstring> Types(bool withFocus = false) const;
    // "type:sender" for the notifications of the given types only, in the order sent.
    std::vector<std::wstring> TypesOf(const std::vector<std::wstring>& wanted) const;

    void Notify(DuiLib::TNotifyUI& msg) override;

    std::vector<RecordedNotify> notes;
    std::function<void(DuiLib::TNotifyUI&)> onNotify;  // runs inside the notification

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    int width_;
    int height_;
    DuiLib::CPaintManagerUI manager_;  // destroyed after the window (declared after hwnd_)
};

// A vertical stack of fixed-height rows for the controls under test.
inline DuiLib::CControlUI* Sized(DuiLib::CControlUI* control, const wchar_t* name, int height) {
    control->SetName(name);
    control->SetFixedHeight(height);
    return control;
}

// ---- ControlHost ---------------------------------------------------------------------

namespace detail {

inline constexpr const wchar_t* kHostClassName = L"TvControlTestHost";

inline void RegisterHostClass(WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kHostClassName;
    ::RegisterClassExW(&wc);  // fails harmlessly when already registered
}

inline std::wstring Joined(const RecordedNotify& note) { return note.type + L":" + note.sender; }

}  // namespace detail

inline ControlHost::ControlHost(int width, int height, Show show) : width_(width), height_(height) {
    detail::RegisterHostClass(&ControlHost::WindowProc);
    const DWORD style = WS_POPUP | WS_CLIPCHILDREN | (show == Show::Shown ? WS_VISIBLE : 0);
    hwnd_ = ::CreateWindowExW(0, detail::kHostClassName, L"control host", style, 0, 0, width, height, nullptr, nullptr,
                              ::GetModuleHandleW(nullptr), this);
    manager_.Init(hwnd_);
    manager_.AddNotifier(this);
    ::SetFocus(hwnd_);
}

inline ControlHost::~ControlHost() {
    manager_.RemoveNotifier(this);
    ::DestroyWindow(hwnd_);
}

inline void ControlHost::Attach(DuiLib::CControlUI* root) {
    ASSERT_TRUE(manager_.AttachDialog(root));
    Paint();
    notes.clear();
}

inline std::unique_ptr<DuiLib::CRenderSurface> ControlHost::Paint() {
    auto surface = DuiLib::CRenderSurface::Create(width_, height_);
    surface->Fill(0xFFFFFFFF);
    manager_.PaintTo(surface->GetDC(), RECT{0, 0, width_, height_});
    return surface;
}

inline void ControlHost::PaintNow() {
    ::InvalidateRect(hwnd_, nullptr, FALSE);
    ::UpdateWindow(hwnd_);
}

inline LRESULT ControlHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(hwnd_, message, wParam, lParam);
}

inline LRESULT ControlHost::SendAt(UINT message, POINT pt, WPARAM wParam) {
    return Send(message, wParam, MAKELPARAM(pt.x, pt.y));
}

inline void ControlHost::Click(POINT pt) {
    Move(pt);
    Down(pt);
    Up(pt);
}

inline void ControlHost::DoubleClick(POINT pt) {
    Click(pt);
    SendAt(WM_LBUTTONDBLCLK, pt, MK_LBUTTON);
    Up(pt);
}

inline void ControlHost::Pump() {
    MSG msg{};
    for (int round = 0; round < 3; ++round) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

inline std::vector<std::wstring> ControlHost::Types(bool withFocus) const {
    std::vector<std::wstring> types;
    for (const RecordedNotify& note : notes) {
        if (!withFocus && (note.type == L"setfocus" || note.type == L"killfocus")) continue;
        types.push_back(detail::Joined(note));
    }
    return types;
}

inline std::vector<std::wstring> ControlHost::TypesOf(const std::vector<std::wstring>& wanted) const {
    std::vector<std::wstring> types;
    for (const RecordedNotify& note : notes) {
        for (const std::wstring& type : wanted) {
            if (note.type == type) types.push_back(detail::Joined(note));
        }
    }
    return types;
}

inline void ControlHost::Notify(DuiLib::TNotifyUI& msg) {
    notes.push_back({msg.sType, msg.pSender ? std::wstring(msg.pSender->GetName()) : L"", msg.wParam, msg.lParam});
    if (onNotify) onNotify(msg);
}

inline LRESULT CALLBACK ControlHost::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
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

}  // namespace tests

namespace window_test {

// A WindowImplBase whose layout is a layout text or a name in a folder; a layout failure
// is kept instead of ending the process, and WM_APP runs a probe on the window's thread
// inside its message loop.
class TestWindow : public DuiLib::WindowImplBase {
public:
    explicit TestWindow(std::wstring layout, std::wstring folder = L"")
        : layout_(std::move(layout)), folder_(std::move(folder)) {}

    // Creates the window hidden at 0,0 (the layout's "size" sizes it); false on failure.
    bool CreateHidden(HWND owner = nullptr) {
        return Create(owner, L"test", WS_OVERLAPPEDWINDOW, 0, 0, 0, 300, 200) != nullptr;
    }
    // Runs `probe` from the modal loop (posted WM_APP).
    void PostProbe(std::function<void()> probe) {
        probe_ = std::move(probe);
        PostMessage(WM_APP);
    }

    std::wstring failure;
    int closeRefusals = 0;  // WM_CLOSE messages still to refuse
    builder_test::FakeCallback callback;

protected:
    LPCTSTR GetWindowClassName() const override { return L"TvToolkitTestWnd"; }
    DuiLib::CDuiString GetSkinFolder() override { return folder_; }
    DuiLib::CDuiString GetSkinFile() override { return layout_; }
    DuiLib::CControlUI* CreateControl(LPCTSTR name) override { return callback.CreateControl(name); }
    void OnLayoutFailure(const DuiLib::CDuiString& message, const DuiLib::CDuiString&) override { failure = message; }
    LRESULT OnClose(UINT, WPARAM, LPARAM, bool& bHandled) override {
        bHandled = closeRefusals > 0;
        if (bHandled) --closeRefusals;
        return 0;
    }
    LRESULT HandleCustomMessage(UINT uMsg, WPARAM, LPARAM, bool& bHandled) override {
        bHandled = uMsg == WM_APP && probe_;
        if (!bHandled) return 0;
        const std::function<void()> probe = std::move(probe_);  // the probe may post the next one
        probe_ = nullptr;
        probe();
        return 0;
    }

private:
    std::wstring layout_;
    std::wstring folder_;
    std::function<void()> probe_;
};

}  // namespace window_test
