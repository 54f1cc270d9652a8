// What the main window's code needs to know about the shape of its list rows: a script
// row's buttons and name editor sit in cells one level below the row, and a folder row
// holds its option and buttons directly. UI thread only.
#pragma once

#include "toolkit/core/UIControl.h"

namespace app {

// The row of a control inside a script row's cell (a row button, the name label or its
// editor): the control's parent's parent; null when there is none.
DuiLib::CControlUI* ScriptRowOf(DuiLib::CControlUI* cellControl);

// Enables or disables a run's three buttons: Run itself and Edit and Delete beside it.
void SetRunButtonsEnabled(DuiLib::CControlUI* runButton, bool enabled);

// The control named `name` among the children of `container` and below; null if none.
DuiLib::CControlUI* FindChild(DuiLib::CControlUI* container, const wchar_t* name);

}  // namespace app
