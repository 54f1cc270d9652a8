// Reading what a window's control shows, by the control's name: for windows that take
// what the user typed into their edits. Thread of the window only.
#pragma once

#include <string>

namespace DuiLib {

class CPaintManagerUI;

// The text of the control named `name` in `manager`'s tree; empty when there is none.
std::wstring ControlTextByName(const CPaintManagerUI& manager, const wchar_t* name);

}  // namespace DuiLib
