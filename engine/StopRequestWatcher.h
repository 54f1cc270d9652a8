// A helper thread that waits for an engine's stop request and then acts on it, so that a
// native blocked in a modal loop on the script thread (a message box, a script window)
// can be released from outside. The engine's Stop never waits for the helper.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/ScriptEngine.h"

namespace engine {

class StopRequestWatcher {
public:
    // Helper thread, once the stop came: does what the stop asks (it may only post
    // messages, never touch objects of the script thread) and returns true to be called
    // again after another slice, false when nothing more is to be done.
    using StopHandler = std::function<bool()>;

    // Starts the helper, which looks every `slice` whether it should end; `engine`
    // outlives the watch.
    StopRequestWatcher(ScriptEngine& engine, std::chrono::milliseconds slice, StopHandler onStop);
    // Ends the helper within one slice.
    ~StopRequestWatcher();
    StopRequestWatcher(const StopRequestWatcher&) = delete;
    StopRequestWatcher& operator=(const StopRequestWatcher&) = delete;

private:
    void Watch();

    ScriptEngine& engine_;
    const std::chrono::milliseconds slice_;
    const StopHandler onStop_;
    std::atomic<bool> quit_{false};
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace engine
