// Mouse input before the first paint, and the focus a left press moves: the paint
// manager through a real window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/layouts/UILayouts.h"

namespace {

using tests::ControlHost;

// Three controls side by side over a 300x100 window, each 100 wide (labels and edit
// boxes are 24 high: presses land at y 10).
struct Row3 {
    explicit Row3(DuiLib::CControlUI* a, DuiLib::CControlUI* b, DuiLib::CControlUI* c) : window(300, 100) {
        auto* row = new DuiLib::CHorizontalLayoutUI;
        row->SetName(L"row");
        for (DuiLib::CControlUI* control : {a, b, c}) row->Add(control);
        window.Manager().AttachDialog(row);
    }
    void Press(UINT message, int x) {
        window.SendAt(message, {x, 10}, MK_LBUTTON);
        window.Up({x, 10});
    }
    ControlHost window;
};

DuiLib::CControlUI* Named(DuiLib::CControlUI* control, const wchar_t* name, bool enabled = true) {
    control->SetName(name);
    control->SetEnabled(enabled);
    return control;
}

// Layout runs on paint; a press that comes first (or after the tree changed) must still
// find the control that will be drawn there.
TEST(UIManagerFocus, MouseInputLaysOutBeforeHitTesting) {
    auto* a = Named(new DuiLib::CButtonUI, L"a");
    Row3 row(a, Named(new DuiLib::CButtonUI, L"b"), Named(new DuiLib::CButtonUI, L"c"));
    struct Case {
        const char* note;
        bool hideA;  // hidden after a paint, with no paint since
        int x;
        const wchar_t* clicked;
    } cases[] = {
        {"never painted", false, 150, L"click:b"},
        {"tree changed since the paint", true, 50, L"click:b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        if (c.hideA) {
            row.window.Paint();
            a->SetVisible(false);
            ASSERT_TRUE(row.window.Manager().IsUpdateNeeded());
        }
        row.window.notes.clear();
        row.Press(WM_LBUTTONDOWN, c.x);
        EXPECT_EQ(row.window.TypesOf({L"click"}), std::vector<std::wstring>{c.clicked});
    }
}

// An edit box being edited loses the focus (and hears "killfocus") when the user presses
// on a control that takes no focus itself; a disabled control leaves the focus alone.
// (A double click arrives after a first press, which has moved the focus already.)
TEST(UIManagerFocus, LeftPressMovesTheFocusToTheControlUnderIt) {
    auto* edit = Named(new DuiLib::CEditUI, L"e");
    Row3 row(edit, Named(new DuiLib::CLabelUI, L"l"), Named(new DuiLib::CLabelUI, L"d", false));
    row.window.Paint();
    struct Case {
        const char* note;
        UINT message;
        int x;
        const wchar_t* focused;
        std::vector<std::wstring> notes;
    } cases[] = {
        {"press on a label", WM_LBUTTONDOWN, 150, L"l", {L"killfocus:e", L"setfocus:l"}},
        {"press on a disabled label", WM_LBUTTONDOWN, 250, L"e", {}},
        {"press on the edit box itself", WM_LBUTTONDOWN, 50, L"e", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        edit->SetFocus();
        row.window.notes.clear();
        row.Press(c.message, c.x);
        DuiLib::CControlUI* focus = row.window.Manager().GetFocus();
        EXPECT_EQ(focus != nullptr ? std::wstring(focus->GetName()) : L"", c.focused);
        EXPECT_EQ(row.window.TypesOf({L"killfocus", L"setfocus"}), c.notes);
    }
}

}  // namespace
