// A list whose columns are wider than the list: the rows scroll sideways and the header
// scrolls with them.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIListHeader.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIScrollBar.h"
#include "toolkit/render/RenderSurface_win.h"

using namespace DuiLib;

namespace {

// Left and right: the sideways extent.
std::wstring Span(CControlUI* control) {
    const RECT rc = control->GetPos();
    return std::to_wstring(rc.left) + L".." + std::to_wstring(rc.right);
}

// Two 150 pixel columns give 300 pixels in a 200 pixel list, so the sideways scroll range is 100.
TEST(UIListScroll, HeaderScrollsSidewaysWithTheRows) {
    CPaintManagerUI manager;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(
        L"<Window><List name=\"list\" hscrollbar=\"true\"><ListHeader>"
        L"<ListHeaderItem text=\"one\" width=\"150\"/><ListHeaderItem text=\"two\" width=\"150\"/></ListHeader>"
        L"<ListTextElement name=\"r0\" text=\"a\" height=\"20\"/><ListTextElement name=\"r1\" text=\"b\" height=\"20\"/>"
        L"</List></Window>",
        nullptr, nullptr, &manager);
    ASSERT_NE(root, nullptr);
    manager.AttachDialog(root);
    auto* list = static_cast<CListUI*>(root->GetInterface(L"List"));
    ASSERT_NE(list, nullptr);
    auto surface = CRenderSurface::Create(200, 100);
    ASSERT_TRUE(manager.PaintTo(surface->GetDC(), RECT{0, 0, 200, 100}));
    // The scroll bar and the scroll position belong to the list's inner body from GetList, not to
    // the list control itself.
    CScrollBarUI* bar = list->GetList()->GetHorizontalScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(list->GetList()->GetScrollRange().cx, 100) << "300 pixels of columns in a 200 pixel list";

    const struct {
        int scroll;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* row;
        const char* note;
    } rows[] = {
        {60, L"-60..90", L"90..240", L"-60..240", "scrolled 60 pixels to the right"},
        {500, L"-100..50", L"50..200", L"-100..200", "clamped to the range"},
        {0, L"0..150", L"150..300", L"0..300", "back at the start"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Scrolling by s moves every span s to the left: at 60 the first column spans -60..90. 500
        // is clamped to 100, which gives -100..50.
        list->GetList()->SetScrollPos(SIZE{row.scroll, 0});
        EXPECT_EQ(Span(list->GetHeader()->GetItemAt(0)), row.first);
        EXPECT_EQ(Span(list->GetHeader()->GetItemAt(1)), row.second);
        EXPECT_EQ(Span(list->GetItemAt(0)), row.row) << "rows as wide as the columns";
        // The row info's column edges are compared with the header items' positions after each
        // scroll.
        ASSERT_EQ(list->GetListInfo()->columns.size(), 2u);
        EXPECT_EQ(list->GetListInfo()->columns[1].left, list->GetHeader()->GetItemAt(1)->GetPos().left)
            << "row texts follow the columns";
    }
}

}  // namespace
