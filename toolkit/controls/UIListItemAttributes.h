// The "item..." attributes that say how list rows look, kept in the list-info record the
// rows paint from. One table serves a list's own rows and a combo's drop-down rows.
#pragma once
#include <windows.h>

#include "toolkit/controls/UIList.h"

namespace DuiLib {

// Applies one "item..." attribute to `info`; false for a name that is not one of them.
// "itemendellipsis" is a list's only: a combo's rows do not answer it.
bool ApplyListItemAttribute(TListInfoUI& info, LPCTSTR pstrName, LPCTSTR pstrValue);

// Appends the "item..." names to a class's own names, in the order they are tested.
void AppendListItemAttributeNames(TAttributeNames& names);

}  // namespace DuiLib
