// The guard every start mode of Velquarin.exe runs in: an exception that a window
// handler threw comes out of the modal loop with its window gone, and is shown to the
// user before the program ends with exit code 1.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>

#include "app/ProgramEntry.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/core/UIWindow.h"

namespace {

// A plain window whose handler fails on WM_APP.
class FailingWindow : public DuiLib::CWindowWnd {
protected:
    LPCTSTR GetWindowClassName() const override { return L"TvFailingWindow"; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
        if (uMsg == WM_APP) throw std::runtime_error("handler failed");
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }
};

TEST(ProgramEntry, AnErrorFromAWindowHandlerIsShownAndEndsWithExitCode1) {
    tests::BoxLog boxes;
    HWND window = nullptr;
    bool windowGoneWhileShown = false;
    boxes.WhileShown([&](const tests::RecordedBox&) { windowGoneWhileShown = !::IsWindow(window); });
    const int result = app::RunProgramEntry([&] {
        FailingWindow failing;
        window = failing.Create(nullptr, L"failing", WS_POPUP, 0, 0, 0, 100, 100);
        ASSERT_NE(window, nullptr);
        failing.PostMessage(WM_APP);
        failing.ShowModal();
    });
    EXPECT_EQ(result, 1);
    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, L"错误");
    EXPECT_EQ(shown[0].text, L"程序出现意外错误，即将退出\r\n\r\nhandler failed");
    EXPECT_TRUE(windowGoneWhileShown) << "the box's loop must not reach the abandoned window";

    EXPECT_EQ(app::RunProgramEntry([] {}), 0);
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "nothing to tell without an error";
}

}  // namespace
