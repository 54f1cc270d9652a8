// The window harness of the toolkit's tests: a plain host window whose procedure hands
// every message to a paint manager and records the notifications sent (ControlHost), and
// a WindowImplBase built from a layout (TestWindow). One test thread only.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/RenderSurface_win.h"
#include "toolkit/UIContainer.h"
#include "toolkit/UIManager.h"
#include "toolkit/WindowImplBase.h"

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
