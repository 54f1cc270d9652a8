// Control objects: a weak reference to a control of a script window.
#include "natives/ScriptControlObject.h"

#include <string>

#include "base/Utf.h"
#include "natives/ScriptWindowSet.h"

namespace natives {
namespace {

constexpr char kPrototypeKey[] = "tvScriptControlPrototype";

struct ControlRef : engine::Record {
    static const engine::RecordType kType;
    ControlRef(uint32_t window, DuiLib::CControlUI* pointer)
        : Record(kType),
          windowId(window),
          control(pointer),
          serial(pointer != nullptr ? pointer->GetSerial() : 0),
          name(pointer != nullptr ? base::WStringToUtf8(std::wstring(pointer->GetName())) : std::string()) {}

    const uint32_t windowId;            // 0: no window
    DuiLib::CControlUI* const control;  // never followed before LiveControl accepts it
    const uint64_t serial;              // tells the control from a later one at its address
    const std::string name;             // for the error once the control is gone
};

const engine::RecordType ControlRef::kType{"control"};

// The control an object names; null when it names none. A control that is gone (its
// window released, or the control removed from it) is a script error naming it.
DuiLib::CControlUI* RequireLiveControl(duk_context* ctx, const ScriptWindowSet& set, const ControlRef* ref) {
    if (ref == nullptr || ref->control == nullptr) return nullptr;
    DuiLib::CControlUI* control = set.LiveControl(ref->windowId, ref->control, ref->serial);
    if (control == nullptr) {
        engine::ThrowError(ctx, "control \"" + ref->name + "\" is gone: its window was released or it was removed");
    }
    return control;
}

// Runs `Body` with the control behind `this`, or null when the object holds none.
template <duk_ret_t (*Body)(duk_context*, DuiLib::CControlUI*)>
duk_ret_t ControlMethod(duk_context* ctx) {
    duk_push_this(ctx);
    const ControlRef* ref = engine::GetRecordAs<ControlRef>(ctx, -1);
    duk_pop(ctx);
    const uint32_t windowId = ref != nullptr ? ref->windowId : 0;
    return ScriptWindowMethod(ctx, windowId, [ctx, ref](ScriptWindowSet& set) {
        return Body(ctx, RequireLiveControl(ctx, set, ref));
    });
}

// A missing argument is the empty text.
std::wstring OptionalText(duk_context* ctx, duk_idx_t index) {
    return index < duk_get_top(ctx) ? engine::ToWide(ctx, index) : std::wstring();
}

duk_ret_t SetAttribute(duk_context* ctx, DuiLib::CControlUI* control) {
    if (control != nullptr) control->SetAttribute(OptionalText(ctx, 0).c_str(), OptionalText(ctx, 1).c_str());
    return 0;
}

duk_ret_t GetAttribute(duk_context* ctx, DuiLib::CControlUI* control) {
    const std::wstring name = engine::ToWide(ctx, 0);  // missing: "undefined"
    engine::PushWide(ctx, control != nullptr ? std::wstring(control->GetAttribute(name.c_str())) : std::wstring());
    return 1;
}

duk_ret_t GetName(duk_context* ctx, DuiLib::CControlUI* control) {
    engine::PushWide(ctx, control != nullptr ? std::wstring(control->GetName()) : std::wstring());
    return 1;
}

const duk_function_list_entry kControlMethods[] = {
    {"SetAttribute", ControlMethod<SetAttribute>, DUK_VARARGS},
    {"GetAttribute", ControlMethod<GetAttribute>, 1},
    {"GetName", ControlMethod<GetName>, 0},
    {nullptr, nullptr, 0},
};

}  // namespace

void RegisterControlObjectPrototype(duk_context* ctx) {
    duk_push_global_stash(ctx);
    duk_push_object(ctx);
    duk_put_function_list(ctx, -1, kControlMethods);
    duk_put_prop_string(ctx, -2, kPrototypeKey);
    duk_pop(ctx);
}

void PushControlObject(duk_context* ctx, uint32_t windowId, DuiLib::CControlUI* control) {
    duk_push_object(ctx);  // [ object ]
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kPrototypeKey);  // [ object stash prototype ]
    duk_remove(ctx, -2);
    duk_set_prototype(ctx, -2);  // [ object ]
    engine::AttachRecord(ctx, -1, std::make_unique<ControlRef>(windowId, control));
}

}  // namespace natives
