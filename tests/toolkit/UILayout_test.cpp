// Layout positions as tables, attribute read-back, and pixels of a painted tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/RenderTestSupport.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/render/RenderSurface_win.h"

namespace {

using DuiLib::CControlUI;

// One child control of a layout case: its attribute list is applied before it is added, and its
// expected "pos" text is compared, by index, with what the layout placed after painting.
struct Child {
    const wchar_t* attributes;  // applied as an attribute list
    const wchar_t* expectedPos;
};

// A table row for the placement test: the note feeds the trace, the class name picks the container
// through MakeLayout, and children are added in order, so children[i] must describe GetItemAt(i).
struct LayoutCase {
    const char* note;
    const wchar_t* layoutClass;  // "VerticalLayout", "HorizontalLayout", "TileLayout"
    const wchar_t* layoutAttributes;
    std::vector<Child> children;
};

// Maps a class name to a new container; any name other than the two layouts listed, including a
// misspelt one, yields a tile layout.
DuiLib::CContainerUI* MakeLayout(const std::wstring& name) {
    if (name == L"VerticalLayout") return new DuiLib::CVerticalLayoutUI;
    if (name == L"HorizontalLayout") return new DuiLib::CHorizontalLayoutUI;
    return new DuiLib::CTileLayoutUI;
}

// Each case builds a fresh manager and tree and paints into a 200x100 surface so that layout runs.
// For example, in the first case 30 of 100 pixels are fixed and the other 70 split evenly, giving
// 30..65 and 65..100. In the second case the inset leaves 5..195 by 5..95, and after the first
// child ends at 25 the child padding of 10 starts the next one at 35; its own padding then gives
// 9,37,189,95.
TEST(UILayout, PlacesChildrenInA200x100Window) {
    const LayoutCase cases[] = {
        {"vertical: fixed heights first, the rest shared", L"VerticalLayout", L"",
         {{L"height=\"30\"", L"0,0,200,30"}, {L"", L"0,30,200,65"}, {L"", L"0,65,200,100"}}},
        {"vertical: padding, child padding, fixed width", L"VerticalLayout", L"childpadding=\"10\" inset=\"5,5,5,5\"",
         {{L"height=\"20\" width=\"50\"", L"5,5,55,25"}, {L"padding=\"4,2,6,0\"", L"9,37,189,95"}}},
        {"vertical: min and max height", L"VerticalLayout", L"",
         {{L"maxheight=\"10\"", L"0,0,200,10"}, {L"minheight=\"80\"", L"0,10,200,90"}}},
        {"horizontal: fixed widths first", L"HorizontalLayout", L"",
         {{L"width=\"50\"", L"0,0,50,100"}, {L"", L"50,0,200,100"}}},
        {"floating: pos from the left, negative from the right", L"HorizontalLayout", L"",
         {{L"float=\"true\" pos=\"10,20,40,50\"", L"10,20,40,50"},
          {L"float=\"true\" pos=\"-30,-25,-10,-5\"", L"170,75,190,95"}}},
        {"hidden children take no room", L"HorizontalLayout", L"",
         {{L"visible=\"false\"", L"0,0,0,0"}, {L"", L"0,0,200,100"}}},
        {"tiles: two columns, rows as high as the tallest", L"TileLayout", L"columns=\"2\"",
         {{L"height=\"30\"", L"0,0,100,30"}, {L"", L"100,0,200,30"}, {L"height=\"20\"", L"0,30,100,50"}}},
        {"tiles: columns 0 leaves the count unchanged", L"TileLayout", L"columns=\"0\"",
         {{L"height=\"30\"", L"0,0,200,30"}, {L"height=\"30\"", L"0,30,200,60"}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.note);
        DuiLib::CPaintManagerUI manager;
        DuiLib::CContainerUI* layout = MakeLayout(c.layoutClass);
        // Layout attributes go on before the children are added and before the tree is attached,
        // so the first paint already sees them.
        layout->ApplyAttributeList(c.layoutAttributes);
        for (const Child& child : c.children) {
            auto* control = new CControlUI;
            control->ApplyAttributeList(child.attributes);
            layout->Add(control);
        }
        manager.AttachDialog(layout);
        auto surface = DuiLib::CRenderSurface::Create(200, 100);
        // Painting is what lays the tree out; without it every "pos" would read back unplaced, so
        // the case stops here if painting fails.
        ASSERT_TRUE(manager.PaintTo(surface->GetDC(), RECT{0, 0, 200, 100}));
        for (int i = 0; i < layout->GetCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layout->GetItemAt(i)->GetAttribute(L"pos"), c.children[static_cast<size_t>(i)].expectedPos);
        }
    }
}

// Five rows of 40 make 200 pixels of content in a 100 pixel view, so the scroll range is 100. The
// expected width of 184 leaves 16 of the 200 pixels for the bar.
TEST(UILayout, VerticalScrollBarAppearsWhenContentIsTaller) {
    DuiLib::CPaintManagerUI manager;
    auto* layout = new DuiLib::CVerticalLayoutUI;
    layout->SetAttribute(L"vscrollbar", L"true");
    for (int i = 0; i < 5; ++i) {
        auto* child = new CControlUI;
        child->SetFixedHeight(40);
        layout->Add(child);
    }
    manager.AttachDialog(layout);
    auto surface = DuiLib::CRenderSurface::Create(200, 100);
    manager.PaintTo(surface->GetDC(), RECT{0, 0, 200, 100});
    EXPECT_EQ(layout->GetScrollRange().cy, 100);
    EXPECT_EQ(layout->GetItemAt(0)->GetAttribute(L"pos"), L"0,0,184,40");
    // 500 is clamped to 100, so the last row, at 160..200 in the content, shows at 60..100.
    layout->SetScrollPos(SIZE{0, 500});  // clamped to the range
    EXPECT_EQ(layout->GetScrollPos().cy, 100);
    EXPECT_EQ(layout->GetItemAt(4)->GetAttribute(L"pos"), L"0,60,184,100");
}

// Colours read back as lowercase hex without leading zeros, so an unset colour gives "#0" and
// 0x00000A gives "#a"; leading spaces in the value are ignored. "name" reads back empty, and a
// misspelt attribute name leaves the default.
TEST(UIControlAttributes, ReadBackAsText) {
    struct Case {
        const wchar_t* set;  // attribute list
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"bkcolor=\"#FF386382\"", L"bkcolor", L"#ff386382"},
        {L"bkcolor1=\"  #FFFFFFFF\"", L"bkcolor1", L"#ffffffff"},
        {L"", L"bkcolor", L"#0"},
        {L"bkcolor2=\"#00000A\"", L"bkcolor2", L"#a"},
        {L"bkcolor3=\"#12\"", L"bkcolor3", L"#12"},
        {L"bordercolor=\"#FF000000\" focusbordercolor=\"#FF00FF00\"", L"focusbordercolor", L"#ff00ff00"},
        {L"bordersize=\"2\"", L"bordersize", L"2"},
        {L"padding=\"1,2,3,4\"", L"padding", L"1,2,3,4"},
        {L"text=\"中文\"", L"text", L"中文"},
        {L"name=\"n\"", L"name", L""},
        {L"pos=\"1,2,3,4\"", L"pos", L"0,0,0,0"},  // where the layout put it, not the attribute
        {L"bkcolr=\"#FF000000\"", L"bkcolor", L"#0"},  // a misspelt name changes nothing
    };
    for (const Case& c : cases) {
        // The trace narrows each wide character of the attribute list to a char.
        SCOPED_TRACE(testing::Message() << std::string(c.set, c.set + wcslen(c.set)).c_str());
        CControlUI control;
        control.ApplyAttributeList(c.set);
        EXPECT_EQ(control.GetAttribute(c.name), c.expected);
        // Every colour text read back sets the same colour again.
        CControlUI again;
        // The read-back text is set again on every case, but it is compared only for names that
        // start with 'b' and contain "color". That is the four bkcolor names and not
        // focusbordercolor.
        again.SetAttribute(c.name, control.GetAttribute(c.name).c_str());
        if (c.name[0] == L'b' && wcsstr(c.name, L"color")) EXPECT_EQ(again.GetAttribute(c.name), c.expected);
    }
}

