// A worker thread with a one-job slot: the owner hands over one complete job at a time,
// the thread looks at the slot every 200 ms (a quit wakes it at once), serves the job
// and then empties the slot, which lets the next job in. The run worker and the
// debugger's worker are both made of it. Owned by the object that started it; what the
// thread uses is kept alive by the thread itself, so the owner never has to wait for it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "base/WorkerThread.h"

namespace base {

template <typename Job>
class SlotWorker {
public:
    // Worker thread: serves one job. `quitting` is set once the owner asked the thread to
    // end, for a job that should then end early or not begin. An exception leaving it
    // ends that job only: the slot is emptied as after any job.
    using Serve = std::function<void(Job& job, const std::atomic<bool>& quitting)>;

    explicit SlotWorker(Serve serve) : shared_(std::make_shared<Shared>(std::move(serve))) {}
    // A thread still serving a job is left to finish alone (see the top).
    ~SlotWorker() { Quit(); }
    SlotWorker(const SlotWorker&) = delete;
    SlotWorker& operator=(const SlotWorker&) = delete;

    // Starts the thread with `stackBytes` of reserved stack; false when Windows cannot
    // start it (nothing is served then).
    bool Start(std::size_t stackBytes) {
        std::shared_ptr<Shared> shared = shared_;
        return thread_.Start(stackBytes, [shared] { Loop(*shared); });
    }
    bool IsStarted() const { return thread_.IsStarted(); }

    // Owner's thread: stores the complete job when the slot is empty; the thread owns it
    // from then on. False (job dropped) when a job is pending or being served.
    bool Submit(std::unique_ptr<Job> job) {
        Job* expected = nullptr;
        if (!shared_->slot.compare_exchange_strong(expected, job.get(), std::memory_order_release,
                                                   std::memory_order_relaxed)) {
            return false;
        }
        job.release();
        return true;
    }
    // True from a successful Submit until the job has been served.
    bool HasJob() const { return shared_->slot.load(std::memory_order_acquire) != nullptr; }

    // Owner's thread: the thread takes no job any more (a pending one is dropped) and
    // ends once the job it serves, if any, is over. Never waits.
    void Quit() {
        shared_->quit = true;
        {
            std::lock_guard<std::mutex> lock(shared_->wakeMutex);  // no poll misses the wake-up
        }
        shared_->wake.notify_all();
    }

    // As WorkerThread::WaitPumpingSends.
    bool WaitPumpingSends(std::chrono::milliseconds timeout) const { return thread_.WaitPumpingSends(timeout); }

private:
    static constexpr std::chrono::milliseconds kPollInterval{200};

    struct Shared {
        explicit Shared(Serve serveJob) : serve(std::move(serveJob)) {}
        ~Shared() { delete slot.load(); }

        // Only the owner stores, and only into an empty slot; only the thread empties it,
        // once the job is served. Release/acquire order the job's content with the pointer.
        std::atomic<Job*> slot{nullptr};
        std::atomic<bool> quit{false};  // set once by Quit
        std::mutex wakeMutex;
        std::condition_variable wake;   // ends a poll early when quit is set
        const Serve serve;
    };

    static void Loop(Shared& shared) {
        while (!shared.quit) {
            Job* job = shared.slot.load(std::memory_order_acquire);
            if (job == nullptr) {
                WaitForPoll(shared);
                continue;
            }
            try {
                shared.serve(*job, shared.quit);
            } catch (...) {
                // The slot must be emptied however the job ended, or no job could follow.
            }
            shared.slot.store(nullptr, std::memory_order_release);
            delete job;
        }
    }

    static void WaitForPoll(Shared& shared) {
        std::unique_lock<std::mutex> lock(shared.wakeMutex);
        shared.wake.wait_for(lock, kPollInterval, [&shared] { return shared.quit.load(); });
    }

    std::shared_ptr<Shared> shared_;
    WorkerThread thread_;
};

}  // namespace base
