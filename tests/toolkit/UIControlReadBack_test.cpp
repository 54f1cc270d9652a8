// Reading control attributes back as text: colours survive a round trip through
// SetAttribute, "pos" reports where the layout placed a control and "bordersize" the
// border as it is painted.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/controls/UILabel.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UILayouts.h"
#include "toolkit/render/RenderSurface_win.h"

namespace {

using DuiLib::CControlUI;

// Every colour name is set in each form and read back. The text read back is then set on a fresh
// control and must read back unchanged.
TEST(UIControlReadBack, EveryColourNameRoundTrips) {
    const wchar_t* const names[] = {L"bkcolor", L"bkcolor1", L"bkcolor2", L"bkcolor3", L"bordercolor",
                                    L"focusbordercolor"};
    struct Case {
        const wchar_t* value;
        const wchar_t* expected;
        const char* note;
    };
    // Colours read back in lower-case hex without leading zeros, so "#00000A" becomes "#a". A
    // value without "#" is still accepted and gains one when read back.
    const Case cases[] = {
        {L"#FF386382", L"#ff386382", "opaque blue-grey, upper-case digits"},
        {L"#FFFFFFFF", L"#ffffffff", "opaque white, the largest value"},
        {L"#00000A", L"#a", "leading zeros dropped"},
        {L"#1", L"#1", "one digit"},
        {L"#0", L"#0", "no colour"},
        {L"7F00FF00", L"#7f00ff00", "without the hash"},
    };
    for (const wchar_t* name : names) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.note << " as " << std::string(name, name + wcslen(name)));
            CControlUI control;
            control.SetAttribute(name, c.value);
            const std::wstring text = control.GetAttribute(name);
            EXPECT_EQ(text, c.expected);
            CControlUI again;
            again.SetAttribute(name, text.c_str());
            EXPECT_EQ(again.GetAttribute(name), text);
        }
    }
    CControlUI control;
    control.SetAttribute(L"bkcolor", L"#FF102030");
    EXPECT_EQ(control.GetAttribute(L"bkcolor1"), L"#ff102030") << "bkcolor1 is the first background colour";
    // "BkColor" is not matched to "bkcolor" and reads back empty.
    EXPECT_EQ(control.GetAttribute(L"BkColor"), L"") << "names compare with letter case";
}

TEST(UIControlReadBack, BorderSizeReadsBackAsPaintedAndSetsTheSameBorderAgain) {
    struct Case {
        const wchar_t* set;  // attribute list
        const wchar_t* expected;
        const char* note;
    };
    // Any non-zero side width replaces the single number. For example, "2" then left "3" reads
    // "3,0,0,0". Four zeros set no side, so the earlier single number "2" stays painted and reads
    // back.
    const Case cases[] = {
        {L"bordersize=\"2\"", L"2", "one number"},
        {L"bordersize=\"1,2,3,4\"", L"1,2,3,4", "four numbers"},
        {L"bordersize=\"0,0,2,0\"", L"0,0,2,0", "one side"},
        {L"bordersize=\"2\" leftbordersize=\"3\"", L"3,0,0,0", "a side width wins over the one number"},
        {L"bordersize=\"1,2,3,4\" bordersize=\"5\"", L"5", "one number clears the sides"},
        {L"bordersize=\"2\" bordersize=\"0,0,0,0\"", L"2", "no side set: the one number is painted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        CControlUI control;
        control.ApplyAttributeList(c.set);
        const std::wstring text = control.GetAttribute(L"bordersize");
        EXPECT_EQ(text, c.expected);
        CControlUI again;
        // Setting the text read back on a fresh control must give the same border, whether it was
        // one number or four.
        again.SetAttribute(L"bordersize", text.c_str());
        EXPECT_EQ(again.GetAttribute(L"bordersize"), text);
    }
}

TEST(UIControlReadBack, TextPaddingBorderAndLaidOutPosition) {
    DuiLib::CPaintManagerUI manager;
    auto* root = new DuiLib::CVerticalLayoutUI;
    // The inset is 10, and the label's padding adds 5 on the left and 2 on top. The label
    // therefore starts at 15,12, and pos sizes it 60 by 30, giving 15,12,75,42.
    root->ApplyAttributeList(L"inset=\"10,10,10,10\"");
    auto* label = new DuiLib::CLabelUI;
    // A non-floating control's "pos" only fixes its size; the layout decides where it goes.
    label->ApplyAttributeList(
        L"pos=\"100,100,160,130\" padding=\"5,2,0,3\" bordersize=\"1,0,1,0\" text=\"标签\" name=\"lbl\"");
    auto* second = new CControlUI;
    second->ApplyAttributeList(L"bordersize=\"3\"");
    root->Add(label);
    root->Add(second);
    manager.AttachDialog(root);
    // The paint onto an off-screen 200 by 100 surface runs the layout that "pos" reads back below;
    // no window is involved.
    auto surface = DuiLib::CRenderSurface::Create(200, 100);
    ASSERT_TRUE(manager.PaintTo(surface->GetDC(), RECT{0, 0, 200, 100}));
    struct Case {
        CControlUI* control;
        const wchar_t* name;
        const wchar_t* expected;
        const char* note;
    };
    const Case cases[] = {
        {label, L"pos", L"15,12,75,42", "laid out inside the inset and padding, sized by pos"},
        {label, L"padding", L"5,2,0,3", "outer margins"},
        {label, L"text", L"标签", "the control's text"},
        {label, L"bordersize", L"1,0,1,0", "per-side widths read back as they are painted"},
        {second, L"bordersize", L"3", "one integer sets the border width"},
        {label, L"name", L"", "a name outside the table reads as empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(c.control->GetAttribute(c.name), c.expected);
    }
}

}  // namespace
