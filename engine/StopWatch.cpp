// The helper thread's wait for the stop.
#include "engine/StopWatch.h"

namespace engine {

StopWatch::StopWatch(ScriptEngine& engine, std::chrono::milliseconds slice, StopHandler onStop)
    : engine_(engine), slice_(slice), onStop_(std::move(onStop)), thread_([this] { Watch(); }) {}

StopWatch::~StopWatch() {
    // The flag is read only at the top of the loop, so the helper ends after its current wait,
    // handler call or sleep.
    quit_.store(true);
    thread_.join();
}

void StopWatch::Watch() {
    while (!quit_.load()) {
        if (!engine_.WaitForStop(slice_)) continue;
        // The sleep after a true answer spaces the handler's calls at least one slice apart.
        if (!onStop_()) return;
        std::this_thread::sleep_for(slice_);
    }
}

}  // namespace engine
