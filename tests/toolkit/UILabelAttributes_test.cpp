// Attributes of the label family (labels, texts, buttons, options, check boxes, progress
// bars, edit boxes): each name reaches its property, names pass down the class chain, and
// names nobody answers change nothing. No window is needed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/builder/UIControlFactory.h"
#include "toolkit/controls/UIButton.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/controls/UIProgress.h"
#include "toolkit/controls/UIText.h"

using namespace DuiLib;

namespace {

using Attributes = std::vector<std::pair<const wchar_t*, const wchar_t*>>;

// Applies the pairs in list order, so a later pair with the same name overrides an earlier one.
// The ellipsis row relies on this.
void Apply(CControlUI& control, const Attributes& attributes) {
    for (const auto& [name, value] : attributes) control.SetAttribute(name, value);
}

// Formats a rectangle as left,top,right,bottom, the same order in which the textpadding value is
// written.
std::wstring Rect(const RECT& rc) {
    return std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) + L"," + std::to_wstring(rc.right) + L"," +
           std::to_wstring(rc.bottom);
}

// Splits an ARGB colour into alpha and the 24-bit RGB, both as decimal numbers. For #FF386382 that
// is 255 and 0x386382, written as 255:3695490.
std::wstring Hex(uint32_t value) { return std::to_wstring(value >> 24) + L":" + std::to_wstring(value & 0xFFFFFF); }

// One attribute check: the name and value to set, a reader that turns the resulting property into
// text, and the text expected. Capture-free lambdas convert to the function pointer.
template <class T>
struct PropertyRow {
    const wchar_t* name;
    const wchar_t* value;
    std::wstring (*read)(T& control);
    const wchar_t* expected;
};

// Builds a fresh control for every row, so rows never see each other's settings. This is why two
// rows may set the same name to different values, as selected does. N is deduced from the array
// size.
template <class T, size_t N>
void ExpectProperties(const PropertyRow<T> (&rows)[N]) {
    for (const PropertyRow<T>& row : rows) {
        // Narrows the attribute name character by character so that a failure names its row.
        SCOPED_TRACE(testing::Message() << "attribute " << std::string(row.name, row.name + wcslen(row.name)));
        T control;
        control.SetAttribute(row.name, row.value);
        EXPECT_EQ(row.read(control), row.expected);
    }
}

}  // namespace

TEST(UILabelAttributes, ElementsBuildTheirClasses) {
    const struct {
        const wchar_t* element;
        const wchar_t* className;
        const wchar_t* interfaceName;
    } rows[] = {
        {L"Label", L"LabelUI", L"Label"},       {L"Text", L"TextUI", L"Text"},
        {L"Button", L"ButtonUI", L"Button"},    {L"Option", L"OptionUI", L"Option"},
        {L"CheckBox", L"CheckBoxUI", L"CheckBox"}, {L"Progress", L"ProgressUI", L"Progress"},
        {L"Edit", L"EditUI", L"Edit"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "element " << std::string(row.element, row.element + wcslen(row.element)));
        // The unique_ptr owns each built control, so an early return from a failed ASSERT does not
        // leak it.
        std::unique_ptr<CControlUI> control(CreateControlForElement(row.element));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->GetClass(), row.className);
        // Asking for the class's own interface must give back the control itself, and so must
        // asking for Label.
        EXPECT_EQ(control->GetInterface(row.interfaceName), control.get());
        EXPECT_EQ(control->GetInterface(L"Label"), control.get()) << "every class of the family is a label";
        EXPECT_EQ(control->GetInterface(L"Nothing"), nullptr);
    }
    // The lower-case element builds nothing, so there is nothing to delete here.
    EXPECT_EQ(CreateControlForElement(L"label"), nullptr) << "element names compare with letter case";
    std::unique_ptr<CControlUI> check(CreateControlForElement(L"CheckBox"));
    EXPECT_NE(check->GetInterface(L"Option"), nullptr) << "a check box is an option";
    std::unique_ptr<CControlUI> button(CreateControlForElement(L"Button"));
    EXPECT_EQ(button->GetInterface(L"Option"), nullptr);
}

