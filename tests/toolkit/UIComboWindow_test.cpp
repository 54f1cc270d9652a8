// Combos in a live window: the keyboard changes the row, a press opens the drop-down window
// ("dropdown"), the rows are picked in it with the mouse or the keys, and the window closes
// on a pick, Escape or lost activation and gives the rows back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UICombo.h"
#include "toolkit/controls/UIComboBox.h"

using namespace DuiLib;
using tests::ControlHost;

namespace {

// The centre of the combo, which is 120 by 24 and placed first in the vertical layout.
constexpr POINT kCombo{60, 12};
// Matches the height of each ListLabelElement. ClickRow and the window-height check both depend on
// it.
constexpr int kRowHeight = 20;

// "type:wParam" of the combo's own notifications, in order.
std::vector<std::wstring> ComboNotes(const ControlHost& host) {
    // Notes from other senders, and of types other than "itemselect" and "dropdown", are skipped.
    std::vector<std::wstring> out;
    for (const tests::RecordedNotify& note : host.notes) {
        if (note.sender != L"combo") continue;
        if (note.type == L"itemselect") out.push_back(L"itemselect:" + std::to_wstring(note.wParam));
        if (note.type == L"dropdown") out.push_back(L"dropdown");
    }
    return out;
}

LRESULT SendTo(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(hwnd, message, wParam, lParam);
}

// The colour the screen shows at a screen point (what the X server shows under Wine).
COLORREF ScreenPixel(int x, int y) {
    HDC screen = ::GetDC(nullptr);
    const COLORREF colour = ::GetPixel(screen, x, y);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

// Points are in the popup's client coordinates; row 2 is at y = 2 * 20 + 10 = 50. The pointer
// moves there first, then presses and releases, as a real mouse would.
void ClickRow(HWND popup, int row) {
    const LPARAM at = MAKELPARAM(30, row * kRowHeight + kRowHeight / 2);
    SendTo(popup, WM_MOUSEMOVE, 0, at);
    SendTo(popup, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendTo(popup, WM_LBUTTONUP, 0, at);
}

// Each test gets a fresh host with a four-row combo. The dropbox attribute list gives the
// drop-down a white background, which the pixel check relies on.
class UIComboWindow : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogBuilder builder;
        CControlUI* root = builder.Create(
            L"<Window><VerticalLayout><ComboBox name=\"combo\" height=\"24\" width=\"120\" dropboxsize=\"0,300\" "
            L"itemtextcolor=\"#FF102030\" dropbox=\"bkcolor=&quot;#FFFFFFFF&quot;\">"
            L"<ListLabelElement text=\"one\" height=\"20\"/><ListLabelElement name=\"rowTwo\" text=\"two\" height=\"20\"/>"
            L"<ListLabelElement text=\"three\" height=\"20\"/><ListLabelElement text=\"four\" height=\"20\"/>"
            L"</ComboBox><Control/></VerticalLayout></Window>",
            nullptr, nullptr, &host.Manager());
        ASSERT_NE(root, nullptr);
        host.Attach(root);
        combo = static_cast<CComboUI*>(host.Manager().FindControl(L"combo"));
        ASSERT_NE(combo, nullptr);
    }

    // Opens the drop-down window with a press on the combo.
    HWND Open() {
        host.Click(kCombo);
        // Pending messages are pumped so the drop-down exists before its handle is read.
        ControlHost::Pump();
        return combo->GetDropWindow();
    }

    // While the list is dropped, the rows belong to the popup's manager. After it closes, each row
    // must be under the host's manager again, with the combo as its parent.
    void ExpectRowsBackHome() {
        EXPECT_FALSE(combo->IsDropped());
        for (int i = 0; i < combo->GetCount(); ++i) {
            EXPECT_EQ(combo->GetItemAt(i)->GetManager(), &host.Manager()) << "row " << i;
            EXPECT_EQ(combo->GetItemAt(i)->GetParent(), combo) << "row " << i;
        }
    }

    ControlHost host;
    CComboUI* combo = nullptr;
};

}  // namespace

