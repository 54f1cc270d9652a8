// Turns a stop request for an engine into close requests for that engine's script
// windows, so that a modal loop on the script thread ends and the run can finish.
// A helper thread waits for the stop; it only posts messages, never touches a window
// object, and the engine's Stop never waits for it.
#pragma once
#include <windows.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ScriptEngine.h"

namespace natives {

class ScriptWindowStopWatch {
public:
    // Starts the helper thread; `engine` outlives the watch.
    explicit ScriptWindowStopWatch(engine::ScriptEngine& engine);
    // Ends the helper thread (within one wait slice).
    ~ScriptWindowStopWatch();
    ScriptWindowStopWatch(const ScriptWindowStopWatch&) = delete;
    ScriptWindowStopWatch& operator=(const ScriptWindowStopWatch&) = delete;

    // Script thread. A window watched after the stop came is asked to close at once.
    void Watch(HWND window);
    void Unwatch(HWND window);

private:
    void WaitForStop();

    engine::ScriptEngine& engine_;
    std::mutex mutex_;
    std::vector<HWND> windows_;  // guarded by mutex_; removed before a window is gone
    bool stopped_ = false;       // guarded by mutex_
    std::atomic<bool> quit_{false};
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace natives
