// One debug run, on the debug worker's thread: a fresh engine with the debugger attached
// whose receivers carry everything to the editor window; the engine made reachable for
// the window's thread, the breakpoints set, then the prelude (origin: the script's
// origin + "common") and the script run. The host hears of the start, the reachable
// engine and the end, always on its window's thread.
#pragma once
#include <atomic>

#include "editor/DebugJob.h"

namespace engine {
class PublishedEngine;
}  // namespace engine

namespace editor {

// Runs `job`. `reachable` publishes the engine from the moment the host
// is told until the run is over; when `quitting` is set by then, nothing is run.
void RunDebugJob(engine::PublishedEngine& reachable, const std::atomic<bool>& quitting, const DebugJob& job);

}  // namespace editor
