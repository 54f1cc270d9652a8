// The run worker of the main window and of a published script's window: one thread that
// takes a run request from its one-slot hand-over (base/SlotWorker.h), runs the prelude
// and the script in a fresh engine (scriptrun/ScriptRun.h), shows the end message and
// reports the end of the run to its owner. Owned by the window, which starts it and ends
// it; everything but the thread's own work happens on the owner's (UI) thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/SlotWorker.h"
#include "engine/ScriptThreadStack.h"

namespace app {

// One pending or running run.
struct ScriptRunRequest {
    std::wstring scriptPath;  // full path of the script
    std::uintptr_t rowId = 0; // the list row whose buttons the run disabled (its serial)
    std::string preamble;     // UTF-8 statements run before the prelude (see scriptrun/ScriptRun.h)
};

// Called on the worker thread once a run is over (engine destroyed), before the slot is
// emptied: a new request can only follow after it has returned.
using RunEndedHandler = std::function<void(const ScriptRunRequest& request)>;

// Stack of the worker thread: the one the engine's recursion limits are measured for.
inline constexpr std::size_t kRunThreadStackBytes = engine::kScriptThreadStackBytes;

class RunWorker {
public:
    explicit RunWorker(RunEndedHandler onRunEnded);
    // Ends the worker as Shutdown does with kShutdownWait.
    ~RunWorker();
    RunWorker(const RunWorker&) = delete;
    RunWorker& operator=(const RunWorker&) = delete;

    static constexpr std::chrono::milliseconds kShutdownWait{3000};

    // Starts the thread; false when Windows cannot start it (nothing runs then).
    bool Start(std::size_t stackBytes = kRunThreadStackBytes);
    bool IsStarted() const { return worker_.IsStarted(); }

    // Owner's thread: stores a complete request when no run is pending or running; false
    // (and the request dropped) otherwise. The worker takes it within its 200 ms poll.
    bool Submit(std::unique_ptr<ScriptRunRequest> request);
    // True from a successful Submit until the run's end has been reported.
    bool IsBusy() const;

    // Any thread: asks the running script to stop, or cancels a run that is pending or
    // taken but not begun (it then runs nothing, shows the end message and reports its
    // end as any run does). False when there is nothing to stop: no run pending or
    // running, or a run that has ended and waits for its end message.
    bool Stop();

    // Owner's thread: stops the run in progress, drops its end message unless it is up
    // already, and waits up to `timeout` for the thread to end while serving messages
    // sent to this thread (the end-of-run report is one). A thread still busy after that
    // (a native that ignores the stop, an end message nobody answers) is left to finish
    // alone; it keeps its own state alive. Later calls do nothing more. True when the
    // thread has ended (or never started): no script runs any more.
    bool Shutdown(std::chrono::milliseconds timeout);

    struct Shared;  // what a run uses besides its request: kept alive by the thread and by this object

private:
    std::shared_ptr<Shared> shared_;
    base::SlotWorker<ScriptRunRequest> worker_;  // after shared_: its thread serves with it
    bool shutDown_ = false;
    bool ended_ = false;  // what the first Shutdown found
};

}  // namespace app
