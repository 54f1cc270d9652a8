// The table of the "item..." attributes shared by lists and combos.
#include "toolkit/controls/UIListItemAttributes.h"

#include "toolkit/controls/UIListText.h"
#include "toolkit/core/UIAttributeTable.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {
namespace {

// Each instantiation writes one colour field, named by pointer-to-member, so every colour row of
// the table shares ParseColour.
template <uint32_t TListInfoUI::*Member>
void Colour(TListInfoUI& info, const wchar_t* value) {
    info.*Member = ParseColour(value);
}

// The value is stored as given, with no parsing.
template <CDuiString TListInfoUI::*Member>
void Image(TListInfoUI& info, const wchar_t* value) {
    info.*Member = value;
}

// Rows are tested in this order by ApplyAttributeRow and listed in this order by
// AppendListItemAttributeNames. "itemalign" changes only the horizontal bits of uTextStyle and
// keeps the rest.
const TAttributeRow<TListInfoUI> kListItemAttributes[] = {
    {L"itemfont", [](TListInfoUI& i, const wchar_t* v) { i.nFont = ParseInt(v); }, L"font of the rows"},
    {L"itemalign", [](TListInfoUI& i, const wchar_t* v) { i.uTextStyle = WithHorizontalAlign(i.uTextStyle, v); },
     L"text alignment of the rows"},
    {L"itemtextpadding", [](TListInfoUI& i, const wchar_t* v) { i.rcTextPadding = ParseRectValue(v); },
     L"inner margins of row texts"},
    {L"itemtextcolor", Colour<&TListInfoUI::dwTextColor>, L"row text"},
    {L"itembkcolor", Colour<&TListInfoUI::dwBkColor>, L"row background"},
    {L"itembkimage", Image<&TListInfoUI::sBkImage>, L"row background image"},
    {L"itemaltbk", [](TListInfoUI& i, const wchar_t* v) { i.bAlternateBk = ParseBool(v); },
     L"alternate row background"},
    {L"itemselectedtextcolor", Colour<&TListInfoUI::dwSelectedTextColor>, L"selected row text"},
    {L"itemselectedbkcolor", Colour<&TListInfoUI::dwSelectedBkColor>, L"selected row background"},
    {L"itemselectedimage", Image<&TListInfoUI::sSelectedImage>, L"selected row image"},
    {L"itemhottextcolor", Colour<&TListInfoUI::dwHotTextColor>, L"row text under the mouse"},
    {L"itemhotbkcolor", Colour<&TListInfoUI::dwHotBkColor>, L"row background under the mouse"},
    {L"itemhotimage", Image<&TListInfoUI::sHotImage>, L"row image under the mouse"},
    {L"itemdisabledtextcolor", Colour<&TListInfoUI::dwDisabledTextColor>, L"disabled row text"},
    {L"itemdisabledbkcolor", Colour<&TListInfoUI::dwDisabledBkColor>, L"disabled row background"},
    {L"itemdisabledimage", Image<&TListInfoUI::sDisabledImage>, L"disabled row image"},
    {L"itemlinecolor", Colour<&TListInfoUI::dwLineColor>, L"line between rows"},
    {L"itemshowhtml", [](TListInfoUI& i, const wchar_t* v) { i.bShowHtml = ParseBool(v); },
     L"row texts are formatted text"},
};

}  // namespace

// False for a name not in the table, so the caller can hand it to its base class.
bool ApplyListItemAttribute(TListInfoUI& info, LPCTSTR pstrName, LPCTSTR pstrValue) {
    return ApplyAttributeRow(kListItemAttributes, info, pstrName, pstrValue);
}

// Only the names are appended, in table order, to the entry the caller passes.
void AppendListItemAttributeNames(TAttributeNames& names) {
    for (const TAttributeRow<TListInfoUI>& row : kListItemAttributes) names.names.push_back(row.name);
}

}  // namespace DuiLib
