// The builder's inner part: the layout's resource elements, and the control tree built
// level by level. Used by CDialogBuilder only.
#pragma once

#include "toolkit/builder/Markup.h"
#include "toolkit/core/UIControl.h"
#include "toolkit/core/UIEvents.h"

namespace DuiLib {

class CPaintManagerUI;

// "Image", "Font" and "Default" children of the root, in document order; then the root's
// attributes when it is a "Window" and the manager has a window.
void ApplyLayoutResources(CMarkupNode root, CPaintManagerUI& manager);

struct LevelContext {
    IDialogBuilderCallback* callback = nullptr;  // not owned; may be null
    CPaintManagerUI* manager = nullptr;          // not owned; may be null
    const wchar_t* resourceType = nullptr;       // set: "Include" sources are resource numbers
};

// Builds the elements from `first` and its siblings into `parent` (null only at the top
// level: the first control is then kept for the caller, later ones deleted). Returns the
// first control built on the level.
CControlUI* BuildLevel(const LevelContext& context, CMarkupNode first, CControlUI* parent);

}  // namespace DuiLib
