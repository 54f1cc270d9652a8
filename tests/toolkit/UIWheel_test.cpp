// Mouse-wheel scrolling of lists and containers: a notch scrolls the system's wheel lines
// of the control's line height, and the smaller steps of a high-resolution wheel add up
// to the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UICombo.h"
#include "toolkit/controls/UIList.h"
#include "toolkit/core/UIWheel.h"
#include "toolkit/layouts/UIScrollBar.h"

using namespace DuiLib;

namespace {

// Each delta is turned into pixels with a line height of 52 and a page of 300. One notch (120)
// over 3 lines gives 3 × 52 = 156, and a downward (negative) delta scrolls a positive amount. An
// eighth notch is worth 19.5, so the carried half pixel alternates the results 19, 20. With 1
// line, -1 is worth 52/120 ≈ 0.43, so the running totals 0.43, 0.87, 1.3 give 0, 0, 1. A reversal
// drops the carried part.
TEST(UIWheel, DeltasBecomePixels) {
    struct Row {
        const char* note;
        std::vector<int> deltas;
        unsigned lines;
        std::vector<int> pixels;  // one per delta
    } rows[] = {
        {"a notch down scrolls three lines", {-120}, 3, {156}},
        {"a notch up", {120}, 3, {-156}},
        {"two notches at once", {-240}, 3, {312}},
        {"quarter notches add up to one notch", {-30, -30, -30, -30}, 3, {39, 39, 39, 39}},
        {"steps below a pixel are kept for the next", {-1, -1, -1}, 1, {0, 0, 1}},
        {"eighths lose nothing", {-15, -15, -15, -15, -15, -15, -15, -15}, 3, {19, 20, 19, 20, 19, 20, 19, 20}},
        {"turning back drops what was left", {-1, 1, 1}, 1, {0, 0, 0}},
        {"one line per notch", {-120}, 1, {52}},
        {"no lines: no scrolling", {-120}, 0, {0}},
        {"a page per notch", {-120, 60}, kWheelScrollsPage, {300, -150}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A fresh scroller per row keeps one row's leftover fraction out of the next row.
        CWheelScroll wheel;
        std::vector<int> pixels;
        // The arguments after the delta and the line count are the line height (52) and the page
        // size (300).
        for (int delta : row.deltas) pixels.push_back(wheel.Pixels(delta, row.lines, 52, 300));
        EXPECT_EQ(pixels, row.pixels);
    }
}

// A window with a list of 40 rows of 52 pixels and, beside it, a plain container with
// 2000 pixels of content: both scroll by the wheel as Windows' own lists do.
class WheelWindow {
public:
    // The host is 400 × 200. The list takes the left 200 pixels and the box the rest, which is why
    // x = 300 lands on the box.
    WheelWindow() : host(400, 200) {
        std::wstring rows;
        // 40 rows of 52 pixels make 2080 pixels of content, against a view 200 pixels high.
        for (int i = 0; i < 40; ++i) rows += L"<ListContainerElement height=\"52\"/>";
        CDialogBuilder builder;
        CControlUI* root = builder.Create((L"<Window><HorizontalLayout>"
                                           L"<List name=\"list\" width=\"200\" vscrollbar=\"true\">" +
                                           rows +
                                           L"</List>"
                                           L"<VerticalLayout name=\"box\" vscrollbar=\"true\">"
                                           L"<Control height=\"2000\"/></VerticalLayout>"
                                           L"</HorizontalLayout></Window>")
                                              .c_str(),
                                          nullptr, nullptr, &host.Manager());
        host.Attach(root);
        list = static_cast<CListUI*>(host.Manager().FindControl(L"list")->GetInterface(L"List"));
        box = static_cast<CContainerUI*>(host.Manager().FindControl(L"box")->GetInterface(L"Container"));
    }
    // WM_MOUSEWHEEL carries the delta in wParam's high word and the point in lParam. The host is a
    // frameless popup at 0,0, so its client points can serve as the screen points the message
    // expects.
    void Wheel(int delta, POINT at) { host.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(at.x, at.y)); }
    // The list's scroll position is read from its inner list, which is where the rows scroll.
    int ListScroll() const { return list->GetList()->GetScrollPos().cy; }
    int BoxScroll() const { return box->GetScrollPos().cy; }

    tests::ControlHost host;
    CListUI* list = nullptr;
    CContainerUI* box = nullptr;
};

TEST(UIWheel, ListsScrollWheelLinesOfTheirRowHeight) {
    // The expectations scale with the system's wheel-lines setting, read here, rather than
    // assuming 3.
    const int lines = static_cast<int>(WheelScrollLines());
    ASSERT_GT(lines, 0);
    // The list can scroll 40 × 52 − 200 = 1880 pixels. Two notches must stay under that so no
    // expected value is clipped at the end; with 3 lines, 2 × 156 = 312.
    ASSERT_LT(lines * 52 * 2, 40 * 52 - 200) << "two notches stay inside the range";
    WheelWindow window;
    ASSERT_NE(window.list, nullptr);
    const POINT overRows{100, 100};
    window.Wheel(-WHEEL_DELTA, overRows);
    EXPECT_EQ(window.ListScroll(), lines * 52) << "a notch down";
    // WHEEL_DELTA / 4 is a quarter notch. The four deltas together are exactly one notch only if
    // the fractions carry over between messages.
    for (int step = 0; step < 4; ++step) window.Wheel(-WHEEL_DELTA / 4, overRows);
    EXPECT_EQ(window.ListScroll(), 2 * lines * 52) << "four quarter notches make one";
    window.Wheel(WHEEL_DELTA, overRows);
    EXPECT_EQ(window.ListScroll(), lines * 52) << "a notch up";

    const RECT bar = window.list->GetList()->GetVerticalScrollBar()->GetPos();
    // The wheel is aimed at the centre of the list's vertical scroll bar. It must scroll the list
    // by the same amount as over the rows.
    window.Wheel(-WHEEL_DELTA, POINT{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2});
    EXPECT_EQ(window.ListScroll(), 2 * lines * 52) << "over the scroll bar as over the rows";
}

TEST(UIWheel, ContainersScrollWheelLinesOfText) {
    const int lines = static_cast<int>(WheelScrollLines());
    WheelWindow window;
    ASSERT_NE(window.box, nullptr);
    const TFontInfo* font = window.host.Manager().GetDefaultFontInfo();
    ASSERT_NE(font, nullptr);
    // For a plain container one line is the default font's height plus its external leading. This
    // differs from the list, whose line is a row.
    const int lineHeight = static_cast<int>(font->tm.tmHeight + font->tm.tmExternalLeading);
    ASSERT_GE(lineHeight, 10) << "a line of text, not a few pixels";
    // (300, 100) lies in the box, right of the 200-pixel list, so only the box should move.
    window.Wheel(-WHEEL_DELTA, POINT{300, 100});
    EXPECT_EQ(window.BoxScroll(), lines * lineHeight);
    EXPECT_EQ(window.ListScroll(), 0) << "only what is under the pointer scrolls";
}

// The drop-down column of a combo scrolls by its rows too, although the rows belong to
// the combo (and the wheel over them would go there).
TEST(UIWheel, AComboDropDownScrollsByItsRows) {
    const int lines = static_cast<int>(WheelScrollLines());
    tests::ControlHost host;
    std::wstring rows;
    // 30 rows of 20 pixels make 600 pixels of content in a drop-down far shorter than that, so a
    // notch has room to scroll.
    for (int i = 0; i < 30; ++i) rows += L"<ListLabelElement text=\"row\" height=\"20\"/>";
    CDialogBuilder builder;
    CControlUI* root = builder.Create((L"<Window><VerticalLayout><ComboBox name=\"combo\" height=\"24\" width=\"120\" "
                                       L"dropboxsize=\"0,100\" dropbox=\"vscrollbar=&quot;true&quot;\">" +
                                       rows + L"</ComboBox><Control/></VerticalLayout></Window>")
                                          .c_str(),
                                      nullptr, nullptr, &host.Manager());
    host.Attach(root);
    auto* combo = static_cast<CComboUI*>(host.Manager().FindControl(L"combo"));
    ASSERT_NE(combo, nullptr);
    // This clicks the middle of the 120 × 24 combo to open the drop-down. Pumping then lets the
    // posted messages that create and show the popup run.
    host.Click(POINT{60, 12});
    tests::ControlHost::Pump();
    const HWND popup = combo->GetDropWindow();
    ASSERT_NE(popup, nullptr) << "the drop-down did not open";
    // The scrolling column is the container holding the combo's items, found as the parent of item
    // 0.
    auto* column = static_cast<CContainerUI*>(combo->GetItemAt(0)->GetParent()->GetInterface(L"Container"));
    ASSERT_NE(column, nullptr);
    // The wheel goes straight to the popup at the centre of its window rectangle, which is already
    // in screen coordinates.
    RECT window{};
    ::GetWindowRect(popup, &window);
    ::SendMessageW(popup, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA),
                   MAKELPARAM((window.left + window.right) / 2, (window.top + window.bottom) / 2));
    EXPECT_EQ(column->GetScrollPos().cy, lines * 20);
    ::SendMessageW(popup, WM_CLOSE, 0, 0);
    // Pumping after WM_CLOSE lets the popup's posted teardown finish before the host is destroyed.
    tests::ControlHost::Pump();
}

}  // namespace