// Scripts and windows find a combo's rows by name; the mouse over the combo finds the combo.
TEST_F(UIComboWindow, RowsAreFoundByNameButNeverByTheMouse) {
    auto* parent = static_cast<CContainerUI*>(combo->GetParent());
    EXPECT_EQ(parent->FindSubControl(L"rowTwo"), combo->GetItemAt(1));
    EXPECT_EQ(host.Manager().FindControl(L"rowTwo"), combo->GetItemAt(1));
    // Hit testing at the combo's point returns the combo itself, never one of its rows.
    EXPECT_EQ(host.Manager().FindControl(kCombo), combo);
}

TEST_F(UIComboWindow, KeysMoveTheRowInsideTheRows) {
    // Focus is given once. The rows below run in order, each starting from the previous selection.
    host.Manager().SetFocus(combo);
    const struct {
        UINT key;
        std::vector<std::wstring> notes;
        int sel;
        const wchar_t* text;
    } rows[] = {
        {VK_DOWN, {L"itemselect:0"}, 0, L"one"},
        {VK_DOWN, {L"itemselect:1"}, 1, L"two"},
        {VK_UP, {L"itemselect:0"}, 0, L"one"},
        {VK_UP, {}, 0, L"one"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sel);
        host.notes.clear();
        host.Key(row.key);
        EXPECT_EQ(ComboNotes(host), row.notes);
        EXPECT_EQ(combo->GetCurSel(), row.sel);
        EXPECT_EQ(combo->GetText(), row.text);
    }
    EXPECT_FALSE(combo->IsDropped()) << "keys alone do not open it";
}

TEST_F(UIComboWindow, TheDropDownWindowPicksAndCloses) {
    HWND popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ComboNotes(host), std::vector<std::wstring>{L"dropdown"});
    EXPECT_NE(combo->GetItemAt(0)->GetManager(), &host.Manager()) << "the rows live in the drop-down window";
    RECT rc{};
    ::GetWindowRect(popup, &rc);
    EXPECT_EQ(rc.right - rc.left, 120) << "as wide as the combo";
    // Four rows of 20 make 80, plus 2 for a border. That is well below the 300 that dropboxsize
    // allows.
    EXPECT_LE(rc.bottom - rc.top, 4 * kRowHeight + 2) << "no higher than the rows";

    ControlHost::Pump();
    EXPECT_EQ(ScreenPixel((rc.left + rc.right) / 2, rc.bottom - 3), RGB(255, 255, 255))
        << "the screen shows the drop-down's own white, not a black box";

    host.notes.clear();
    // An lParam of 1 is a repeat count of one, so each message moves one row: 0, then 1.
    SendTo(popup, WM_KEYDOWN, VK_DOWN, 1);
    SendTo(popup, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(ComboNotes(host), (std::vector<std::wstring>{L"itemselect:0", L"itemselect:1"}));
    ControlHost::Pump();
    EXPECT_TRUE(combo->IsDropped()) << "keys move the row and keep the window open";

    host.notes.clear();
    // Row 2, "three", is picked with the mouse after the keys left row 1 selected.
    ClickRow(popup, 2);
    EXPECT_EQ(ComboNotes(host), std::vector<std::wstring>{L"itemselect:2"});
    ControlHost::Pump();
    EXPECT_FALSE(::IsWindow(popup)) << "a pick closes the window";
    ExpectRowsBackHome();
    EXPECT_EQ(combo->GetText(), L"three");

    const struct {
        UINT message;
        WPARAM wParam;
        const char* note;
    } closers[] = {
        {WM_KEYDOWN, VK_ESCAPE, "Escape"},
        {WM_ACTIVATE, WA_INACTIVE, "lost activation"},
    };
    // Both closers run after the pick, so the selection must stay at row 2 and no note may go out.
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.note);
        popup = Open();
        ASSERT_NE(popup, nullptr);
        host.notes.clear();
        SendTo(popup, closer.message, closer.wParam, 0);
        ControlHost::Pump();
        EXPECT_FALSE(::IsWindow(popup));
        ExpectRowsBackHome();
        EXPECT_EQ(combo->GetCurSel(), 2) << "closing picks nothing";
        EXPECT_TRUE(ComboNotes(host).empty());
    }
    // The drop-down is left open on purpose, so the fixture's teardown destroys the host while the
    // window is still up.
    EXPECT_NE(Open(), nullptr) << "the host goes away with the window open: the rows go back first";
}
