// The paint manager driven through a real window: notifications, mouse routing, focus,
// Tab and shortcuts, delayed cleanup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIManagerTestWindow.h"
#include "toolkit/UILayouts.h"

namespace {

using DuiLib::CControlUI;
using tests::uimanager::ManagedWindow;

// A control that takes Tab focus and records the events it receives; Activate sends
// "click" as buttons do.
class Probe : public CControlUI {
public:
    explicit Probe(const wchar_t* name) { SetName(name); }
    UINT GetControlFlags() const override { return DuiLib::UIFLAG_TABSTOP; }
    void DoEvent(DuiLib::TEventUI& event) override {
        events.push_back(event.Type);
        if (event.Type == DuiLib::UIEVENT_BUTTONUP && ::PtInRect(&GetPos(), event.ptMouse)) Activate();
        CControlUI::DoEvent(event);
    }
    bool Activate() override {
        if (!CControlUI::Activate()) return false;
        m_pManager->SendNotify(this, L"click");
        return true;
    }
    std::vector<int> events;
};

// Two probes side by side over a 200x100 window: "a" at x 0-99, "b" at x 100-199.
struct TwoProbes {
    TwoProbes() : window(200, 100) {
        auto* row = new DuiLib::CHorizontalLayoutUI;
        row->SetName(L"row");
        a = new Probe(L"a");
        b = new Probe(L"b");
        row->Add(a);
        row->Add(b);
        window.manager.AttachDialog(row);
        window.PaintNow();
        window.recorder.log.clear();
    }
    std::vector<std::wstring> Types() const {
        std::vector<std::wstring> types;
        for (const auto& n : window.recorder.log) types.push_back(n.type + L":" + n.sender);
        return types;
    }
    ManagedWindow window;
    Probe* a;
    Probe* b;
};

TEST(UIManager, WindowInitOnceAtFirstPaintAfterLayout) {
    ManagedWindow window(120, 80);
    auto* root = new DuiLib::CVerticalLayoutUI;
    root->SetName(L"root");
    window.manager.AttachDialog(root);
    EXPECT_TRUE(window.recorder.log.empty());
    window.PaintNow();
    window.PaintNow();
    ASSERT_EQ(window.recorder.log.size(), 1u);
    EXPECT_EQ(window.recorder.log[0].type, L"windowinit");
    EXPECT_EQ(window.recorder.log[0].sender, L"root");
    EXPECT_EQ(root->GetAttribute(L"pos"), L"0,0,120,80");
}

TEST(UIManager, ClickIsPressAndReleaseOverTheSameControl) {
    struct Case {
        POINT down;
        POINT up;
        std::vector<std::wstring> expected;
        const char* note;
    };
    const Case cases[] = {
        {{10, 10}, {20, 20}, {L"click:a"}, "release over the pressed control"},
        {{10, 10}, {150, 20}, {}, "release over another control"},
        {{150, 10}, {150, 90}, {L"click:b"}, "the second control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        TwoProbes probes;
        probes.window.SendAt(WM_LBUTTONDOWN, c.down.x, c.down.y, MK_LBUTTON);
        probes.window.SendAt(WM_LBUTTONUP, c.up.x, c.up.y);
        EXPECT_EQ(probes.Types(), c.expected);
    }
}

TEST(UIManager, ReleaseGoesToThePressedControlOnly) {
    TwoProbes probes;
    probes.window.SendAt(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    probes.window.SendAt(WM_MOUSEMOVE, 150, 10, MK_LBUTTON);
    probes.window.SendAt(WM_LBUTTONUP, 150, 10);
    EXPECT_EQ(probes.a->events, (std::vector<int>{DuiLib::UIEVENT_BUTTONDOWN, DuiLib::UIEVENT_MOUSEMOVE,
                                                  DuiLib::UIEVENT_BUTTONUP}));
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER}));
}

TEST(UIManager, HoverMovesBetweenControls) {
    TwoProbes probes;
    probes.window.SendAt(WM_MOUSEMOVE, 10, 10);
    probes.window.SendAt(WM_MOUSEMOVE, 150, 10);
    EXPECT_EQ(probes.a->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER, DuiLib::UIEVENT_MOUSEMOVE,
                                                  DuiLib::UIEVENT_MOUSELEAVE}));
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER, DuiLib::UIEVENT_MOUSEMOVE}));
}

TEST(UIManager, DoubleClickAndMenuNotifications) {
    ManagedWindow window(100, 100);
    auto* root = new DuiLib::CVerticalLayoutUI;
    root->SetName(L"root");
    auto* plain = new CControlUI;
    plain->SetName(L"plain");
    plain->SetAttribute(L"menu", L"true");
    root->Add(plain);
    window.manager.AttachDialog(root);
    window.PaintNow();
    window.recorder.log.clear();

    window.SendAt(WM_LBUTTONDBLCLK, 10, 10, MK_LBUTTON);
    window.SendAt(WM_LBUTTONUP, 10, 10);
    POINT screen{10, 10};
    ::ClientToScreen(window.hwnd, &screen);
    window.SendAt(WM_CONTEXTMENU, screen.x, screen.y, reinterpret_cast<WPARAM>(window.hwnd));

    std::vector<std::wstring> types;
    for (const auto& n : window.recorder.log) types.push_back(n.type + L":" + n.sender);
    // A double click is reported by the control and then by each container above it.
    EXPECT_EQ(types, (std::vector<std::wstring>{L"dbclick:plain", L"dbclick:root", L"menu:plain"}));
}

