// The builder's inner part: the layout's resource elements, and the control tree built
// level by level. Used by CDialogBuilder only.
#pragma once

#include "toolkit/Markup.h"
#include "toolkit/UIControl.h"
#include "toolkit/UIEvents.h"

namespace DuiLib {

class CPaintManagerUI;

// Counts the nesting of builds and element levels on this thread. The outermost scope
// starts a fresh count; once the limit is passed the whole outermost build has failed.
class LayoutNestingScope {
public:
    LayoutNestingScope();
    ~LayoutNestingScope();
    LayoutNestingScope(const LayoutNestingScope&) = delete;
    LayoutNestingScope& operator=(const LayoutNestingScope&) = delete;

    // This scope is past the limit.
    bool Exceeded() const { return exceeded_; }
    // Some scope of the current outermost build passed the limit.
    static bool BuildFailed();

private:
    bool exceeded_ = false;
};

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
