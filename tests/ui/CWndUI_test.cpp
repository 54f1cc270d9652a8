// The native window host control: the layout places the hosted window, and the window is
// shown exactly while the control is visible through all its parents.
#include <gtest/gtest.h>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/layouts/UILayouts.h"
#include "ui/CWndUI.h"

using tests::ControlHost;
using tests::Sized;

namespace {

// Reads only the window's own WS_VISIBLE style bit, so the result does not depend on whether the
// host window itself is shown.
bool Shown(HWND hwnd) { return (::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

RECT PlacedIn(HWND child, HWND parent) {
    RECT rc{};
    ::GetWindowRect(child, &rc);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

HWND MakeChild(HWND parent) {
    // The window starts visible and zero-sized, so only the control's layout can give it a place.
    return ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

TEST(CWndUI, WithoutAWindowOnlyTheControlChanges) {
    CWndUI control;
    EXPECT_FALSE(control.Attach(nullptr));
    // A non-null handle that Attach still refuses, just as it refuses null.
    EXPECT_FALSE(control.Attach(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0))));
    EXPECT_EQ(control.GetHostedWindow(), nullptr);
    // With nothing hosted, SetPos and SetVisible still change the control's own position and
    // visibility.
    control.SetPos(RECT{1, 2, 30, 40});
    control.SetVisible(false);
    EXPECT_FALSE(control.IsVisible());
    EXPECT_EQ(control.GetPos().right, 30);
}

TEST(CWndUI, FollowsTheLayoutAndItsParentsVisibility) {
    ControlHost host;
    auto* root = new DuiLib::CVerticalLayoutUI;
    auto* box = new DuiLib::CVerticalLayoutUI;
    auto* control = new CWndUI;
    root->Add(Sized(new DuiLib::CControlUI, L"top", 20));
    root->Add(Sized(box, L"box", 50));
    box->Add(Sized(control, L"wnd", 40));
    const HWND hosted = MakeChild(host.Window());
    // Created after `hosted`, so it follows `hosted` in z-order; the checks below depend on that
    // order.
    const HWND sibling = MakeChild(host.Window());
    ASSERT_TRUE(control->Attach(hosted));
    EXPECT_EQ(control->GetHostedWindow(), hosted);
    host.Attach(root);

    // "top" fills 0 to 20, "box" starts at 20, and the control's 40 pixels place it from 20 to 60
    // across the full width.
    const RECT expected{0, 20, ControlHost::kWidth, 60};
    RECT placed = PlacedIn(hosted, host.Window());
    EXPECT_TRUE(::EqualRect(&placed, &expected));
    EXPECT_EQ(::GetWindow(hosted, GW_HWNDNEXT), sibling) << "moving keeps the z-order";

    const struct {
        bool boxVisible;
        bool controlVisible;
        bool shown;
        const char* note;
    } rows[] = {
        {false, true, false, "hiding the container hides the window"},
        {false, false, false, "hidden itself too"},
        {false, true, false, "showing the control inside a hidden container keeps it hidden"},
        {true, true, true, "showing the container shows it again"},
        {true, false, false, "hidden itself"},
        {true, true, true, "shown itself"},
    };
    // Each row starts from the state the previous row left, so the order of the rows is part of
    // the test.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        box->SetVisible(row.boxVisible);
        control->SetVisible(row.controlVisible);
        EXPECT_EQ(Shown(hosted), row.shown);
    }
    EXPECT_EQ(::GetWindow(hosted, GW_HWNDNEXT), sibling);
}