// The root is white with a 10 pixel inset in a 60x40 surface, so the child fills 10..50 by 10..30,
// red inside a 2 pixel blue border.
TEST(UIControlPaint, BackgroundAndBorderPixels) {
    DuiLib::CPaintManagerUI manager;
    auto* root = new DuiLib::CVerticalLayoutUI;
    root->ApplyAttributeList(L"bkcolor=\"#FFFFFFFF\" inset=\"10,10,10,10\"");
    auto* child = new CControlUI;
    child->ApplyAttributeList(L"bkcolor=\"#FFFF0000\" bordercolor=\"#FF0000FF\" bordersize=\"2\"");
    root->Add(child);
    manager.AttachDialog(root);
    auto surface = DuiLib::CRenderSurface::Create(60, 40);
    ASSERT_TRUE(manager.PaintTo(surface->GetDC(), RECT{0, 0, 60, 40}));
    struct Pixel {
        int x, y;
        uint32_t expected;
        const char* note;
    };
    const Pixel pixels[] = {
        {2, 2, 0xFFFFFFFF, "root background in the inset"},
        {30, 20, 0xFFFF0000, "child background"},
        {10, 20, 0xFF0000FF, "child border, left edge"},
        {11, 20, 0xFF0000FF, "border is two pixels wide"},
        {12, 20, 0xFFFF0000, "inside the border"},
        {55, 20, 0xFFFFFFFF, "right inset"},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.note);
        // OR-ing in 0xFF000000 makes every pixel opaque before the comparison, because the comment
        // says GDI lines leave alpha 0.
        uint32_t actual = surface->GetPixel(p.x, p.y) | 0xFF000000;  // GDI lines leave alpha 0
        EXPECT_TRUE(tests::NearColor(actual, p.expected)) << std::hex << actual;
    }
}

}  // namespace
