// Buttons, options, check boxes, texts and labels in a live window: what a mouse or a key
// does to them and which notifications go out, in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIText.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// Rows 30 pixels high from the top: row i is centred at y = 15 + 30 * i.
POINT Row(int index) { return POINT{100, 15 + 30 * index}; }
// Lies below the children these tests stack (at most three 30-pixel rows or one 60-pixel text), so
// a release here lands over none of them.
constexpr POINT kOutside{100, 190};

}  // namespace

// Each row gets a new host, so focus, capture and button state start fresh every time.
TEST(UIButtonEvents, PressAndReleaseOverTheButtonClick) {
    enum Action { kClick, kDoubleClick, kDragOut, kSpace, kReturn, kOtherKey };
    const struct {
        Action action;
        bool enabled;
        Types expected;
        const char* note;
    } rows[] = {
        {kClick, true, {L"click:btn"}, "press and release over it"},
        {kDoubleClick, true, {L"click:btn", L"click:btn"}, "a double click is a second press, never dbclick"},
        {kDragOut, true, {}, "released outside: no click"},
        {kClick, false, {}, "disabled"},
        {kSpace, true, {L"click:btn"}, "Space while focused"},
        {kReturn, true, {L"click:btn"}, "Enter while focused"},
        {kOtherKey, true, {}, "another key"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        ControlHost host;
        auto* root = new CVerticalLayoutUI;
        auto* button = new CButtonUI;
        root->Add(Sized(button, L"btn", 30));
        // The button is disabled before it is attached. A disabled button must send no
        // notification for any action.
        button->SetEnabled(row.enabled);
        host.Attach(root);
        switch (row.action) {
        case kClick: host.Click(Row(0)); break;
        case kDoubleClick: host.DoubleClick(Row(0)); break;
        // The press starts over the button, but both the move and the release happen outside it,
        // so no click may be reported.
        case kDragOut:
            host.Down(Row(0));
            host.Move(kOutside);
            host.Up(kOutside);
            break;
        case kSpace:
        case kReturn:
        case kOtherKey:
            host.Manager().SetFocus(button);
            // Anything recorded while focus was given is cleared, so only what the key itself
            // produces is compared.
            host.notes.clear();
            // 'A' stands for any key other than Space and Enter, which must not click.
            host.Key(row.action == kSpace ? VK_SPACE : row.action == kReturn ? VK_RETURN : 'A');
            break;
        }
        EXPECT_EQ(host.Types(), row.expected);
        // This is checked for every row, including the drag out and the disabled case. No pushed
        // or captured bit may stay set afterwards.
        EXPECT_EQ(button->GetButtonState() & (UISTATE_PUSHED | UISTATE_CAPTURED), 0u) << "nothing stays pressed";
    }
}

// The label reports a double click itself and then through its parent "root". The button turns the
// same message into a single click.
TEST(UIButtonEvents, LabelsPassDoubleClicksUpTheTree) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    root->SetName(L"root");
    root->Add(Sized(new CLabelUI, L"lbl", 30));
    root->Add(Sized(new CButtonUI, L"btn", 30));
    host.Attach(root);
    // A raw WM_LBUTTONDBLCLK is sent, not host.DoubleClick. Only the double-click message and its
    // release reach the control, with no first press before it.
    host.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Row(0).x, Row(0).y));
    host.Up(Row(0));
    EXPECT_EQ(host.Types(), (Types{L"dbclick:lbl", L"dbclick:root"}));
    host.notes.clear();
    host.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(Row(1).x, Row(1).y));
    host.Up(Row(1));
    EXPECT_EQ(host.Types(), (Types{L"click:btn"}));
}

// An option that asks for double clicks reports them as a label does and is not pressed
// a second time; the same option without the attribute keeps the button's way.
TEST(UIButtonEvents, DbClickNotifyMakesAnOptionReportDoubleClicks) {
    // The same double click runs with and without "dbclicknotify", so the two expected sequences
    // differ only by that attribute.
    for (const bool notify : {true, false}) {
        SCOPED_TRACE(notify ? "dbclicknotify" : "default");
        ControlHost host;
        auto* root = new CVerticalLayoutUI;
        root->SetName(L"root");
        auto* option = new COptionUI;
        root->Add(Sized(option, L"opt", 30));
        option->SetGroup(L"g");
        if (notify) option->SetAttribute(L"dbclicknotify", L"true");
        host.Attach(root);
        host.DoubleClick(Row(0));
        // In both cases the first press selects the option. With the attribute, the second press
        // becomes "dbclick" from the option and from root. Without it, the second press is another
        // "click" with no "selectchanged", because the option is already selected.
        const Types expected = notify ? Types{L"click:opt", L"selectchanged:opt", L"dbclick:opt", L"dbclick:root"}
                                      : Types{L"click:opt", L"selectchanged:opt", L"click:opt"};
        EXPECT_EQ(host.Types(), expected);
        EXPECT_TRUE(option->IsSelected());
        EXPECT_EQ(option->GetButtonState() & (UISTATE_PUSHED | UISTATE_CAPTURED), 0u);
    }
}

