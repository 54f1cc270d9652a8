// The system windows' layouts placed at their windows' size: nothing paints over the
// window's border, and the text controls of a bar are as high as the bar. (Text controls
// without a height are as tall as their text: the layouts must give bars' controls one.)
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/Utf.h"
#include "tests/ui/SystemLayoutCheck.h"
#include "toolkit/layouts/UIContainer.h"

namespace {

using DuiLib::CControlUI;

const std::map<std::wstring, std::wstring> kCaptionElements = {
    {L"Caption", L"Caption.xml"}, {L"PlayPanel", L"PlayPanel.xml"}, {L"Playlist", L"Playlist.xml"}};

// A layout's window: its file, the elements the window builds itself, and the size its
// "Window" element gives (applied by a real window only).
struct WindowLayout {
    const wchar_t* layout;
    std::map<std::wstring, std::wstring> elements;
    SIZE size;
};

const WindowLayout kEditor{L"EditFrameWnd.xml", {{L"SciLexer", L""}}, {980, 660}};

// The layout placed over its window's initial size.
void PlaceAtWindowSize(tests::SystemLayout& layout, SIZE size) {
    layout.Root()->SetPos(RECT{0, 0, size.cx, size.cy});
}

// Calls `visit` for every visible control below `control`.
template <class Visit>
void ForEachVisibleBelow(CControlUI* control, Visit&& visit) {
    auto* container = static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container"));
    if (container == nullptr) return;
    for (int i = 0; i < container->GetCount(); ++i) {
        CControlUI* child = container->GetItemAt(i);
        if (!child->IsVisible()) continue;
        visit(child);
        ForEachVisibleBelow(child, visit);
    }
}

TEST(SystemLayoutsLook, NothingPaintsOverTheWindowBorder) {
    const WindowLayout rows[] = {
        {L"DuiFrameWnd.xml", kCaptionElements, {1080, 640}},
        kEditor,
        {L"SettingFrameWnd.xml", kCaptionElements, {380, 230}},
        {L"FileNameFrameWnd.xml", kCaptionElements, {380, 200}},
        {L"PublishFrameWnd.xml", {}, {460, 400}},
        {L"RecordFrameWnd.xml", {}, {360, 172}},
    };
    for (const WindowLayout& row : rows) {
        SCOPED_TRACE(base::WStringToUtf8(row.layout));
        tests::SystemLayout layout(row.layout, row.elements);
        ASSERT_NE(layout.Root(), nullptr);
        PlaceAtWindowSize(layout, row.size);
        const int border = layout.Root()->GetBorderSize();
        ASSERT_GT(border, 0) << "the window draws a border";
        RECT inside = layout.Root()->GetPos();
        ::InflateRect(&inside, -border, -border);
        ForEachVisibleBelow(layout.Root(), [&](CControlUI* control) {
            const RECT pos = control->GetPos();
            RECT clipped{};
            ::IntersectRect(&clipped, &pos, &inside);
            EXPECT_TRUE(::IsRectEmpty(&pos) || ::EqualRect(&clipped, &pos))
                << base::WStringToUtf8(std::wstring(control->GetClass())) << " "
                << base::WStringToUtf8(std::wstring(control->GetName())) << " at "
                << base::WStringToUtf8(std::wstring(control->GetAttribute(L"pos")));
        });
    }
}

TEST(SystemLayoutsLook, ControlsOfABarAreAsHighAsTheBar) {
    tests::SystemLayout layout(kEditor.layout, kEditor.elements);
    ASSERT_NE(layout.Root(), nullptr);
    PlaceAtWindowSize(layout, kEditor.size);
    for (const wchar_t* name : {L"optDebugCmdLine", L"optDebugStack"}) {
        SCOPED_TRACE(base::WStringToUtf8(name));
        CControlUI* control = layout.Manager().FindControl(name);
        ASSERT_NE(control, nullptr);
        auto* bar = static_cast<DuiLib::CContainerUI*>(control->GetParent());
        const RECT barPos = bar->GetPos();
        const RECT inset = bar->GetInset();
        const RECT pos = control->GetPos();
        EXPECT_EQ(pos.top, barPos.top + inset.top);
        EXPECT_EQ(pos.bottom, barPos.bottom - inset.bottom);
    }
}

}  // namespace
