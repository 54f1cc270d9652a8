// CVQWindow objects: a record naming a window of the engine's ScriptWindowSet by id.
#include "natives/ScriptWindowBinding.h"

#include <string>
#include <utility>

#include "base/Utf.h"
#include "engine/Binding.h"
#include "natives/ScriptControlObject.h"
#include "natives/ScriptWindowSet.h"
#include "toolkit/builder/LayoutBuildScope.h"

namespace natives {
namespace {

constexpr char kLayoutFailureText[] = "加载资源文件失败";

struct WindowRef : engine::Record {
    static const engine::RecordType kType;
    explicit WindowRef(ScriptWindowSet::WindowToken window)
        : Record(kType), token(std::move(window)), id(token ? *token : 0) {}
    const ScriptWindowSet::WindowToken token;  // keeps a closed window readable; null: none made
    const uint32_t id;                         // 0: no window was made
};

const engine::RecordType WindowRef::kType{"CVQWindow"};

uint32_t WindowIdOfThis(duk_context* ctx) {
    duk_push_this(ctx);
    const WindowRef* ref = engine::GetRecordAs<WindowRef>(ctx, -1);
    duk_pop(ctx);
    return ref != nullptr ? ref->id : 0;
}

// A missing argument reads as undefined, whose text is "undefined".
std::wstring ArgumentText(duk_context* ctx, duk_idx_t index) {
    return index < duk_get_top(ctx) ? engine::ToWide(ctx, index) : L"undefined";
}

bool OptionalBoolean(duk_context* ctx, duk_idx_t index, bool fallback) {
    return index < duk_get_top(ctx) && !duk_is_undefined(ctx, index) ? duk_to_boolean(ctx, index) != 0 : fallback;
}

// new CVQWindow (xml, folder): no window for the layout name "undefined"; a layout that
// cannot be built is a script error naming it. A stop asked for while the layout is
// built ends the build and the run.
duk_ret_t Construct(duk_context* ctx) {
    if (!duk_is_constructor_call(ctx)) engine::ThrowTypeError(ctx, "CVQWindow needs new");
    const std::wstring xml = ArgumentText(ctx, 0);
    const std::wstring folder = ArgumentText(ctx, 1);
    const engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    ScriptWindowSet::WindowToken token;
    if (xml != L"undefined" && !engine.IsStopRequested()) {
        ScriptWindowSet& set = ScriptWindowSet::Of(ctx);
        set.Sweep(ctx);
        std::wstring failure;
        {
            const DuiLib::LayoutBuildStopCheck stopCheck([&engine] { return engine.IsStopRequested(); });
            token = set.Open(xml, folder, failure);
        }
        engine::ThrowIfStopped(ctx);
        if (!token) {
            engine::ThrowError(ctx, std::string(kLayoutFailureText) + ": " + base::WStringToUtf8(folder) + "\\" +
                                        base::WStringToUtf8(xml) + ": " + base::WStringToUtf8(failure));
        }
    }
    duk_push_this(ctx);
    engine::AttachRecord(ctx, -1, std::make_unique<WindowRef>(std::move(token)));
    return 0;
}

// What a method needs of its window: the native window, or only the controls, which a
// closed window keeps while the script holds it.
enum class Needs { kOpenWindow, kControls };

// Runs `Body` with the window behind `this`, or not at all when the object holds none
// or the window lacks what the method needs.
template <duk_ret_t (*Body)(duk_context*, ScriptWindowSet&, uint32_t, CVQWindow&), Needs kNeeds = Needs::kOpenWindow>
duk_ret_t WindowMethod(duk_context* ctx) {
    const uint32_t id = WindowIdOfThis(ctx);
    return ScriptWindowMethod(ctx, id, [ctx, id](ScriptWindowSet& set) {
        CVQWindow* window = kNeeds == Needs::kOpenWindow ? set.Find(id) : set.FindKept(id);
        return window != nullptr ? Body(ctx, set, id, *window) : 0;
    });
}

duk_ret_t CenterWindow(duk_context*, ScriptWindowSet&, uint32_t, CVQWindow& window) {
    window.CenterWindow();
    return 0;
}

// Returns when the window is closed, or early when the engine is asked to stop; an
// error a callback left is thrown afterwards (by the method frame).
duk_ret_t ShowModal(duk_context* ctx, ScriptWindowSet& set, uint32_t id, CVQWindow&) {
    set.RunModal(id);
    engine::ThrowIfStopped(ctx);
    return 0;
}

duk_ret_t ShowWindow(duk_context* ctx, ScriptWindowSet&, uint32_t, CVQWindow& window) {
    window.ShowWindow(OptionalBoolean(ctx, 0, true), OptionalBoolean(ctx, 1, false));
    return 0;
}

duk_ret_t FindControl(duk_context* ctx, ScriptWindowSet&, uint32_t id, CVQWindow& window) {
    if (duk_get_top(ctx) == 0) {
        duk_push_null(ctx);
        return 1;
    }
    const std::wstring name = engine::ToWide(ctx, 0);
    PushControlObject(ctx, id, window.GetPaintManager().FindControl(name.c_str()));
    return 1;
}

// OnClick (fn) and OnNotify (fn): anything but a function stores nothing and gives null.
template <const char* Kind>
duk_ret_t StoreCallback(duk_context* ctx, ScriptWindowSet&, uint32_t id, CVQWindow&) {
    if (!duk_is_function(ctx, 0)) {
        duk_push_null(ctx);
        return 1;
    }
    ScriptWindowSet::StoreCallback(ctx, id, Kind, 0);
    return 0;
}

constexpr char kClick[] = "click";
constexpr char kNotify[] = "notify";

const duk_function_list_entry kWindowMethods[] = {
    {"CenterWindow", WindowMethod<CenterWindow>, 0},
    {"ShowModal", WindowMethod<ShowModal>, 0},
    {"ShowWindow", WindowMethod<ShowWindow>, DUK_VARARGS},
    {"FindControl", WindowMethod<FindControl, Needs::kControls>, DUK_VARARGS},
    {"OnClick", WindowMethod<StoreCallback<kClick>>, 1},
    {"OnNotify", WindowMethod<StoreCallback<kNotify>>, 1},
    {nullptr, nullptr, 0},
};

}  // namespace

void RegisterScriptWindowClass(engine::ScriptEngine&, duk_context* ctx) {
    duk_push_c_function(ctx, Construct, DUK_VARARGS);  // [ ctor ]
    duk_push_string(ctx, "name");
    duk_push_string(ctx, "CVQWindow");
    duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
    duk_push_object(ctx);  // [ ctor proto ]
    duk_put_function_list(ctx, -1, kWindowMethods);
    duk_dup(ctx, -2);
    duk_put_prop_string(ctx, -2, "constructor");
    duk_put_prop_string(ctx, -2, "prototype");  // [ ctor ]
    duk_put_global_string(ctx, "CVQWindow");
    RegisterControlObjectPrototype(ctx);
}

}  // namespace natives
