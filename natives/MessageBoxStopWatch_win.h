// While a native shows a message box on the script thread, a stop request closes the
// message boxes that thread has open, as if the user had closed them, so that the
// native returns and the run ends. A helper thread waits for the stop and only posts
// messages; the engine's Stop never waits for it.
#pragma once
#include <windows.h>

#include <atomic>
#include <thread>

#include "engine/ScriptEngine.h"

namespace natives {

class MessageBoxStopWatch {
public:
    // Script thread, before the box is shown; `engine` outlives the watch.
    explicit MessageBoxStopWatch(engine::ScriptEngine& engine);
    // After the box has returned; ends the helper within one wait slice.
    ~MessageBoxStopWatch();
    MessageBoxStopWatch(const MessageBoxStopWatch&) = delete;
    MessageBoxStopWatch& operator=(const MessageBoxStopWatch&) = delete;

private:
    void Watch();

    engine::ScriptEngine& engine_;
    const DWORD scriptThread_;
    std::atomic<bool> quit_{false};
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace natives