// Each row applies its attributes to a new label. It then requires every bit in set to be on and
// every bit in clear to be off; bits in neither mask are not checked. Going by the rows, center
// keeps DT_SINGLELINE, left or right drops it, and a later valign sets it again.
TEST(UILabelAttributes, AlignmentWordsApplyInFixedOrder) {
    const struct {
        Attributes attributes;
        UINT set;
        UINT clear;
        const char* note;
    } rows[] = {
        {{}, DT_SINGLELINE | DT_VCENTER, DT_CENTER | DT_RIGHT, "a label is one centred line by default"},
        {{{L"align", L"center right"}}, DT_RIGHT, DT_CENTER | DT_SINGLELINE, "right wins over center"},
        {{{L"align", L"right center"}}, DT_RIGHT, DT_CENTER, "the order of the words does not matter"},
        {{{L"align", L"center"}}, DT_CENTER | DT_SINGLELINE, DT_RIGHT, "center keeps the single line"},
        {{{L"valign", L"vcenter"}, {L"align", L"left"}}, DT_VCENTER, DT_SINGLELINE | DT_CENTER | DT_RIGHT,
         "left after vcenter leaves the text multi-line"},
        {{{L"align", L"left"}, {L"valign", L"bottom"}}, DT_BOTTOM | DT_SINGLELINE, DT_VCENTER | DT_TOP,
         "valign makes it single-line again"},
        {{{L"valign", L"top"}}, DT_SINGLELINE, DT_VCENTER | DT_BOTTOM, "top"},
        {{{L"align", L"LEFT"}}, DT_SINGLELINE, DT_CENTER | DT_RIGHT, "words compare with letter case"},
        {{{L"endellipsis", L"true"}}, DT_END_ELLIPSIS | DT_SINGLELINE, 0, "ellipsis on"},
        {{{L"endellipsis", L"true"}, {L"endellipsis", L"True"}}, DT_SINGLELINE, DT_END_ELLIPSIS,
         "only lower-case true is true"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CLabelUI label;
        Apply(label, row.attributes);
        EXPECT_EQ(label.GetTextStyle() & row.set, row.set);
        EXPECT_EQ(label.GetTextStyle() & row.clear, 0u);
    }
}

// Colours are read back through Hex. " #80FF0000", despite its leading space, must give alpha 128
// and RGB 0xFF0000, which is 16711680. The misspelled textcolour is answered by no class and
// leaves the colour at 0, shown as 0:0.
TEST(UILabelAttributes, LabelNamesReachTheirProperties) {
    static const PropertyRow<CLabelUI> rows[] = {
        {L"font", L"2", [](CLabelUI& c) { return std::to_wstring(c.GetFont()); }, L"2"},
        {L"textcolor", L"#FF386382", [](CLabelUI& c) { return Hex(c.GetTextColor()); }, L"255:3695490"},
        {L"disabledtextcolor", L" #80FF0000", [](CLabelUI& c) { return Hex(c.GetDisabledTextColor()); },
         L"128:16711680"},
        {L"textpadding", L"1,2,3,4", [](CLabelUI& c) { return Rect(c.GetTextPadding()); }, L"1,2,3,4"},
        {L"showhtml", L"true", [](CLabelUI& c) { return std::to_wstring(c.IsShowHtml()); }, L"1"},
        {L"enabledeffect", L"true", [](CLabelUI& c) { return std::to_wstring(c.GetTextEffects().enabled); }, L"1"},
        {L"enabledstroke", L"true", [](CLabelUI& c) { return std::to_wstring(c.GetTextEffects().stroke); }, L"1"},
        {L"enabledshadow", L"true", [](CLabelUI& c) { return std::to_wstring(c.GetTextEffects().shadow); }, L"1"},
        {L"shadowoffset", L"3,4",
         [](CLabelUI& c) {
             const SIZE s = c.GetTextEffects().shadowOffset;
             return std::to_wstring(s.cx) + L"," + std::to_wstring(s.cy);
         },
         L"3,4"},
        {L"strokecolor", L"#FF00FF00", [](CLabelUI& c) { return Hex(c.GetTextEffects().strokeColor); },
         L"255:65280"},
        {L"textshadowcolora", L"#FF0000FF", [](CLabelUI& c) { return Hex(c.GetTextEffects().shadowColorA); },
         L"255:255"},
        {L"gradientlength", L"7", [](CLabelUI& c) { return std::to_wstring(c.GetTextEffects().gradientLength); },
         L"7"},
        {L"transtext1", L"90", [](CLabelUI& c) { return std::to_wstring(c.GetTextEffects().textTrans1); }, L"90"},
        {L"textcolour", L"#FFFF0000", [](CLabelUI& c) { return Hex(c.GetTextColor()); }, L"0:0"},
    };
    ExpectProperties(rows);
}

// COptionUI answers both its own names and the button names it inherits. bkcolor is read back
// through GetAttribute, which yields lower-case hex, so #FF386382 returns as #ff386382.
TEST(UILabelAttributes, ButtonAndOptionNamesReachTheirProperties) {
    static const PropertyRow<COptionUI> rows[] = {
        {L"normalimage", L"n.png", [](COptionUI& c) { return std::wstring(c.GetNormalImage()); }, L"n.png"},
        {L"hotimage", L"h.png", [](COptionUI& c) { return std::wstring(c.GetHotImage()); }, L"h.png"},
        {L"pushedimage", L"p.png", [](COptionUI& c) { return std::wstring(c.GetPushedImage()); }, L"p.png"},
        {L"focusedimage", L"f.png", [](COptionUI& c) { return std::wstring(c.GetFocusedImage()); }, L"f.png"},
        {L"disabledimage", L"d.png", [](COptionUI& c) { return std::wstring(c.GetDisabledImage()); }, L"d.png"},
        {L"foreimage", L"file='fi.png' dest='4,3,20,19'", [](COptionUI& c) { return std::wstring(c.GetForeImage()); },
         L"file='fi.png' dest='4,3,20,19'"},
        {L"hotforeimage", L"hf.png", [](COptionUI& c) { return std::wstring(c.GetHotForeImage()); }, L"hf.png"},
        {L"hotbkcolor", L"#fffff7ea", [](COptionUI& c) { return Hex(c.GetHotBkColor()); }, L"255:16775146"},
        {L"hottextcolor", L"#FF000001", [](COptionUI& c) { return Hex(c.GetHotTextColor()); }, L"255:1"},
        {L"pushedtextcolor", L"#FF000002", [](COptionUI& c) { return Hex(c.GetPushedTextColor()); }, L"255:2"},
        {L"focusedtextcolor", L"#FF000003", [](COptionUI& c) { return Hex(c.GetFocusedTextColor()); }, L"255:3"},
        {L"group", L"dirlist", [](COptionUI& c) { return std::wstring(c.GetGroup()); }, L"dirlist"},
        {L"selected", L"true", [](COptionUI& c) { return std::to_wstring(c.IsSelected()); }, L"1"},
        {L"selected", L"false", [](COptionUI& c) { return std::to_wstring(c.IsSelected()); }, L"0"},
        {L"selectedimage", L"s.png", [](COptionUI& c) { return std::wstring(c.GetSelectedImage()); }, L"s.png"},
        {L"selectedhotimage", L"sh.png", [](COptionUI& c) { return std::wstring(c.GetSelectedHotImage()); },
         L"sh.png"},
        {L"selectedbkcolor", L"#ff62819b", [](COptionUI& c) { return Hex(c.GetSelectedBkColor()); }, L"255:6455707"},
        {L"selectedtextcolor", L"#ffffffff", [](COptionUI& c) { return Hex(c.GetSelectedTextColor()); },
         L"255:16777215"},
        {L"textcolor", L"#FF000004", [](COptionUI& c) { return Hex(c.GetTextColor()); }, L"255:4"},
        {L"bkcolor", L"#FF386382", [](COptionUI& c) { return std::wstring(c.GetAttribute(L"bkcolor")); },
         L"#ff386382"},
    };
    ExpectProperties(rows);

    // Setting selected as an attribute sets the check, and clearing the check clears the selection
    // as well.
    CCheckBoxUI check;
    check.SetAttribute(L"selected", L"true");
    EXPECT_TRUE(check.GetCheck());
    check.SetCheck(false);
    EXPECT_FALSE(check.IsSelected());
}

// The row that reads GetWindowStyls after numberonly false expects 0 on a fresh edit. The
// pushedimage row reads the normal image, which must stay empty.
TEST(UILabelAttributes, EditNamesReachTheirProperties) {
    static const PropertyRow<CEditUI> rows[] = {
        {L"readonly", L"true", [](CEditUI& c) { return std::to_wstring(c.IsReadOnly()); }, L"1"},
        {L"numberonly", L"true", [](CEditUI& c) { return std::to_wstring(c.IsNumberOnly()); }, L"1"},
        {L"numberonly", L"false", [](CEditUI& c) { return std::to_wstring(c.GetWindowStyls()); }, L"0"},
        {L"password", L"true", [](CEditUI& c) { return std::to_wstring(c.IsPasswordMode()); }, L"1"},
        {L"maxchar", L"12", [](CEditUI& c) { return std::to_wstring(c.GetMaxChar()); }, L"12"},
        {L"normalimage", L"n.png", [](CEditUI& c) { return std::wstring(c.GetNormalImage()); }, L"n.png"},
        {L"hotimage", L"h.png", [](CEditUI& c) { return std::wstring(c.GetHotImage()); }, L"h.png"},
        {L"focusedimage", L"f.png", [](CEditUI& c) { return std::wstring(c.GetFocusedImage()); }, L"f.png"},
        {L"disabledimage", L"d.png", [](CEditUI& c) { return std::wstring(c.GetDisabledImage()); }, L"d.png"},
        {L"nativebkcolor", L"#FF102030", [](CEditUI& c) { return Hex(c.GetNativeEditBkColor()); }, L"255:1056816"},
        {L"pushedimage", L"p.png", [](CEditUI& c) { return std::wstring(c.GetNormalImage()); }, L""},
        {L"text", L"abc", [](CEditUI& c) { return std::wstring(c.GetAttribute(L"text")); }, L"abc"},
    };
    ExpectProperties(rows);

    // Defaults of an edit box with no attributes: padding 4,3,4,3, a white background and a limit
    // of 255 characters.
    CEditUI edit;
    EXPECT_EQ(Rect(edit.GetTextPadding()), L"4,3,4,3");
    EXPECT_EQ(edit.GetAttribute(L"bkcolor"), L"#ffffffff");
    EXPECT_EQ(edit.GetMaxChar(), 255u);
    EXPECT_EQ(edit.GetNativeEditBkColor(), 0xFFFFFFFFu) << "the native box keeps the system's colours";
    EXPECT_EQ(edit.GetNativeWindow(), nullptr) << "no native window without the focus";
}

// The bar sits at 10,20 to 110,30, so it is 100 wide and 10 high. The filled share of the width is
// (value - min) / (max - min). For example, 50 of 0-100 fills to 10+50=60, and 15 of 10-20 fills
// to the same point. Values outside the range are clamped, and an empty range fills nothing. For
// the widest range, max - min is 4294967294, which is beyond an int, yet it must fill fully.
// Vertically, 30 of 100 fills 3 of the 10 pixels from the bottom, giving a top of 27.
TEST(UILabelAttributes, ProgressFillsItsShareOfTheBar) {
    const struct {
        Attributes attributes;
        const wchar_t* filled;
        const char* note;
    } rows[] = {
        {{{L"value", L"50"}}, L"10,20,60,30", "half of 0-100"},
        {{{L"min", L"10"}, {L"max", L"20"}, {L"value", L"15"}}, L"10,20,60,30", "half of 10-20"},
        {{{L"value", L"150"}}, L"10,20,110,30", "above the maximum: full"},
        {{{L"value", L"-5"}}, L"10,20,10,30", "below the minimum: empty"},
        {{{L"min", L"5"}, {L"max", L"5"}, {L"value", L"5"}}, L"10,20,10,30", "empty range: nothing filled"},
        {{{L"min", L"-2147483647"}, {L"max", L"2147483647"}, {L"value", L"2147483647"}}, L"10,20,110,30",
         "the widest range does not overflow"},
        {{{L"hor", L"false"}, {L"value", L"30"}}, L"10,27,110,30", "vertical: from the bottom"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        CProgressUI progress;
        // The bar is placed before the attributes are applied. The filled rectangle is read after
        // both steps.
        progress.SetPos(RECT{10, 20, 110, 30}, false);
        Apply(progress, row.attributes);
        EXPECT_EQ(Rect(progress.GetFilledRect()), row.filled);
    }
    // Progress answers its own names and passes the others, such as align, through to the label.
    CProgressUI progress;
    progress.SetAttribute(L"isstretchfore", L"false");
    progress.SetAttribute(L"foreimage", L"bar.png");
    EXPECT_FALSE(progress.IsStretchForeImage());
    EXPECT_EQ(progress.GetForeImage(), L"bar.png");
    progress.SetAttribute(L"align", L"right");
    EXPECT_EQ(progress.GetTextStyle() & DT_RIGHT, static_cast<UINT>(DT_RIGHT)) << "label names pass through";
}
