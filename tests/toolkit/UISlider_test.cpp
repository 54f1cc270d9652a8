// The slider: thumb geometry, its attributes, and dragging and the wheel in a live window
// ("valuechanged" once per finished drag or wheel notch that changed the value).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit/UIWindowTestSupport.h"
#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/controls/UISlider.h"
#include "toolkit/layouts/UILayouts.h"

using namespace DuiLib;
using tests::ControlHost;
using tests::Sized;

namespace {

using Types = std::vector<std::wstring>;

// 0..100 over a 300 x 30 bar with a 20 x 10 thumb: 280 pixels of travel.
void Configure(CSliderUI& slider) {
    // A 20-pixel-wide thumb on the 300-pixel bar leaves 300 - 20 = 280 pixels of travel, so each
    // value step of the 0..100 range is 2.8 pixels.
    slider.SetAttribute(L"thumbsize", L"20,10");
    // The wheel rows below move the value by this step per notch.
    slider.SetAttribute(L"step", L"7");
}

}  // namespace

// The element name builds a slider that also answers as a progress bar; "max" and "text" are read
// back through the inherited getters.
TEST(UISlider, AttributesAndElement) {
    CControlUI* control = CreateControlForElement(L"Slider");
    ASSERT_NE(control, nullptr);
    auto* slider = static_cast<CSliderUI*>(control->GetInterface(L"Slider"));
    ASSERT_NE(slider, nullptr);
    EXPECT_STREQ(slider->GetClass(), L"SliderUI");
    EXPECT_NE(slider->GetInterface(L"Progress"), nullptr);
    slider->SetAttribute(L"thumbimage", L"t.png");
    slider->SetAttribute(L"thumbhotimage", L"h.png");
    slider->SetAttribute(L"thumbpushedimage", L"p.png");
    slider->SetAttribute(L"thumbsize", L"12,8");
    slider->SetAttribute(L"step", L"5");
    slider->SetAttribute(L"max", L"40");  // the progress bar's
    slider->SetAttribute(L"text", L"vol");  // the label's
    EXPECT_EQ(slider->GetThumbImage(), L"t.png");
    EXPECT_EQ(slider->GetThumbHotImage(), L"h.png");
    EXPECT_EQ(slider->GetThumbPushedImage(), L"p.png");
    EXPECT_EQ(slider->GetThumbSize().cx, 12);
    EXPECT_EQ(slider->GetThumbSize().cy, 8);
    EXPECT_EQ(slider->GetChangeStep(), 5);
    EXPECT_EQ(slider->GetMaxValue(), 40);
    EXPECT_EQ(slider->GetText(), L"vol");
    // The factory's result is a raw pointer, so it is deleted here.
    delete control;
}

// Horizontally the thumb's left edge is value * 280 / 100, and the thumb is centred across the
// bar's 30-pixel height, so 50 gives 140..160 by 10..20. Vertically the minimum sits at the
// bottom, and the thumb is centred across the 300-pixel width at 140..160.
TEST(UISlider, ThumbFollowsTheValueAndPointsGiveValues) {
    const struct {
        bool horizontal;
        int value;
        RECT thumb;
        POINT at;      // a point along the bar
        int valueAt;   // the value whose thumb centre lies there
        const char* note;
    } rows[] = {
        {true, 0, {0, 10, 20, 20}, {10, 0}, 0, "left end"},
        {true, 50, {140, 10, 160, 20}, {150, 0}, 50, "middle"},
        {true, 100, {280, 10, 300, 20}, {290, 0}, 100, "right end"},
        {true, 250, {280, 10, 300, 20}, {500, 0}, 100, "beyond the range: clamped"},
        {true, -5, {0, 10, 20, 20}, {-40, 0}, 0, "below the range"},
        {false, 0, {140, 290, 160, 300}, {0, 295}, 0, "vertical: bottom is the minimum"},
        {false, 100, {140, 0, 160, 10}, {0, 5}, 100, "vertical: top is the maximum"},
    };
    // ValueAtPoint reverses the mapping by taking the point as the thumb's centre, so x = 150
    // gives (150 - 10) * 100 / 280 = 50; points past either end clamp to the range.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CSliderUI slider;
        slider.SetThumbSize(row.horizontal ? SIZE{20, 10} : SIZE{20, 10});
        slider.SetHorizontal(row.horizontal);
        slider.SetPos(row.horizontal ? RECT{0, 0, 300, 30} : RECT{0, 0, 300, 300});
        slider.SetValue(row.value);
        const RECT thumb = slider.GetThumbRect();
        EXPECT_TRUE(::EqualRect(&thumb, &row.thumb))
            << thumb.left << "," << thumb.top << "," << thumb.right << "," << thumb.bottom;
        EXPECT_EQ(slider.ValueAtPoint(row.at), row.valueAt);
    }
    // With minimum and maximum both 5, any point gives 5.
    CSliderUI empty;
    empty.SetMinValue(5);
    empty.SetMaxValue(5);
    empty.SetPos(RECT{0, 0, 300, 30});
    EXPECT_EQ(empty.ValueAtPoint(POINT{200, 5}), 5) << "an empty range has one value";
}