// All steps share one host, so each step starts from the selection the previous step left.
TEST(UIButtonEvents, OptionsSelectOnePerGroupAndCheckBoxesToggle) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* first = new COptionUI;
    auto* second = new COptionUI;
    auto* check = new CCheckBoxUI;
    root->Add(Sized(first, L"o1", 30));
    root->Add(Sized(second, L"o2", 30));
    root->Add(Sized(check, L"chk", 30));
    first->SetGroup(L"g");
    second->SetGroup(L"g");
    host.Attach(root);
    // o1 is selected in code before any click. Step one then shows o2 taking the group with no
    // note from o1.
    first->Selected(true);

    const struct {
        int row;
        Types expected;
        bool firstSelected;
        bool secondSelected;
        bool checked;
        const char* note;
    } steps[] = {
        {1, {L"click:o2", L"selectchanged:o2"}, false, true, false, "the other option of the group goes off silently"},
        {1, {L"click:o2"}, false, true, false, "a selected grouped option stays selected"},
        {0, {L"click:o1", L"selectchanged:o1"}, true, false, false, "back to the first"},
        {2, {L"click:chk", L"selectchanged:chk"}, true, false, true, "an ungrouped check box turns on"},
        {2, {L"click:chk", L"selectchanged:chk"}, true, false, false, "and off, reporting each change"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.note);
        host.notes.clear();
        host.Click(Row(step.row));
        EXPECT_EQ(host.Types(), step.expected);
        EXPECT_EQ(first->IsSelected(), step.firstSelected);
        EXPECT_EQ(second->IsSelected(), step.secondSelected);
        EXPECT_EQ(check->GetCheck(), step.checked);
    }
}

TEST(UIButtonEvents, GroupsForgetOptionsThatLeave) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* kept = new COptionUI;
    auto* removed = new COptionUI;
    root->Add(Sized(kept, L"kept", 30));
    root->Add(Sized(removed, L"removed", 30));
    kept->SetGroup(L"g");
    removed->SetGroup(L"g");
    host.Attach(root);
    ASSERT_NE(host.Manager().GetOptionGroup(L"g"), nullptr);
    EXPECT_EQ(host.Manager().GetOptionGroup(L"g")->size(), 2u);

    removed->SetGroup(L"other");
    EXPECT_EQ(host.Manager().GetOptionGroup(L"g")->size(), 1u) << "a new group name leaves the old group";
    // The option goes back into "g" before it is removed. That way the removal, not the rename,
    // has to take it out of the group.
    removed->SetGroup(L"g");
    root->Remove(removed);
    host.Move(Row(0));  // after this message the removed option is gone for good
    const auto* group = host.Manager().GetOptionGroup(L"g");
    // The group may be dropped or may keep only "kept". Either way, it must no longer hold the
    // removed option.
    EXPECT_TRUE(group == nullptr || (group->size() == 1 && group->front() == kept));
    host.Click(Row(0));  // selecting walks the group: must not touch the deleted option
    EXPECT_TRUE(kept->IsSelected());

    // A control never attached to a manager has no manager to register with, so the group still
    // counts one.
    COptionUI detached;
    detached.SetGroup(L"g");
    EXPECT_EQ(host.Manager().GetOptionGroup(L"g")->size(), 1u) << "no manager, no registration";
}

TEST(UIButtonEvents, TextReportsTheLinkReleasedOver) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* text = new CTextUI;
    root->Add(Sized(text, L"txt", 60));
    text->SetShowHtml(true);
    text->SetText(L"{a one}first{/a} middle {a two}second{/a}");
    host.Attach(root);
    // The link rectangles are filled in while the text is painted. Without at least two, the loop
    // below would test nothing.
    ASSERT_GE(text->GetLinks().size(), 2u) << "links are placed by painting";
    for (const THtmlLink& link : text->GetLinks()) {
        SCOPED_TRACE(link.index);
        host.notes.clear();
        // Clicks the centre of each link's rectangle. The "link" note's wParam must be that link's
        // index.
        const POINT centre{(link.rect.left + link.rect.right) / 2, (link.rect.top + link.rect.bottom) / 2};
        host.Click(centre);
        ASSERT_EQ(host.Types(), (Types{L"link:txt"}));
        EXPECT_EQ(host.notes.back().wParam, static_cast<WPARAM>(link.index));
    }
    host.notes.clear();
    host.Click(POINT{290, 50});  // no link there
    EXPECT_TRUE(host.Types().empty());
}
