// The attribute tables every control class keeps (the label family, lists, layouts,
// scroll bars, the paint manager's window attributes): one row per attribute name with the
// function that applies a value and a one-line description. Each class's SetAttribute
// looks its own table up and hands every name it does not answer to its base class, so
// own names win.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cwchar>

#include "toolkit/core/UIControl.h"
#include "toolkit/core/ValueSyntax.h"

namespace DuiLib {

template <class Control>
struct TAttributeRow {
    const wchar_t* name;  // compared exactly, with letter case
    void (*apply)(Control& control, const wchar_t* value);  // value never null
    const wchar_t* description;
};

// Applies the row named `name`; false when the table has no such row (the caller then
// asks its base class). A null value reads as an empty text.
template <class Control, size_t N>
bool ApplyAttributeRow(const TAttributeRow<Control> (&table)[N], Control& control, const wchar_t* name,
                       const wchar_t* value) {
    if (!name) return false;
    for (const TAttributeRow<Control>& row : table) {
        if (std::wcscmp(row.name, name) == 0) {
            row.apply(control, value ? value : L"");
            return true;
        }
    }
    return false;
}

// A class's own part of GetAttributeNames: the table's names in its order, followed by
// the names of any further tables the class asks before its base.
template <class Control, size_t N>
TAttributeNames AttributeNamesOf(const wchar_t* className, const TAttributeRow<Control> (&table)[N]) {
    TAttributeNames names{className, {}};
    for (const TAttributeRow<Control>& row : table) names.names.push_back(row.name);
    return names;
}

// Value forms the tables share.
inline RECT ParseRectValue(const wchar_t* value) {
    const UIRect rect = ParseRect(value);
    return RECT{rect.left, rect.top, rect.right, rect.bottom};
}
inline SIZE ParseSizeValue(const wchar_t* value) {
    const UISize size = ParseSize(value);
    return SIZE{size.cx, size.cy};
}

}  // namespace DuiLib
