// The paint manager driven through a real window: notifications, mouse routing, focus,
// Tab and shortcuts, delayed cleanup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

using DuiLib::CControlUI;
using tests::ControlHost;

// A control that takes Tab focus and records the events it receives; Activate sends
// "click" as buttons do.
class Probe : public CControlUI {
public:
    explicit Probe(const wchar_t* name) { SetName(name); }
    // UIFLAG_TABSTOP places the probe in the Tab order used by the TabMoves test.
    UINT GetControlFlags() const override { return DuiLib::UIFLAG_TABSTOP; }
    // Every event type is recorded before the base handler runs, so tests can compare exact
    // sequences. A button-up inside the probe's own rectangle counts as a click; one outside does
    // not.
    void DoEvent(DuiLib::TEventUI& event) override {
        events.push_back(event.Type);
        if (event.Type == DuiLib::UIEVENT_BUTTONUP && ::PtInRect(&GetPos(), event.ptMouse)) Activate();
        CControlUI::DoEvent(event);
    }
    // A click is notified only when the base Activate succeeds, so a refused activation sends
    // nothing.
    bool Activate() override {
        if (!CControlUI::Activate()) return false;
        m_pManager->SendNotify(this, L"click");
        return true;
    }
    std::vector<int> events;
};

// Two probes side by side over a 200x100 window: "a" at x 0-99, "b" at x 100-199.
struct TwoProbes {
    // The row is the root, so the two probes split the 200-wide client area into halves of 100.
    TwoProbes() : window(200, 100) {
        auto* row = new DuiLib::CHorizontalLayoutUI;
        row->SetName(L"row");
        a = new Probe(L"a");
        b = new Probe(L"b");
        row->Add(a);
        row->Add(b);
        window.Attach(row);
    }
    std::vector<std::wstring> Types() const { return window.Types(true); }
    ControlHost window;
    Probe* a;
    Probe* b;
};

// Two paints still produce one windowinit, sent at the first paint after layout has given root the
// whole 120x80 client area.
TEST(UIManager, WindowInitOnceAtFirstPaintAfterLayout) {
    ControlHost window(120, 80, ControlHost::Show::Shown);
    auto* root = new DuiLib::CVerticalLayoutUI;
    root->SetName(L"root");
    window.Manager().AttachDialog(root);
    // AttachDialog alone sends no notification.
    EXPECT_TRUE(window.notes.empty());
    window.PaintNow();
    window.PaintNow();
    EXPECT_EQ(window.Types(), std::vector<std::wstring>{L"windowinit:root"});
    EXPECT_EQ(root->GetAttribute(L"pos"), L"0,0,120,80");
}

TEST(UIManager, ClickIsPressAndReleaseOverTheSameControl) {
    struct Case {
        POINT down;
        POINT up;
        std::vector<std::wstring> expected;
        const char* note;
    };
    // The press focuses at once. A click also needs the release over the pressed control, so the
    // second case ends with focus only.
    const Case cases[] = {
        {{10, 10}, {20, 20}, {L"setfocus:a", L"click:a"}, "release over the pressed control"},
        {{10, 10}, {150, 20}, {L"setfocus:a"}, "release over another control: the press still focuses"},
        {{150, 10}, {150, 90}, {L"setfocus:b", L"click:b"}, "the second control"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // A fresh pair is built for each case, so focus from one case cannot carry over to the
        // next.
        TwoProbes probes;
        probes.window.Down(c.down);
        probes.window.Up(c.up);
        EXPECT_EQ(probes.Types(), c.expected);
    }
}

// The pressed control keeps the mouse: a receives the move and the release at x 150. b, under the
// pointer, only learns that the mouse entered and gets no button-up.
TEST(UIManager, ReleaseGoesToThePressedControlOnly) {
    TwoProbes probes;
    probes.window.Down({10, 10});
    probes.window.Move({150, 10}, MK_LBUTTON);
    probes.window.Up({150, 10});
    EXPECT_EQ(probes.a->events, (std::vector<int>{DuiLib::UIEVENT_BUTTONDOWN, DuiLib::UIEVENT_SETFOCUS,
                                                  DuiLib::UIEVENT_MOUSEMOVE, DuiLib::UIEVENT_BUTTONUP}));
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER}));
}

