// What a layout builds into where the look once depended on attribute order or on a font
// the layout did not name: scroll bar thickness, the selected option of a group, and the
// native edit box over the painted text.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/builder/UIDlgBuilder.h"
#include "toolkit/controls/UIEdit.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/core/UIManager.h"
#include "toolkit/layouts/UIScrollBar.h"

namespace {

using DuiLib::CControlUI;

// A tree built from `body` (the inside of a vertical layout) by a manager without a
// window, laid out over 300 by 200.
class Built {
public:
    explicit Built(const std::wstring& body) {
        manager_.Init(nullptr);
        DuiLib::CDialogBuilder builder;
        const std::wstring xml = L"<Window><VerticalLayout>" + body + L"</VerticalLayout></Window>";
        root_ = builder.Create(xml.c_str(), nullptr, nullptr, &manager_);
        if (root_ == nullptr) return;
        manager_.AttachDialog(root_);
        root_->SetPos(RECT{0, 0, 300, 200});
    }
    template <class T>
    T* Find(const wchar_t* name) {
        return static_cast<T*>(manager_.FindControl(name));
    }
    DuiLib::CPaintManagerUI& Manager() { return manager_; }

private:
    DuiLib::CPaintManagerUI manager_;
    CControlUI* root_ = nullptr;
};

TEST(UIBuiltLook, ScrollBarThicknessDoesNotDependOnAttributeOrder) {
    const struct {
        const wchar_t* attributes;
        SIZE fixed;
        const char* note;
    } rows[] = {
        {L"hor=\"true\" width=\"200\" height=\"10\"", {200, 10}, "hor first"},
        {L"width=\"200\" height=\"10\" hor=\"true\"", {200, 10}, "hor last"},
        {L"height=\"10\" hor=\"true\" width=\"200\"", {200, 10}, "hor between"},
        {L"hor=\"true\"", {0, 16}, "horizontal without sizes: the default thickness as height"},
        {L"width=\"120\" hor=\"true\"", {120, 16}, "a horizontal length only"},
        {L"height=\"120\"", {16, 120}, "vertical without width: the default thickness as width"},
        {L"hor=\"true\" hor=\"false\" width=\"12\"", {12, 0}, "back to vertical, own width"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Built built(L"<ScrollBar name=\"bar\" " + std::wstring(row.attributes) + L" />");
        auto* bar = built.Find<DuiLib::CScrollBarUI>(L"bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetFixedWidth(), row.fixed.cx);
        EXPECT_EQ(bar->GetFixedHeight(), row.fixed.cy);
        const SIZE estimate = bar->EstimateSize(SIZE{300, 200});
        EXPECT_EQ(estimate.cx, row.fixed.cx);
        EXPECT_EQ(estimate.cy, row.fixed.cy);
    }
}

// The layout's "selected" is applied before the option joins its group: the later one
// must still win, as when the user selects it.
TEST(UIBuiltLook, OfTwoSelectedOptionsInAGroupTheLaterWins) {
    const struct {
        const wchar_t* body;
        const wchar_t* selected;  // the one option selected afterwards
        const char* note;
    } rows[] = {
        {L"<Option name=\"a\" group=\"g\" selected=\"true\" /><Option name=\"b\" group=\"g\" selected=\"true\" />"
         L"<Option name=\"c\" group=\"g\" />",
         L"b", "siblings"},
        {L"<Option name=\"a\" selected=\"true\" group=\"g\" /><HorizontalLayout><Option name=\"b\" group=\"g\" />"
         L"<Option name=\"c\" selected=\"true\" group=\"g\" /></HorizontalLayout>",
         L"c", "in another container, selected before the group is named"},
        {L"<Option name=\"a\" group=\"g\" selected=\"true\" /><Option name=\"b\" group=\"h\" selected=\"true\" />"
         L"<Option name=\"c\" group=\"g\" />",
         L"a b", "different groups keep their own"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        Built built(row.body);
        std::wstring selected;
        for (const wchar_t* name : {L"a", L"b", L"c"}) {
            auto* option = built.Find<DuiLib::COptionUI>(name);
            ASSERT_NE(option, nullptr);
            if (option->IsSelected()) selected += (selected.empty() ? L"" : L" ") + std::wstring(name);
        }
        EXPECT_EQ(selected, row.selected);
    }
}

// Without a font of its own the box is as tall as a line of the default font and centred,
// as the painted text is; a box over the whole text area shows the text jump while edited.
TEST(UIBuiltLook, NativeEditBoxIsOneLineOfTheDefaultFontHigh) {
    Built built(L"<Edit name=\"edt\" height=\"40\" text=\"abc\" />");
    auto* edit = built.Find<DuiLib::CEditUI>(L"edt");
    ASSERT_NE(edit, nullptr);
    const DuiLib::TFontInfo* font = built.Manager().GetDefaultFontInfo();
    ASSERT_NE(font, nullptr);
    const RECT box = edit->GetNativeEditRect();
    EXPECT_EQ(box.bottom - box.top, font->tm.tmHeight);
    const RECT pos = edit->GetPos();
    EXPECT_LE(std::abs((box.top - pos.top) - (pos.bottom - box.bottom)), 1) << "centred in the control";
}

}  // namespace