// The notes checked here are the "valuechanged" ones the host records.
TEST(UISlider, DragAndWheelInAWindow) {
    ControlHost host;
    auto* slider = new CSliderUI;
    auto* root = new CVerticalLayoutUI;
    root->Add(Sized(slider, L"sld", 30));
    Configure(*slider);
    slider->SetValue(50);  // thumb 140..160
    host.Attach(root);

    // A press on the thumb and a release without moving change nothing.
    host.Click(POINT{145, 15});
    EXPECT_EQ(slider->GetValue(), 50);
    EXPECT_TRUE(host.Types().empty());

    // A press beside the thumb moves it there; the drag follows; the release reports once.
    host.Move(POINT{80, 15});
    // A press at 80 puts the thumb's centre there, giving (80 - 10) * 100 / 280 = 25; the move to
    // 220 gives (220 - 10) * 100 / 280 = 75.
    host.Down(POINT{80, 15});
    EXPECT_EQ(slider->GetValue(), 25);
    host.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(220, 15));
    EXPECT_EQ(slider->GetValue(), 75);
    EXPECT_TRUE(host.Types().empty()) << "nothing while the drag goes on";
    host.Up(POINT{220, 15});
    EXPECT_EQ(host.Types(), (Types{L"valuechanged:sld"}));

    // A drag that ends where it started reports nothing.
    host.notes.clear();
    // The grab offset is kept. Moving the pointer to 30 puts the centre at 25, so the value is (25
    // - 10) * 100 / 280 = 5, with 5.36 cut down. Moving back to 225 restores 75, the value the
    // drag began with, so nothing is reported.
    host.Down(POINT{225, 15});  // on the thumb (210..230), grabbed 5 pixels right of its centre
    host.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 15));
    EXPECT_EQ(slider->GetValue(), 5);
    host.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(225, 15));
    host.Up(POINT{225, 15});
    EXPECT_EQ(slider->GetValue(), 75);
    EXPECT_TRUE(host.Types().empty());

    // The rows run in order on the same slider, each from the value the row before left: 75 + 7 =
    // 82, and so on up to 96, where 96 + 7 = 103 is clamped to 100.
    const struct {
        int notch;  // +1 up, -1 down
        int value;
        Types notes;
        const char* note;
    } wheel[] = {
        {+1, 82, {L"valuechanged:sld"}, "up raises by the step"},
        {+1, 89, {L"valuechanged:sld"}, "again"},
        {+1, 96, {L"valuechanged:sld"}, "again"},
        {+1, 100, {L"valuechanged:sld"}, "stops at the maximum"},
        {+1, 100, {}, "at the maximum nothing changes"},
        {-1, 93, {L"valuechanged:sld"}, "down lowers"},
    };
    for (const auto& row : wheel) {
        SCOPED_TRACE(row.note);
        host.notes.clear();
        // MAKEWPARAM puts the wheel delta in the high word; one WHEEL_DELTA is one notch.
        host.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, row.notch * WHEEL_DELTA), MAKELPARAM(150, 15));
        EXPECT_EQ(slider->GetValue(), row.value);
        EXPECT_EQ(host.Types(), row.notes);
    }

    host.notes.clear();
    // Once disabled, the slider ignores both a click far from its thumb and a wheel notch, and
    // reports nothing.
    slider->SetEnabled(false);
    host.Click(POINT{20, 15});
    host.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(150, 15));
    EXPECT_EQ(slider->GetValue(), 93) << "a disabled slider does not move";
    EXPECT_TRUE(host.Types().empty());
}
