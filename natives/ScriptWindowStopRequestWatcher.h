// Turns a stop request for an engine into close requests for that engine's script
// windows, so that a modal loop on the script thread ends and the run can finish.
// A helper thread waits for the stop; it only posts messages, never touches a window
// object, and the engine's Stop never waits for it.
#pragma once
#include <windows.h>

#include <mutex>
#include <vector>

#include "engine/StopRequestWatcher.h"

namespace natives {

class ScriptWindowStopRequestWatcher {
public:
    // Starts the helper thread; `engine` outlives the watch. Destroying the watch ends
    // the helper within one wait slice.
    explicit ScriptWindowStopRequestWatcher(engine::ScriptEngine& engine);

    // Script thread. A window watched after the stop came is asked to close at once.
    void Watch(HWND window);
    void Unwatch(HWND window);

private:
    bool CloseAll();

    std::mutex mutex_;
    std::vector<HWND> windows_;  // guarded by mutex_; removed before a window is gone
    bool stopped_ = false;       // guarded by mutex_
    engine::StopRequestWatcher watch_;    // last: starts once the members above exist
};

}  // namespace natives
