// The engine's script windows: ownership, callbacks into the script, kept errors.
#include "natives/ScriptWindowSet.h"

#include <iterator>
#include <string>

#include "engine/Binding.h"
#include "natives/ScriptControlObject.h"

namespace natives {
namespace {

// Stash entries: the callbacks of each window by id, and a callback's kept error.
constexpr char kCallbacksKey[] = "tvScriptWindowCallbacks";
constexpr char kKeptErrorKey[] = "tvScriptWindowError";

// [ ] -> [ callbacks ]: the object holding every window's callbacks.
void PushCallbackTable(duk_context* ctx) {
    duk_push_global_stash(ctx);
    if (!duk_get_prop_string(ctx, -1, kCallbacksKey)) {
        duk_pop(ctx);
        duk_push_object(ctx);
        duk_dup_top(ctx);
        duk_put_prop_string(ctx, -3, kCallbacksKey);
    }
    duk_remove(ctx, -2);
}

// [ ] -> [ callback-or-undefined ]
void PushCallback(duk_context* ctx, uint32_t id, const char* kind) {
    PushCallbackTable(ctx);
    duk_get_prop_index(ctx, -1, id);  // [ table entry ]
    if (duk_is_object(ctx, -1))
        duk_get_prop_string(ctx, -1, kind);
    else
        duk_push_undefined(ctx);
    duk_remove(ctx, -2);
    duk_remove(ctx, -2);
}

void ForgetCallbacks(duk_context* ctx, uint32_t id) {
    PushCallbackTable(ctx);
    duk_del_prop_index(ctx, -1, id);
    duk_pop(ctx);
}

// What one callback call needs; the callback receives the sender's control object and,
// for notifications, the type, lParam and wParam (unsigned 32-bit).
struct CallbackCall {
    uint32_t windowId;
    const char* kind;
    const DuiLib::TNotifyUI* msg;
};

duk_ret_t CallCallback(duk_context* ctx, void* udata) {
    const CallbackCall& call = *static_cast<const CallbackCall*>(udata);
    PushCallback(ctx, call.windowId, call.kind);  // [ fn ]
    if (!duk_is_function(ctx, -1)) return 0;
    duk_push_global_object(ctx);  // [ fn receiver ]
    PushControlObject(ctx, call.windowId, call.msg->pSender);
    duk_idx_t argCount = 1;
    if (std::string(call.kind) == "notify") {
        engine::PushWide(ctx, std::wstring(call.msg->sType));
        duk_push_uint(ctx, static_cast<duk_uint_t>(static_cast<uint32_t>(call.msg->lParam)));
        duk_push_uint(ctx, static_cast<duk_uint_t>(static_cast<uint32_t>(call.msg->wParam)));
        argCount = 4;
    }
    duk_call_method(ctx, argCount);  // [ ... result ]
    return 0;
}

}  // namespace

ScriptWindowSet& ScriptWindowSet::Of(duk_context* ctx) {
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    ScriptWindowSet& set = engine.Slot<ScriptWindowSet>();
    set.engine_ = &engine;
    return set;
}

ScriptWindowSet::~ScriptWindowSet() {
    closing_ = true;
    stopWatcher_.reset();
    for (auto& [id, entry] : entries_) {
        if (!entry.destroyed && entry.window->GetHWND() != nullptr) ::DestroyWindow(entry.window->GetHWND());
    }
    entries_.clear();
}

ScriptWindowSet::WindowToken ScriptWindowSet::Open(const std::wstring& xmlName, const std::wstring& folder,
                                                   std::wstring& failure) {
    if (!stopWatcher_) stopWatcher_ = std::make_unique<ScriptWindowStopRequestWatcher>(*engine_);
    const uint32_t id = ++lastId_;
    Entry& entry = entries_[id];
    IScriptWindowEvents& events = *this;
    entry.window = std::make_unique<CVQWindow>(xmlName.c_str(), folder.c_str(), events);
    if (!entry.window->CreateShown()) {
        failure = entry.window->LayoutFailure();
        entries_.erase(id);
        return nullptr;
    }
    stopWatcher_->Watch(entry.window->GetHWND());
    auto token = std::make_shared<const uint32_t>(id);
    entry.scriptObject = token;
    return token;
}

CVQWindow* ScriptWindowSet::Find(uint32_t id) const {
    auto found = entries_.find(id);
    return found == entries_.end() || found->second.destroyed ? nullptr : found->second.window.get();
}

CVQWindow* ScriptWindowSet::FindKept(uint32_t id) const {
    auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : found->second.window.get();
}

DuiLib::CControlUI* ScriptWindowSet::LiveControl(uint32_t windowId, DuiLib::CControlUI* control,
                                                 uint64_t serial) const {
    CVQWindow* window = FindKept(windowId);
    if (window == nullptr || !window->HoldsControl(control)) return nullptr;
    return control->GetSerial() == serial ? control : nullptr;
}

ScriptWindowSet::Hold::Hold(ScriptWindowSet& set, uint32_t id) : set_(set), id_(set.entries_.count(id) != 0 ? id : 0) {
    if (id_ != 0) ++set_.entries_.at(id_).holds;
}

ScriptWindowSet::Hold::~Hold() {
    if (id_ != 0) --set_.entries_.at(id_).holds;
}

void ScriptWindowSet::RunModal(uint32_t id) {
    const Hold hold(*this, id);
    modalIds_.push_back(id);
    struct PopOnExit {
        std::vector<uint32_t>& ids;
        ~PopOnExit() { ids.pop_back(); }
    } pop{modalIds_};
    entries_.at(id).window->ShowModal();
}

// A closed window calls nothing more: once no call of it is on the stack its callbacks
// go, since they often hold the script's window object, which would keep itself alive
// through them. The window goes once the script has dropped that object as well.
void ScriptWindowSet::Sweep(duk_context* ctx) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (!entry.destroyed || entry.holds > 0) {
            ++it;
            continue;
        }
        if (!entry.callbacksForgotten) {
            ForgetCallbacks(ctx, it->first);
            entry.callbacksForgotten = true;
        }
        it = entry.scriptObject.expired() ? entries_.erase(it) : std::next(it);
    }
}