// Moving from a to b gives a its leave before b gets its enter and move; a move always follows the
// enter.
TEST(UIManager, HoverMovesBetweenControls) {
    TwoProbes probes;
    probes.window.Move({10, 10});
    probes.window.Move({150, 10});
    EXPECT_EQ(probes.a->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER, DuiLib::UIEVENT_MOUSEMOVE,
                                                  DuiLib::UIEVENT_MOUSELEAVE}));
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_MOUSEENTER, DuiLib::UIEVENT_MOUSEMOVE}));
}

// plain has menu set to true, so a context menu over it is reported for it.
TEST(UIManager, DoubleClickAndMenuNotifications) {
    ControlHost window(100, 100);
    auto* root = new DuiLib::CVerticalLayoutUI;
    root->SetName(L"root");
    auto* plain = new CControlUI;
    plain->SetName(L"plain");
    plain->SetAttribute(L"menu", L"true");
    root->Add(plain);
    window.Attach(root);

    // This double click comes with no press before it; the Up releases it.
    window.SendAt(WM_LBUTTONDBLCLK, {10, 10}, MK_LBUTTON);
    window.Up({10, 10});
    POINT screen{10, 10};
    ::ClientToScreen(window.Window(), &screen);
    // WM_CONTEXTMENU carries a screen point, hence the ClientToScreen conversion above.
    window.SendAt(WM_CONTEXTMENU, screen, reinterpret_cast<WPARAM>(window.Window()));

    // A double click is reported by the control and then by each container above it.
    EXPECT_EQ(window.Types(true), (std::vector<std::wstring>{L"dbclick:plain", L"dbclick:root", L"menu:plain"}));
}

// SetFocus1 moves the focus without notifying. Moving back to a therefore reports killfocus for b
// even though b never heard setfocus. SetFocus1(nullptr) leaves the focus on a.
TEST(UIManager, FocusNotificationsAndSetFocus1) {
    TwoProbes probes;
    probes.window.Manager().SetFocus(probes.a);
    probes.window.Manager().SetFocus1(probes.b);  // recorded silently
    EXPECT_EQ(probes.window.Manager().GetFocus(), probes.b);
    probes.window.Manager().SetFocus(probes.a);
    EXPECT_EQ(probes.Types(), (std::vector<std::wstring>{L"setfocus:a", L"killfocus:b", L"setfocus:a"}));
    probes.window.Manager().SetFocus1(nullptr);
    EXPECT_EQ(probes.window.Manager().GetFocus(), probes.a);
}

// Tab is handled by the static TranslateMessage, before any dispatch. The order is a then b and
// wraps at both ends; with nothing focused, Tab lands on a.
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
        if (c.focusBefore) probes.window.Manager().SetFocus(probes.window.Manager().FindControl(c.focusBefore));
        // Shift is read from the thread's keyboard state, so the test writes it there. It is
        // cleared afterwards so later cases and tests see Shift up.
        BYTE keys[256]{};
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = c.shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        MSG msg{probes.window.Window(), WM_KEYDOWN, VK_TAB, 0};
        EXPECT_TRUE(DuiLib::CPaintManagerUI::TranslateMessage(&msg));
        keys[VK_SHIFT] = 0;
        ::SetKeyboardState(keys);
        ASSERT_NE(probes.window.Manager().GetFocus(), nullptr);
        EXPECT_EQ(probes.window.Manager().GetFocus()->GetName(), c.focusAfter);
    }
}

