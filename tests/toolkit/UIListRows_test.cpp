// List rows changing under their own notifications, and cells aligned to header columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIList.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIListHeader.h"

using namespace DuiLib;
using tests::ControlHost;

namespace {

using Names = std::vector<std::wstring>;

// A named list label row, 30 pixels high. It is returned unowned for the caller to add to a list.
CControlUI* Row(const std::wstring& name) {
    auto* row = new CListLabelElementUI;
    row->SetName(name.c_str());
    row->SetFixedHeight(30);
    return row;
}

// A list of rows r0..r3, 30 pixels high, without header items (so the header is empty).
CListUI* RowList() {
    auto* list = new CListUI;
    list->SetName(L"list");
    for (int i = 0; i < 4; ++i) list->Add(Row(L"r" + std::to_wstring(i)));
    return list;
}

// The centre of row index at x 50. With the header empty, row 2 spans 60..90 and its point is at y
// 75.
POINT RowPoint(int index) { return POINT{50, 15 + 30 * index}; }

// Row names in list order, for comparing whole lists at once.
Names RowNames(CListUI& list) {
    Names names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetItemAt(i)->GetName());
    return names;
}

}  // namespace

// The main window rebuilds the very list whose row reported the click: the row must not
// be used after it left the list, and no other row may take its selection.
TEST(UIListRows, HandlersMayRemoveTheRowTheyWereCalledFrom) {
    // kRebuild replaces all rows with n0..n2, kRemoveSender removes the row that sent the
    // notification, and kRemoveFirst removes row 0.
    enum Change { kRebuild, kRemoveSender, kRemoveFirst };
    const struct {
        const wchar_t* during;  // the notification whose handler changes the list
        Change change;
        int clicked;
        Names rows;
        int curSel;
        const char* note;
    } rows[] = {
        {L"itemclick", kRebuild, 2, {L"n0", L"n1", L"n2"}, -1, "rebuilt: nothing selected"},
        {L"itemclick", kRemoveSender, 1, {L"r0", L"r2", L"r3"}, 0, "the clicked row removed; r0 stays current"},
        {L"itemclick", kRemoveFirst, 2, {L"r1", L"r2", L"r3"}, 1, "an earlier row removed: r2 selected at 1"},
        {L"itemselect", kRebuild, 3, {L"n0", L"n1", L"n2"}, -1, "rebuilt while selecting"},
        {L"itemactivate", kRebuild, 1, {L"n0", L"n1", L"n2"}, -1, "rebuilt on a double click"},
    };
    // One host and list serve every row of the table; each iteration refills r0..r3 and selects
    // r0, so every case starts from the same state.
    ControlHost host;
    CListUI* list = RowList();
    host.Attach(list);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        list->RemoveAll();
        for (int i = 0; i < 4; ++i) list->Add(Row(L"r" + std::to_wstring(i)));
        list->SelectItem(0);
        host.Paint();
        bool changed = false;
        // The handler acts once, on the first notification of the chosen type. Later notifications
        // from the same click then see the changed list without changing it again.
        host.onNotify = [&](TNotifyUI& msg) {
            if (changed || msg.sType != row.during) return;
            changed = true;
            switch (row.change) {
            case kRebuild:
                list->RemoveAll();
                for (int i = 0; i < 3; ++i) list->Add(Row(L"n" + std::to_wstring(i)));
                break;
            case kRemoveSender: list->Remove(msg.pSender); break;
            case kRemoveFirst: list->RemoveAt(0); break;
            }
        };
        // Only a double click sends "itemactivate", so those rows use DoubleClick.
        if (std::wstring(row.during) == L"itemactivate") {
            host.DoubleClick(RowPoint(row.clicked));
        } else {
            host.Click(RowPoint(row.clicked));
        }
        // The handler is cleared before the checks, so the follow-up click cannot change the list.
        host.onNotify = nullptr;
        host.Paint();
        EXPECT_EQ(RowNames(*list), row.rows);
        EXPECT_EQ(list->GetCurSel(), row.curSel);
        // The indexes must match the positions again after the change. For example, when row 0 is
        // removed after r2 was clicked, r2 must report index 1 and be the only selected row.
        for (int i = 0; i < list->GetCount(); ++i) {
            auto* item = static_cast<IListItemUI*>(list->GetItemAt(i)->GetInterface(L"ListItem"));
            EXPECT_EQ(item->GetIndex(), i) << "rows renumbered";
            EXPECT_EQ(item->IsSelected(), i == row.curSel) << "row " << i;
        }
        // With the notes cleared, a click on row 0 must still select it.
        host.notes.clear();
        host.Click(RowPoint(0));  // the list still works
        EXPECT_EQ(list->GetCurSel(), 0);
    }
}

