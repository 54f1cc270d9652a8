// The pop-up windows of controls (the edit box, the date picker, the combo's drop-down)
// when their control goes away while they are open: deleted from outside, or from a
// handler that runs inside a message of the pop-up itself. The window must go at once,
// give back what it borrowed, and nothing may reach the deleted control afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UICombo.h"
#include "toolkit/controls/UIDateTime.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

constexpr POINT kOwnerPoint{60, 15};
constexpr POINT kElsewhere{60, 75};

struct PopupCase {
    const char* note;
    std::function<CControlUI*()> make;          // the control, named "owner"
    std::function<HWND(ControlHost&, CControlUI*)> open;  // opens its pop-up, which it answers
    // Sends the pop-up a message whose handling notifies `trigger`; null when the case
    // deletes the control from outside.
    std::function<void(HWND)> fromInside;
    const wchar_t* trigger;
};

CControlUI* MakeCombo() {
    auto* combo = new CComboUI;
    for (const wchar_t* text : {L"one", L"two"}) {
        auto* row = new CListLabelElementUI;
        row->SetText(text);
        row->SetFixedHeight(20);
        combo->Add(row);
    }
    return combo;
}

HWND OpenByFocus(ControlHost& host, CControlUI* control) {
    host.Manager().SetFocus(control);
    return ::GetFocus();
}

HWND OpenCombo(ControlHost& host, CControlUI* control) {
    host.Click(kOwnerPoint);
    ControlHost::Pump();
    return static_cast<CComboUI*>(control)->GetDropWindow();
}

TEST(UIPopupWindow, TheControlGoesWhileItsPopupIsOpen) {
    const PopupCase cases[] = {
        {"edit box, deleted from outside", [] { return new CEditUI; }, OpenByFocus, nullptr, nullptr},
        {"edit box, deleted by the handler of its own Enter", [] { return new CEditUI; }, OpenByFocus,
         [](HWND popup) { ::SendMessageW(popup, WM_KEYDOWN, VK_RETURN, 1); }, L"return"},
        {"date picker, deleted from outside", [] { return new CDateTimeUI; }, OpenByFocus, nullptr, nullptr},
        {"drop-down, deleted from outside", MakeCombo, OpenCombo, nullptr, nullptr},
        {"drop-down, deleted by the handler of a row picked in it", MakeCombo, OpenCombo,
         [](HWND popup) {
             const LPARAM row = MAKELPARAM(20, 30);
             ::SendMessageW(popup, WM_MOUSEMOVE, 0, row);
             ::SendMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, row);
             ::SendMessageW(popup, WM_LBUTTONUP, 0, row);
         },
         L"itemselect"},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.note);
        ControlHost host;
        auto* root = new CVerticalLayoutUI;
        CControlUI* owner = Sized(c.make(), L"owner", 30);
        root->Add(owner);
        root->Add(Sized(new CControlUI, L"plain", 30));
        host.Attach(root);
        const HWND popup = c.open(host, owner);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup, host.Window());

        bool deleted = false;
        auto remove = [&] {
            root->Remove(owner);
            host.Move(kElsewhere);  // the removed control is deleted after this message
            deleted = true;
        };
        if (c.fromInside) {
            host.onNotify = [&](TNotifyUI& msg) {
                if (!deleted && msg.sType == c.trigger && msg.pSender == owner) remove();
            };
            c.fromInside(popup);
        } else {
            remove();
        }
        ASSERT_TRUE(deleted) << "the handler ran";
        EXPECT_FALSE(::IsWindow(popup)) << "the pop-up goes with its control, at once";
        host.notes.clear();
        ControlHost::Pump();
        host.Click(kOwnerPoint);  // "plain" has moved up into the place
        EXPECT_EQ(host.Types(true), (std::vector<std::wstring>{L"setfocus:plain"}))
            << "nothing more from the deleted control";
    }
}

}  // namespace
