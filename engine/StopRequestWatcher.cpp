// The helper thread's wait for the stop.
#include "engine/StopRequestWatcher.h"

namespace engine {

StopRequestWatcher::StopRequestWatcher(ScriptEngine& engine, std::chrono::milliseconds slice, StopHandler onStop)
    : engine_(engine), slice_(slice), onStop_(std::move(onStop)), thread_([this] { Watch(); }) {}

StopRequestWatcher::~StopRequestWatcher() {
    // Watch checks the flag only between waits, so join lasts until the current WaitForStop,
    // handler call or one-slice sleep ends.
    quit_.store(true);
    thread_.join();
}

void StopRequestWatcher::Watch() {
    while (!quit_.load()) {
        if (!engine_.WaitForStop(slice_)) continue;
        // False ends the helper for good; true waits a slice before asking WaitForStop again.
        if (!onStop_()) return;
        std::this_thread::sleep_for(slice_);
    }
}

}  // namespace engine
