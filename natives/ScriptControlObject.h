// The script's control objects: a window id and a control pointer that is checked
// against the window's tree before every use, with the methods SetAttribute,
// GetAttribute and GetName. A new object is made for every lookup and every callback.
// An object that names no control does nothing; one whose control is gone (the window
// released, the control removed) raises a script error naming the control.
#pragma once
#include <cstdint>

#include "engine/Binding.h"
#include "toolkit/core/UIControl.h"

namespace natives {

// Makes the prototype every control object shares; once per engine, at registration.
void RegisterControlObjectPrototype(duk_context* ctx);

// [ ] -> [ control-object ]; `control` may be null (an object that holds no control).
void PushControlObject(duk_context* ctx, uint32_t windowId, DuiLib::CControlUI* control);

}  // namespace natives
