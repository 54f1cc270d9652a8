// The editor's help page: a web browser control in the layout's ActiveX control, loaded
// the first time the page is shown and kept afterwards. A browser that cannot be created
// leaves the page empty. UI thread of the editor, with COM initialised.
#pragma once

#include "toolkit/controls/UIActiveX.h"

namespace editor {

// Creates the browser object in `host` now (null host: nothing).
void CreateHelpBrowser(DuiLib::CActiveXUI* host);

// Navigates the browser to the help page (the reference beside the executable) unless it
// shows a page already.
void ShowHelpPageOnce(DuiLib::CActiveXUI* host);

}  // namespace editor
