// DebugScriptThread: the slot, the thread's loop and the quit.
#include "editor/DebugScriptThread.h"

#include <windows.h>

#include "editor/DebugRun_win.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptThreadStack.h"

namespace editor {

struct DebugScriptThread::Shared {
    ~Shared() { delete slot.load(); }

    // The one job slot: the window's thread stores a complete job, only into an empty
    // slot; only the worker empties it, once the job is done. Release/acquire order the
    // job's content with the pointer.
    std::atomic<DebugJob*> slot{nullptr};
    engine::PublishedEngine engine;      // the running job's engine, for the window's thread
    std::atomic<bool> quitting{false};  // the window went while a job was in the slot
};

namespace {

constexpr DWORD kPollMs = 200;

void DebugThreadLoop(DebugScriptThread::Shared& shared) {
    for (;;) {
        DebugJob* job = shared.slot.load(std::memory_order_acquire);
        if (job == nullptr) {
            if (shared.quitting) return;
            ::Sleep(kPollMs);
            continue;
        }
        const bool quit = job->quit;
        if (!quit) {
            try {
                RunDebugJob(shared.engine, shared.quitting, *job);
            } catch (...) {
                // The slot must be emptied however the run ended, or the editor could not close.
            }
        }
        shared.slot.store(nullptr, std::memory_order_release);
        delete job;
        if (quit) return;
    }
}

// Stores the complete job when the slot is empty; the worker owns it from then on.
bool StoreIfEmpty(std::atomic<DebugJob*>& slot, std::unique_ptr<DebugJob>& job) {
    DebugJob* expected = nullptr;
    if (!slot.compare_exchange_strong(expected, job.get(), std::memory_order_release, std::memory_order_relaxed)) {
        return false;
    }
    job.release();
    return true;
}

}  // namespace

DebugScriptThread::DebugScriptThread() : shared_(std::make_shared<Shared>()) {}

DebugScriptThread::~DebugScriptThread() { Quit(); }

bool DebugScriptThread::Start() {
    std::shared_ptr<Shared> shared = shared_;
    return thread_.Start(engine::kScriptThreadStackBytes, [shared] { DebugThreadLoop(*shared); });
}

bool DebugScriptThread::Submit(std::unique_ptr<DebugJob> job) {
    return thread_.IsStarted() && !quit_ && StoreIfEmpty(shared_->slot, job);
}

bool DebugScriptThread::HasJob() const { return shared_->slot.load(std::memory_order_acquire) != nullptr; }

bool DebugScriptThread::WithEngine(const std::function<void(engine::ScriptEngine&)>& action) {
    return shared_->engine.With(action);
}

void DebugScriptThread::Quit() {
    if (quit_ || !thread_.IsStarted()) return;
    quit_ = true;
    auto quitJob = std::make_unique<DebugJob>();
    quitJob->quit = true;
    if (StoreIfEmpty(shared_->slot, quitJob)) return;
    shared_->quitting = true;
    StopRun();
}

bool DebugScriptThread::StopRun() {
    return WithEngine([](engine::ScriptEngine& engine) {
        engine.DetachDebugger();
        engine.Stop();
    });
}

}  // namespace editor
