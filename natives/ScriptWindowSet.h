// The script windows of one engine (per-engine state, created on first use): owns the
// native windows, answers their events by calling the script's callbacks in protected
// mode, keeps a callback's error for the script call that ran the window, and closes
// the windows when the engine is asked to stop.
//
// Lifetime: a window is released once its native window is gone, the script has
// dropped its window object and no call of it is on the stack (Sweep), or when the
// engine goes away. Until then a closed window keeps its controls, so that a script can
// read what the user entered after ShowModal returned. Script objects name windows by
// id and controls by a pointer checked against the window's tree, so a script object of
// a released window or a removed control finds nothing.
// Script thread only, except what ScriptWindowStopRequestWatcher does.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Binding.h"
#include "engine/ScriptEngine.h"
#include "ui/ScriptWindow.h"
#include "natives/ScriptWindowStopRequestWatcher.h"

namespace natives {

class ScriptWindowSet : public engine::EngineSlot, private IScriptWindowEvents {
public:
    // The set of the engine running `ctx`.
    static ScriptWindowSet& Of(duk_context* ctx);
    // Destroys the windows still open and releases every window.
    ~ScriptWindowSet() override;

    // Held by the script's window object, and naming the window's id: while one lives,
    // a closed window and its controls are kept.
    using WindowToken = std::shared_ptr<const uint32_t>;

    // Creates and shows a window; its token, or null with `failure` saying why the
    // layout could not be built.
    WindowToken Open(const std::wstring& xmlName, const std::wstring& folder, std::wstring& failure);
    // The window of an id while its native window exists; null otherwise.
    CVQWindow* Find(uint32_t id) const;
    // The window of an id while the set keeps it, open or closed; null once released.
    CVQWindow* FindKept(uint32_t id) const;
    // The control if it still belongs to the kept window of that id and is the one that
    // had that serial (not a later control at the same address); null otherwise.
    DuiLib::CControlUI* LiveControl(uint32_t windowId, DuiLib::CControlUI* control, uint64_t serial) const;

    // Keeps a window object alive while a call of it is on the stack; an id without a
    // window holds nothing.
    class Hold {
    public:
        Hold(ScriptWindowSet& set, uint32_t id);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ScriptWindowSet& set_;
        uint32_t id_;  // 0 when nothing is held
    };

    // Runs the window's modal loop; the innermost loop is the one a callback error ends.
    void RunModal(uint32_t id);
    // Drops the callbacks of windows that are gone and releases those the script no
    // longer holds; windows with a call on the stack wait.
    void Sweep(duk_context* ctx);

    // Stores the function at `index` as the window's callback of `kind` ("click" or
    // "notify").
    static void StoreCallback(duk_context* ctx, uint32_t id, const char* kind, duk_idx_t index);
    // Throws the error a callback left, if any, as a script error of the caller.
    void RethrowKeptError(duk_context* ctx);

private:
    struct Entry {
        std::unique_ptr<CVQWindow> window;
        std::weak_ptr<const uint32_t> scriptObject;  // expired once the script dropped it
        bool destroyed = false;                      // the native window is gone
        bool callbacksForgotten = false;             // dropped from the stash after the window went
        int holds = 0;                               // calls of the window on the stack
    };

    void OnScriptWindowNotify(CVQWindow& window, DuiLib::TNotifyUI& msg) override;
    void OnScriptWindowClick(CVQWindow& window, DuiLib::TNotifyUI& msg) override;
    void OnScriptWindowDestroyed(CVQWindow& window, HWND hwnd) override;

    uint32_t IdOf(const CVQWindow& window) const;
    bool CanRunCallbacks() const;
    void RunCallback(CVQWindow& window, DuiLib::TNotifyUI& msg, const char* kind);
    void KeepError(duk_context* ctx);

    engine::ScriptEngine* engine_ = nullptr;  // not owned; set by Of
    std::unique_ptr<ScriptWindowStopRequestWatcher> stopWatcher_;
    std::map<uint32_t, Entry> entries_;
    uint32_t lastId_ = 0;
    std::vector<uint32_t> modalIds_;  // windows whose loop runs, innermost last
    bool errorKept_ = false;          // a callback's error waits in the stash
    bool closing_ = false;            // the engine is going away: no more callbacks
};

// The frame of every method of a window or control object: nothing happens in a
// stopped engine; an error a callback left is thrown before and after `body`, which runs
// with the window held; released windows are swept before and afterwards.
template <class Body>
duk_ret_t ScriptWindowMethod(duk_context* ctx, uint32_t windowId, Body body) {
    if (engine::ScriptEngine::Of(ctx).IsStopRequested()) return 0;
    ScriptWindowSet& set = ScriptWindowSet::Of(ctx);
    set.RethrowKeptError(ctx);
    set.Sweep(ctx);
    duk_ret_t result = 0;
    {
        const ScriptWindowSet::Hold hold(set, windowId);
        result = body(set);
    }
    set.Sweep(ctx);
    set.RethrowKeptError(ctx);
    return result;
}

}  // namespace natives
