// A thread with a stack size of the caller's choice (std::thread has no way to ask for
// one), for runners whose scripts may recurse deeply. Owned by the object that started it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "base/ScopedHandle_win.h"

namespace base {

class WorkerThread {
public:
    WorkerThread() = default;
    // A thread that is still running is left to end on its own: whatever it uses must be
    // kept alive by the thread itself (shared ownership).
    ~WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts `body` on a new thread with `stackBytes` of reserved stack. False when
    // Windows cannot start it, or a thread was started before. An exception leaving
    // `body` ends only that thread.
    bool Start(std::size_t stackBytes, std::function<void()> body);

    bool IsStarted() const { return handle_.has_value(); }

    // Waits up to `timeout` for the thread to end. Messages sent to the calling thread's
    // windows are handled meanwhile, so a body that sends to them can still finish.
    // True when the thread has ended (also when it never started).
    bool WaitPumpingSends(std::chrono::milliseconds timeout) const;

private:
    std::optional<ScopedKernelHandle> handle_;  // set once the thread started
};

// Runs `work` on a new thread whose stack reserves `stackBytes` and returns when the
// thread has ended, serving messages sent to the calling thread meanwhile. When no thread
// can be made, runs it on the calling thread. An exception leaving `work` is thrown
// again on the calling thread.
void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace base
