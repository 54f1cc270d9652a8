// A list built from a layout in one live window: selection by mouse and keyboard, and the
// notifications its rows and the list send, step by step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIList.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIListHeader.h"

using namespace DuiLib;
using tests::ControlHost;

namespace {

using Notes = std::vector<std::wstring>;

// A 20 pixel header with two columns and four 30 pixel rows. r2 is a text element, and r3 carries
// selected="false", which the first test expects to select it anyway.
constexpr const wchar_t* kLayout =
    L"<Window><List name=\"list\">"
    L"<ListHeader height=\"20\"><ListHeaderItem name=\"h0\" width=\"100\"/><ListHeaderItem name=\"h1\"/></ListHeader>"
    L"<ListLabelElement name=\"r0\" height=\"30\" text=\"zero\"/>"
    L"<ListLabelElement name=\"r1\" height=\"30\" text=\"one\"/>"
    L"<ListTextElement name=\"r2\" height=\"30\" text=\"two\"/>"
    L"<ListLabelElement name=\"r3\" height=\"30\" text=\"three\" selected=\"false\"/>"
    L"</List></Window>";

// Row i lies below the 20-pixel header, 30 pixels high.
POINT RowPoint(int index) { return POINT{50, 20 + 15 + 30 * index}; }

// "type:sender" with the list's indexes for "itemselect" and "link".
Notes Described(const ControlHost& host) {
    Notes notes;
    for (const tests::RecordedNotify& note : host.notes) {
        if (note.type == L"setfocus" || note.type == L"killfocus") continue;
        std::wstring text = note.type + L":" + note.sender;
        // For "itemselect" the wParam is appended as the selected index, as in
        // "itemselect:list:2".
        if (note.type == L"itemselect") text += L":" + std::to_wstring(note.wParam);
        notes.push_back(text);
    }
    return notes;
}

// Builds the layout on the host's own manager. It returns nullptr, and attaches nothing, when
// building fails or the root has no "List" interface.
CListUI* BuildList(ControlHost& host) {
    CDialogBuilder builder;
    CControlUI* root = builder.Create(kLayout, nullptr, nullptr, &host.Manager());
    auto* list = root ? static_cast<CListUI*>(root->GetInterface(L"List")) : nullptr;
    if (list) host.Attach(list);
    return list;
}

}  // namespace

TEST(UIListSelection, BuiltFromALayoutTheHeaderAndRowsGoToTheirPlaces) {
    ControlHost host;
    CListUI* list = BuildList(host);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetHeader()->GetCount(), 2) << "header items stay in the header";
    ASSERT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->GetCurSel(), 3) << "\"selected\" with any value selects the row";
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* item = static_cast<IListItemUI*>(list->GetItemAt(i)->GetInterface(L"ListItem"));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetIndex(), i);
        EXPECT_EQ(item->IsSelected(), i == 3);
    }
    // The rows' y positions begin at the header's height of 20.
    EXPECT_EQ(list->GetItemAt(0)->GetPos().top, 20) << "rows start under the header";
    EXPECT_STREQ(list->GetItemAt(2)->GetClass(), L"ListTextElementUI");

    host.notes.clear();
    // Passing -1 clears the selection, and the test expects no notification.
    list->SelectItem(-1);
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_TRUE(host.notes.empty()) << "clearing the selection sends nothing";
}

// All steps share one list and run in order, so each step's state builds on the previous one. For
// example, with row 1 disabled, Down from row 0 goes to row 2. The last step disables the current
// row and then clicks row 2, which must clear the disabled row's mark.
TEST(UIListSelection, MouseAndKeysSelectAndActivateRows) {
    enum Action { kClick, kRightClick, kDoubleClick, kKey, kDisable };
    const struct {
        Action action;
        int value;  // the row, or the key
        Notes expected;
        int curSel;
        const char* note;
    } steps[] = {
        {kClick, 1, {L"itemclick:r1", L"itemselect:list:1"}, 1, "a click reports, then selects"},
        {kClick, 1, {L"itemclick:r1"}, 1, "clicking the current row selects nothing new"},
        {kKey, VK_DOWN, {L"itemselect:list:2"}, 2, "Down"},
        {kKey, VK_END, {L"itemselect:list:3"}, 3, "End"},
        {kKey, VK_DOWN, {}, 3, "Down on the last row"},
        {kKey, VK_HOME, {L"itemselect:list:0"}, 0, "Home"},
        {kKey, VK_UP, {}, 0, "Up on the first row"},
        {kKey, VK_RETURN, {L"itemactivate:r0"}, 0, "Enter activates the focused row"},
        {kRightClick, 2, {L"itemclick:r2", L"itemselect:list:2"}, 2, "the right button selects too"},
        {kDoubleClick, 3, {L"itemclick:r3", L"itemselect:list:3", L"itemactivate:r3"}, 3, "double click activates"},
        {kDisable, 1, {}, 3, "row 1 disabled"},
        {kClick, 1, {}, 3, "a disabled row ignores the mouse"},
        {kClick, 0, {L"itemclick:r0", L"itemselect:list:0"}, 0, "back to the first row"},
        {kKey, VK_DOWN, {L"itemselect:list:2"}, 2, "Down skips the disabled row"},
        {kKey, VK_UP, {L"itemselect:list:0"}, 0, "and so does Up"},
        {kDisable, 0, {}, 0, "the current row disabled"},
        {kClick, 2, {L"itemclick:r2", L"itemselect:list:2"}, 2, "another row: the disabled one loses its mark"},
    };
    ControlHost host;
    CListUI* list = BuildList(host);
    ASSERT_NE(list, nullptr);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.note);
        host.notes.clear();
        switch (step.action) {
        case kClick: host.Click(RowPoint(step.value)); break;
        // The right button is sent as a raw down and up pair at the row's centre.
        case kRightClick:
            host.Send(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(RowPoint(step.value).x, RowPoint(step.value).y));
            host.Send(WM_RBUTTONUP, 0, MAKELPARAM(RowPoint(step.value).x, RowPoint(step.value).y));
            break;
        case kDoubleClick: host.DoubleClick(RowPoint(step.value)); break;
        case kKey: host.Key(static_cast<UINT>(step.value)); break;
        // Disabling a row sends nothing and keeps the current selection.
        case kDisable: list->GetItemAt(step.value)->SetEnabled(false); break;
        }
        EXPECT_EQ(Described(host), step.expected);
        EXPECT_EQ(list->GetCurSel(), step.curSel);
        // After every step, exactly the current row, and no other, reports itself selected.
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* item = static_cast<IListItemUI*>(list->GetItemAt(i)->GetInterface(L"ListItem"));
            EXPECT_EQ(item->IsSelected(), i == step.curSel) << "row " << i;
        }
    }
}
