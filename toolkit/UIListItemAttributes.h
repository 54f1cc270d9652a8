// The "item..." attributes of a combo: how the rows of its drop-down list look, kept in
// the list-info record the rows paint from.
#pragma once
#include <windows.h>

#include "toolkit/UIList.h"

namespace DuiLib {

// Applies one "item..." attribute to `info`; false for a name that is not one of them.
bool ApplyComboItemAttribute(TListInfoUI& info, LPCTSTR pstrName, LPCTSTR pstrValue);

}  // namespace DuiLib