// Alt+letter arrives as WM_SYSCHAR. The control whose shortcut attribute matches is focused first
// and then activated. An unmatched letter returns false, leaving the message for normal handling.
TEST(UIManager, AltShortcutFocusesAndActivates) {
    TwoProbes probes;
    probes.b->SetAttribute(L"shortcut", L"k");
    MSG msg{probes.window.Window(), WM_SYSCHAR, L'k', 0};
    EXPECT_TRUE(DuiLib::CPaintManagerUI::TranslateMessage(&msg));
    EXPECT_EQ(probes.Types(), (std::vector<std::wstring>{L"setfocus:b", L"click:b"}));
    MSG unknown{probes.window.Window(), WM_SYSCHAR, L'z', 0};
    EXPECT_FALSE(DuiLib::CPaintManagerUI::TranslateMessage(&unknown));
}

// With nothing focused the first key reaches neither probe. Once b is focused, the key and the
// character reach b alone.
TEST(UIManager, KeysGoToTheFocusedControl) {
    TwoProbes probes;
    probes.window.Send(WM_KEYDOWN, 'X');  // nobody focused: nobody receives it
    probes.window.Manager().SetFocus(probes.b);
    probes.window.Send(WM_KEYDOWN, 'X');
    probes.window.Send(WM_CHAR, L'x');
    EXPECT_TRUE(probes.a->events.empty());
    EXPECT_EQ(probes.b->events, (std::vector<int>{DuiLib::UIEVENT_SETFOCUS, DuiLib::UIEVENT_KEYDOWN, DuiLib::UIEVENT_CHAR}));
}

// A control removed (and so deleted) by the handler of its own click is deleted only
// after the message, and the window forgets it at once.
class RemoveOnClick : public DuiLib::INotifyUI {
public:
    // The sender is removed from within its own click notification. The pointer must stay valid
    // for the rest of this handler.
    void Notify(DuiLib::TNotifyUI& msg) override {
        if (msg.sType != L"click") return;
        auto* row = static_cast<DuiLib::CContainerUI*>(msg.pSender->GetParent());
        EXPECT_TRUE(row->Remove(msg.pSender));
        EXPECT_EQ(msg.pSender->GetName(), L"a");  // still alive here
    }
};

// After the release, the removed a is neither focused nor findable by name. After a paint lays the
// row out again, b occupies x 10.
TEST(UIManager, RemovingTheSenderInsideItsNotificationIsSafe) {
    TwoProbes probes;
    RemoveOnClick remover;
    probes.window.Manager().AddNotifier(&remover);
    probes.window.Manager().SetFocus(probes.a);
    probes.window.Down({10, 10});
    probes.window.Up({10, 10});
    EXPECT_EQ(probes.window.Manager().GetFocus(), nullptr);
    EXPECT_EQ(probes.window.Manager().FindControl(L"a"), nullptr);
    probes.window.Paint();
    EXPECT_EQ(probes.window.Manager().FindControl(POINT{10, 10})->GetName(), L"b");
    probes.window.Manager().RemoveNotifier(&remover);
}

// SelectItem returns true for the item already shown but notifies only on a change. An index past
// the end fails. The one notification carries the new index 2 in wParam, and the pages not
// selected are hidden.
TEST(UIManager, TabLayoutSelectItemNotifies) {
    ControlHost window(100, 100);
    auto* tabs = new DuiLib::CTabLayoutUI;
    tabs->SetName(L"tabs");
    for (const wchar_t* name : {L"p0", L"p1", L"p2"}) {
        auto* page = new CControlUI;
        page->SetName(name);
        tabs->Add(page);
    }
    window.Manager().AttachDialog(tabs);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_TRUE(tabs->SelectItem(2));
    EXPECT_TRUE(tabs->SelectItem(2));  // already shown: no notification
    EXPECT_FALSE(tabs->SelectItem(3));
    ASSERT_EQ(window.notes.size(), 1u);
    EXPECT_EQ(window.notes[0].type, L"tabselect");
    EXPECT_EQ(window.notes[0].wParam, 2u);
    EXPECT_EQ(window.notes[0].lParam, 0);
    EXPECT_FALSE(tabs->GetItemAt(0)->IsVisible());
    EXPECT_TRUE(tabs->GetItemAt(2)->IsVisible());
}

}  // namespace
