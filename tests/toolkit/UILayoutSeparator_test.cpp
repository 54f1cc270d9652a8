// Dragging a vertical or horizontal layout's edge by its "sepheight"/"sepwidth" band,
// with the mouse messages a user's drag sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;

namespace {

// The dragged layout's length along the drag: its height, or its width.
int Length(CControlUI& panel, bool vertical) {
    const RECT& rc = panel.GetPos();
    return vertical ? rc.bottom - rc.top : rc.right - rc.left;
}

// A point `along` the drag axis, in the middle of the other axis.
POINT At(bool vertical, int along) { return vertical ? POINT{100, along} : POINT{along, 100}; }

}  // namespace

// The panel under test comes first in a 300x200 window and shares it with a filler:
// 100 high in a column, 150 wide in a row. A button fills the panel, band included.
TEST(UILayoutSeparator, DraggingTheBandResizesTheLayout) {
    const struct {
        bool vertical;
        const wchar_t* sep;  // "sepheight" or "sepwidth"
        bool immediate;
        int least;  // "minheight"/"minwidth", 0: none
        int press, moveTo;
        int afterMove, afterRelease;
        std::vector<std::wstring> notes;
        const char* note;
    } rows[] = {
        {true, L"4", true, 0, 98, 128, 130, 130, {}, "immediate: the height follows the mouse"},
        {true, L"4", false, 0, 98, 128, 100, 130, {}, "not immediate: the height changes on release"},
        {true, L"-4", true, 0, 2, 22, 80, 80, {}, "a band along the top edge: dragging down shrinks"},
        {true, L"4", true, 0, 10, 15, 100, 100, {L"click:inner"}, "a press beside the band goes to the child"},
        {true, L"4", true, 0, 98, -50, 4, 4, {}, "never thinner than the band"},
        {true, L"4", true, 60, 98, 10, 60, 60, {}, "never below the minimum"},
        {true, L"0", true, 0, 99, 129, 100, 100, {}, "no band"},
        {false, L"5", true, 0, 147, 117, 120, 120, {}, "a row: the right edge"},
        {false, L"-5", false, 0, 2, 42, 150, 110, {}, "a row: the left edge, on release"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        ControlHost host;
        CContainerUI* root = row.vertical ? static_cast<CContainerUI*>(new CVerticalLayoutUI)
                                          : static_cast<CContainerUI*>(new CHorizontalLayoutUI);
        CContainerUI* panel = row.vertical ? static_cast<CContainerUI*>(new CVerticalLayoutUI)
                                           : static_cast<CContainerUI*>(new CHorizontalLayoutUI);
        panel->SetAttribute(row.vertical ? L"sepheight" : L"sepwidth", row.sep);
        panel->SetAttribute(L"sepimm", row.immediate ? L"true" : L"false");
        if (row.least > 0) panel->SetAttribute(row.vertical ? L"minheight" : L"minwidth", std::to_wstring(row.least).c_str());
        auto* inner = new CButtonUI;
        inner->SetName(L"inner");
        if (row.vertical) inner->SetFixedHeight(100);  // over the band: the band still wins
        panel->Add(inner);
        root->Add(panel);
        root->Add(new CControlUI);
        host.Attach(root);

        host.Move(At(row.vertical, row.press));
        host.Down(At(row.vertical, row.press));
        host.Move(At(row.vertical, row.moveTo), MK_LBUTTON);
        host.Paint();
        EXPECT_EQ(Length(*panel, row.vertical), row.afterMove);
        host.Up(At(row.vertical, row.moveTo));
        host.Paint();
        EXPECT_EQ(Length(*panel, row.vertical), row.afterRelease);
        EXPECT_EQ(host.Types(), row.notes);
    }
}

// A drag ends with its release: moving afterwards changes nothing.
TEST(UILayoutSeparator, MovesAfterTheReleaseDoNotResize) {
    ControlHost host;
    auto* root = new CVerticalLayoutUI;
    auto* panel = new CVerticalLayoutUI;
    panel->SetAttribute(L"sepheight", L"4");
    panel->SetAttribute(L"sepimm", L"true");
    root->Add(panel);
    root->Add(new CControlUI);
    host.Attach(root);
    host.Down({100, 98});
    host.Up({100, 118});
    host.Move({100, 150});
    host.Paint();
    EXPECT_EQ(Length(*panel, true), 120);
}