// The middle header column, with width 0, takes what the other two leave of 300: 300 - 80 - 60 =
// 160, so it spans 80..240. Every cell keeps the row's 20..50, under a 20 pixel header.
TEST(UIListRows, CellsTakeTheExtentsOfTheHeaderColumns) {
    // Header columns: 80 fixed, the rest, 60 fixed, in a list 300 wide.
    const struct {
        int cells;
        bool tied;
        bool inList;
        std::vector<std::pair<int, int>> expected;  // left, right of each cell
        const char* note;
    } rows[] = {
        {3, true, true, {{0, 80}, {80, 240}, {240, 300}}, "one cell per column"},
        {2, true, true, {{0, 80}, {80, 240}}, "fewer cells than columns"},
        {4, true, true, {{0, 80}, {80, 240}, {240, 300}, {0, 300}}, "a cell beyond the columns stays"},
        {3, false, true, {{0, 300}, {0, 300}, {0, 300}}, "no header: placed as any container does"},
        {3, true, false, {{0, 300}, {0, 300}, {0, 300}}, "a header but outside a list: the same"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CListUI list;
        list.GetHeader()->SetFixedHeight(20);
        for (int width : {80, 0, 60}) {
            auto* column = new CListHeaderItemUI;
            column->SetFixedWidth(width);
            list.Add(column);
        }
        auto* element = new CListContainerElementUI;
        element->SetFixedHeight(30);
        for (int i = 0; i < row.cells; ++i) element->Add(new CLabelUI);
        if (row.tied) element->SetHeader(list.GetHeader());
        // An element kept out of the list is owned here and deleted at the end of the iteration.
        std::unique_ptr<CListContainerElementUI> outside;
        // This first SetPos places the header columns, which the outside element's cells would
        // read. The second, after Add, places the added row.
        list.SetPos(RECT{0, 0, 300, 200});
        if (row.inList) {
            list.Add(element);
            list.SetPos(RECT{0, 0, 300, 200});
        } else {
            outside.reset(element);
            // The outside element gets the same rectangle the row has inside the list.
            element->SetPos(RECT{0, 20, 300, 50});
        }
        // The expected extents are indexed by cell, so a wrong count stops the case before any
        // out-of-range read.
        ASSERT_EQ(element->GetCount(), static_cast<int>(row.expected.size()));
        for (int i = 0; i < element->GetCount(); ++i) {
            const RECT rc = element->GetItemAt(i)->GetPos();
            EXPECT_EQ(rc.left, row.expected[i].first) << "cell " << i;
            EXPECT_EQ(rc.right, row.expected[i].second) << "cell " << i;
            EXPECT_EQ(rc.top, 20) << "cell " << i << " keeps the row's vertical extent";
            EXPECT_EQ(rc.bottom, 50) << "cell " << i;
        }
    }
}

// Events go straight to the first column's Event, not through a window. Pressing at 78 lands in
// the 4 pixel band at the column's right edge. Moving to 98 adds 20 to its width of 80, giving
// 100; a move to -200 stops at 1.
TEST(UIListRows, DraggingAColumnBandMovesTheCellsWithIt) {
    CListUI list;
    list.GetHeader()->SetFixedHeight(20);
    auto* first = new CListHeaderItemUI;
    first->SetFixedWidth(80);
    first->SetAttribute(L"dragable", L"true");
    first->SetAttribute(L"sepwidth", L"4");
    list.Add(first);
    list.Add(new CListHeaderItemUI);
    auto* element = new CListContainerElementUI;
    element->SetFixedHeight(30);
    element->Add(new CLabelUI);
    element->Add(new CLabelUI);
    element->SetHeader(list.GetHeader());
    list.Add(element);
    list.SetPos(RECT{0, 0, 300, 200});

    const struct {
        int type;
        int x;
        int width;
        const char* note;
    } steps[] = {
        {UIEVENT_BUTTONDOWN, 78, 80, "pressed on the band"},
        {UIEVENT_MOUSEMOVE, 98, 100, "dragged 20 to the right"},
        {UIEVENT_MOUSEMOVE, -200, 1, "never narrower than one pixel (0 would mean no fixed width)"},
        {UIEVENT_MOUSEMOVE, 48, 50, "back out"},
        {UIEVENT_BUTTONUP, 48, 50, "released"},
        {UIEVENT_MOUSEMOVE, 148, 50, "moving after the release changes nothing"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.note);
        TEventUI event;
        event.Type = step.type;
        event.pSender = first;
        event.ptMouse = POINT{step.x, 10};
        first->Event(event);
        // The list is laid out again after each event so that the cells pick up the column's new
        // width.
        list.SetPos(RECT{0, 0, 300, 200});
        EXPECT_EQ(first->GetFixedWidth(), step.width);
        EXPECT_EQ(element->GetItemAt(0)->GetPos().right, step.width) << "cells follow the column";
        EXPECT_EQ(element->GetItemAt(1)->GetPos().left, step.width);
    }
}

// The list has rows at 20..50 (t0) and 50..80 (c1) under a 20 pixel header. The click at y 65
// therefore lands in c1, and the row, not its label cell, reports it.
TEST(UIListRows, HeaderClicksLinksAndCellClicksReportFromALiveWindow) {
    ControlHost host;
    auto* list = new CListUI;
    list->SetName(L"list");
    list->SetAttribute(L"itemshowhtml", L"true");
    list->GetHeader()->SetFixedHeight(20);
    auto* column = new CListHeaderItemUI;
    column->SetName(L"h0");
    column->SetFixedWidth(150);
    column->SetAttribute(L"dragable", L"true");
    list->Add(column);
    auto* second = new CListHeaderItemUI;
    second->SetName(L"h1");
    list->Add(second);
    auto* text = new CListTextElementUI;
    text->SetName(L"t0");
    text->SetFixedHeight(30);
    text->SetText(0, L"plain");
    text->SetText(1, L"<a>go</a> <a>on</a>");
    list->Add(text);
    auto* cells = new CListContainerElementUI;
    cells->SetName(L"c1");
    cells->SetFixedHeight(30);
    auto* cell = new CLabelUI;
    cell->SetName(L"cell");
    cells->Add(cell);
    cells->SetHeader(list->GetHeader());
    list->Add(cells);
    host.Attach(list);
    host.Paint();
    ASSERT_EQ(text->GetLinks().size(), 2u);
    // The link rectangles are read after Paint.
    const RECT second_link = text->GetLinks()[1].rect;
    EXPECT_GE(second_link.left, 150) << "the second column's text is drawn inside the second column";

    // The click goes to the centre of the second link. That link is reported as "link" with wParam
    // 1, after the row's own click and selection notes.
    const POINT link{(second_link.left + second_link.right) / 2, (second_link.top + second_link.bottom) / 2};
    host.Click(link);
    host.Click(POINT{40, 10});   // a header column, away from its band
    host.Click(POINT{148, 10});  // on the band: a drag, not a click
    host.Click(POINT{40, 65});   // a cell of the second row: the row reports
    EXPECT_EQ(cell->GetPos().right, 150) << "the cell follows the first column";
    const std::vector<std::wstring> expected{L"itemclick:t0", L"itemselect:list", L"link:t0", L"headerclick:h0",
                                             L"itemclick:c1", L"itemselect:list"};
    std::vector<std::wstring> got;
    // Focus changes are left out, so that only the clicks' own notes are compared.
    for (const tests::RecordedNotify& note : host.notes) {
        if (note.type == L"setfocus" || note.type == L"killfocus") continue;
        got.push_back(note.type + L":" + note.sender);
        if (note.type == L"link") {
            EXPECT_EQ(note.wParam, 1u) << "links numbered across the row";
        }
    }
    EXPECT_EQ(got, expected);
}

// Ten rows of 30 make 300 pixels of content in a 100 pixel view. After each selection the list is
// laid out again, so the selected row's position reflects the scroll and must lie inside 0..100.
TEST(UIListRows, SelectingScrollsTheRowIntoView) {
    CListUI list;
    list.SetAttribute(L"vscrollbar", L"true");
    for (int i = 0; i < 10; ++i) list.Add(Row(L"r" + std::to_wstring(i)));
    const RECT area{0, 0, 200, 100};
    list.SetPos(area);
    const struct {
        int select;
        const char* note;
    } rows[] = {
        {9, "the last row, below the view"},
        {5, "a row already in view after the first scroll"},
        {0, "the first row, above the view"},
        {4, "a row partly below the view"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        ASSERT_TRUE(list.SelectItem(row.select));
        list.SetPos(area);
        const RECT rc = list.GetItemAt(row.select)->GetPos();
        EXPECT_GE(rc.top, 0);
        EXPECT_LE(rc.bottom, 100);
    }
}
