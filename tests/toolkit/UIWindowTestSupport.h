// A WindowImplBase for window tests: its layout is a layout text or a name in a folder,
// a layout failure is kept instead of ending the process, and WM_APP runs a probe on the
// window's thread inside its message loop.
#pragma once
#include <functional>
#include <string>

#include "tests/toolkit/UIDlgBuilderTestSupport.h"
#include "toolkit/WindowImplBase.h"

namespace window_test {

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