void ScriptWindowSet::StoreCallback(duk_context* ctx, uint32_t id, const char* kind, duk_idx_t index) {
    index = duk_normalize_index(ctx, index);
    PushCallbackTable(ctx);  // [ table ]
    if (!duk_get_prop_index(ctx, -1, id)) {
        duk_pop(ctx);
        duk_push_object(ctx);
        duk_dup_top(ctx);
        duk_put_prop_index(ctx, -3, id);
    }  // [ table entry ]
    duk_dup(ctx, index);
    duk_put_prop_string(ctx, -2, kind);
    duk_pop_2(ctx);
}

void ScriptWindowSet::RethrowKeptError(duk_context* ctx) {
    if (!errorKept_) return;
    errorKept_ = false;
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, kKeptErrorKey);  // [ stash error ]
    duk_del_prop_string(ctx, -2, kKeptErrorKey);
    duk_throw(ctx);
}

void ScriptWindowSet::OnScriptWindowNotify(CVQWindow& window, DuiLib::TNotifyUI& msg) {
    RunCallback(window, msg, "notify");
}

void ScriptWindowSet::OnScriptWindowClick(CVQWindow& window, DuiLib::TNotifyUI& msg) {
    RunCallback(window, msg, "click");
}

void ScriptWindowSet::OnScriptWindowDestroyed(CVQWindow& window, HWND hwnd) {
    if (stopWatcher_) stopWatcher_->Unwatch(hwnd);
    if (const uint32_t id = IdOf(window)) entries_.at(id).destroyed = true;
}

uint32_t ScriptWindowSet::IdOf(const CVQWindow& window) const {
    for (const auto& [id, entry] : entries_) {
        if (entry.window.get() == &window) return id;
    }
    return 0;
}

// After a kept error or a stop no more script runs from a window: the loop is ending.
bool ScriptWindowSet::CanRunCallbacks() const {
    return !closing_ && engine_ != nullptr && engine_->HasContext() && !engine_->IsStopRequested() && !errorKept_;
}

// Called from the window procedure: everything that touches the engine runs inside one
// protected call, so no script error and no engine failure unwinds through Windows.
void ScriptWindowSet::RunCallback(CVQWindow& window, DuiLib::TNotifyUI& msg, const char* kind) {
    const uint32_t id = IdOf(window);
    if (id == 0 || !CanRunCallbacks()) return;
    const Hold hold(*this, id);
    duk_context* ctx = engine_->Context();
    CallbackCall call{id, kind, &msg};
    if (duk_safe_call(ctx, CallCallback, &call, 0, 1) != DUK_EXEC_SUCCESS) KeepError(ctx);
    duk_pop(ctx);
    // Back at the system: the promise jobs the callback queued run now.
    if (CanRunCallbacks()) engine_->RunJobs();
}

// [ error ] -> [ error ]: keeps the error for the script call that ran the window and
// ends the innermost modal loop by closing its window. A stop is no error: the loop
// ends anyway and the run stops.
void ScriptWindowSet::KeepError(duk_context* ctx) {
    if (engine_->IsStopRequested()) return;
    errorKept_ = true;
    duk_push_global_stash(ctx);
    duk_dup(ctx, -2);
    duk_put_prop_string(ctx, -2, kKeptErrorKey);
    duk_pop(ctx);
    if (!modalIds_.empty()) {
        if (CVQWindow* modal = Find(modalIds_.back())) modal->Close(IDCANCEL);
    }
}

}  // namespace natives
