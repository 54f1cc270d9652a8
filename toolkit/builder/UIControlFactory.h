// Layout element names to control classes: the builder asks here first and asks its
// callback only for names this table does not know.
#pragma once
#include "toolkit/core/UIControl.h"

namespace DuiLib {

// A new control of the element's class (names compare with letter case); null for a
// name the toolkit does not know.
CControlUI* CreateControlForElement(LPCTSTR elementName);

// The element names of the table, in its order.
std::vector<std::wstring> ControlElementNames();

}  // namespace DuiLib