TEST(UIManager, FocusNotificationsAndSetFocus1) {
    TwoProbes probes;
    probes.window.manager.SetFocus(probes.a);
    probes.window.manager.SetFocus1(probes.b);  // recorded silently
    EXPECT_EQ(probes.window.manager.GetFocus(), probes.b);
    probes.window.manager.SetFocus(probes.a);
    EXPECT_EQ(probes.Types(), (std::vector<std::wstring>{L"setfocus:a", L"killfocus:b", L"setfocus:a"}));
    probes.window.manager.SetFocus1(nullptr);
    EXPECT_EQ(probes.window.manager.GetFocus(), probes.a);
}

TEST(UIManager, TabMovesFocusThroughPreTranslation) {
    struct Case {
        const wchar_t* focusBefore;  // null: nothing focused
        bool shift;
        const wchar_t* focusAfter;
    };
    const Case cases[] = {
        {nullptr, false, L"a"},
        {L"a", false, L"b"},
        {L"b", false, L"a"},  // wraps
        {L"a", true, L"b"},   // Shift+Tab backwards, wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.focusBefore ? "from focused control" : "from nothing")
                                        << (c.shift ? " with shift" : ""));
        TwoProbes probes;
        if (c.focusBefore) probes.window.manager.SetFocus(probes.window.manager.FindControl(c.focusBefore));
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = c.shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        MSG msg{probes.window.hwnd, WM_KEYDOWN, VK_TAB, 0};
        EXPECT_TRUE(DuiLib::CPaintManagerUI::TranslateMessage(&msg));
        keys[VK_SHIFT] = 0;
        ::SetKeyboardState(keys);
        ASSERT_NE(probes.window.manager.GetFocus(), nullptr);
        EXPECT_EQ(probes.window.manager.GetFocus()->GetName(), c.focusAfter);
    }
}

TEST(UIManager, AltShortcutFocusesAndActivates) {
    TwoProbes probes;
    probes.b->SetAttribute(L"shortcut", L"k");
    MSG msg{probes.window.hwnd, WM_SYSCHAR, L'k', 0};
    EXPECT_TRUE(DuiLib::CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(probes.Types(), (std::vector<std::wstring>{L"setfocus:b", L"click:b"}));
    MSG unknown{probes.window.hwnd, WM_SYSCHAR, L'z', 0};
    EXPECT_FALSE(DuiLib::CPaintManagerUI::TranslateMessage(&unknown));
}

TEST(UIManager, KeysGoToTheFocusedControl) {
    TwoProbes probes;
    probes.window.Send(WM_KEYDOWN, 'X');  // nobody focused: nobody receives it
    probes.window.manager.SetFocus(probes.b);
    probes.window.Send(WM_KEYDOWN, 'X');
    probes.window.Send(WM_CHAR, L'x');
    EXPECT_TRUE(probes.a->events.empty());
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_SETFOCUS, DuiLib::UIEVENT_KEYDOWN, DuiLib::UIEVENT_CHAR}));
}

// A control removed (and so deleted) by the handler of its own click is deleted only
// after the message, and the window forgets it at once.
class RemoveOnClick : public DuiLib::INotifyUI {
public:
    void Notify(DuiLib::TNotifyUI& msg) override {
        if (msg.sType != L"click") return;
        auto* row = static_cast<DuiLib::CContainerUI*>(msg.pSender->GetParent());
        EXPECT_TRUE(row->Remove(msg.pSender));
        EXPECT_EQ(msg.pSender->GetName(), L"a");  // still alive here
    }
};

TEST(UIManager, RemovingTheSenderInsideItsNotificationIsSafe) {
    TwoProbes probes;
    RemoveOnClick remover;
    probes.window.manager.AddNotifier(&remover);
    probes.window.manager.SetFocus(probes.a);
    probes.window.SendAt(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON);
    probes.window.SendAt(WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(probes.window.manager.GetFocus(), nullptr);
    EXPECT_EQ(probes.window.manager.FindControl(L"a"), nullptr);
    probes.window.PaintNow();
    EXPECT_EQ(probes.window.manager.FindControl(POINT{10, 10})->GetName(), L"b");
    probes.window.manager.RemoveNotifier(&remover);
}

TEST(UIManager, TabLayoutSelectItemNotifies) {
    ManagedWindow window(100, 100);
    auto* tabs = new DuiLib::CTabLayoutUI;
    tabs->SetName(L"tabs");
    for (const wchar_t* name : {L"p0", L"p1", L"p2"}) {
        auto* page = new CControlUI;
        page->SetName(name);
        tabs->Add(page);
    }
    window.manager.AttachDialog(tabs);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_TRUE(tabs->SelectItem(2));
    EXPECT_TRUE(tabs->SelectItem(2));  // already shown: no notification
    EXPECT_FALSE(tabs->SelectItem(3));
    ASSERT_EQ(window.recorder.log.size(), 1u);
    EXPECT_EQ(window.recorder.log[0].type, L"tabselect");
    EXPECT_EQ(window.recorder.log[0].wParam, 2u);
    EXPECT_EQ(window.recorder.log[0].lParam, 0);
    EXPECT_FALSE(tabs->GetItemAt(0)->IsVisible());
    EXPECT_TRUE(tabs->GetItemAt(2)->IsVisible());
}

}  // namespace
