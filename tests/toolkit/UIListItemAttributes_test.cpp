// The "item..." attributes: a list and a combo take each one into their row info alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "toolkit/controls/UICombo.h"
#include "toolkit/controls/UIList.h"

namespace {

using DuiLib::TListInfoUI;

// Each case pairs an "item..." attribute and value with a predicate on the row info. Every
// attribute is set on both a list and a combo, and the predicate must then hold for both.
TEST(UIListItemAttributes, ListAndComboTakeTheSameNames) {
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        // A std::function lets each capture-free lambda sit in the same array of cases.
        std::function<bool(const TListInfoUI&)> took;
    };
    const Case cases[] = {
        {L"itemfont", L"2", [](const TListInfoUI& i) { return i.nFont == 2; }},
        {L"itemalign", L"right", [](const TListInfoUI& i) { return (i.uTextStyle & DT_RIGHT) != 0; }},
        {L"itemtextpadding", L"1,2,3,4",
         [](const TListInfoUI& i) { return i.rcTextPadding.left == 1 && i.rcTextPadding.bottom == 4; }},
        {L"itemtextcolor", L"#FF010203", [](const TListInfoUI& i) { return i.dwTextColor == 0xFF010203; }},
        {L"itembkcolor", L"#FF010204", [](const TListInfoUI& i) { return i.dwBkColor == 0xFF010204; }},
        {L"itembkimage", L"bk.png", [](const TListInfoUI& i) { return i.sBkImage == L"bk.png"; }},
        {L"itemaltbk", L"true", [](const TListInfoUI& i) { return i.bAlternateBk; }},
        {L"itemselectedtextcolor", L"#FF010205", [](const TListInfoUI& i) { return i.dwSelectedTextColor == 0xFF010205; }},
        {L"itemselectedbkcolor", L"#FF010206", [](const TListInfoUI& i) { return i.dwSelectedBkColor == 0xFF010206; }},
        {L"itemselectedimage", L"sel.png", [](const TListInfoUI& i) { return i.sSelectedImage == L"sel.png"; }},
        {L"itemhottextcolor", L"#FF010207", [](const TListInfoUI& i) { return i.dwHotTextColor == 0xFF010207; }},
        {L"itemhotbkcolor", L"#FF010208", [](const TListInfoUI& i) { return i.dwHotBkColor == 0xFF010208; }},
        {L"itemhotimage", L"hot.png", [](const TListInfoUI& i) { return i.sHotImage == L"hot.png"; }},
        {L"itemdisabledtextcolor", L"#FF010209", [](const TListInfoUI& i) { return i.dwDisabledTextColor == 0xFF010209; }},
        {L"itemdisabledbkcolor", L"#FF01020A", [](const TListInfoUI& i) { return i.dwDisabledBkColor == 0xFF01020A; }},
        {L"itemdisabledimage", L"dis.png", [](const TListInfoUI& i) { return i.sDisabledImage == L"dis.png"; }},
        {L"itemlinecolor", L"#FF01020B", [](const TListInfoUI& i) { return i.dwLineColor == 0xFF01020B; }},
        {L"itemshowhtml", L"true", [](const TListInfoUI& i) { return i.bShowHtml; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
        DuiLib::CListUI list;
        DuiLib::CComboUI combo;
        // The predicate must fail on a fresh list, so a passing case shows that the attribute
        // changed the field rather than matching a default.
        EXPECT_FALSE(c.took(*list.GetListInfo())) << "the case must change the default";
        list.SetAttribute(c.name, c.value);
        combo.SetAttribute(c.name, c.value);
        EXPECT_TRUE(c.took(*list.GetListInfo()));
        EXPECT_TRUE(c.took(*combo.GetListInfo()));
    }
}

// Setting "itemendellipsis" adds DT_END_ELLIPSIS to the list's text style but leaves the combo's
// style without it.
TEST(UIListItemAttributes, EllipsisBelongsToTheListOnly) {
    DuiLib::CListUI list;
    DuiLib::CComboUI combo;
    list.SetAttribute(L"itemendellipsis", L"true");
    combo.SetAttribute(L"itemendellipsis", L"true");
    EXPECT_NE(list.GetListInfo()->uTextStyle & DT_END_ELLIPSIS, 0u);
    EXPECT_EQ(combo.GetListInfo()->uTextStyle & DT_END_ELLIPSIS, 0u);
}

}  // namespace
