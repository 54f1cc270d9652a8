// RunWorker: the thread's loop, one run, and the hand-over between the two threads.
#include "app/RunWorker.h"

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "app/MainWindowTexts.h"
#include "base/MessageBox.h"
#include "base/TextFile.h"
#include "base/UnexpectedError.h"
#include "base/Utf.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "scriptrun/ScriptRun.h"
#include "scriptrun/ScriptRunnerRegistrars.h"

namespace app {

// How far the run of the request in the slot has come, as a stop sees it.
enum class RunStart {
    NotYet,     // pending, or taken but without its engine yet: a stop cancels it
    Cancelled,  // stopped before it began: it will not run
    Begun,      // its engine was published (and may be withdrawn already)
};

struct RunWorker::Shared {
    explicit Shared(RunEndedHandler handler) : onRunEnded(std::move(handler)) {}
    ~Shared() { delete slot.load(); }

    // The hand-over slot: only the owner stores, and only into an empty slot; only the
    // worker empties it, after the run's end was reported, holding startMutex. Release/
    // acquire order the request's content with the pointer.
    std::atomic<ScriptRunRequest*> slot{nullptr};
    engine::PublishedEngine running;  // the engine of the run in progress, for Stop
    // A stop and the start of a run exclude each other under startMutex, so that a stop
    // either cancels the run before it begins or reaches its engine; never neither.
    // Taken before the engine record's own lock.
    std::mutex startMutex;
    RunStart start = RunStart::NotYet;  // of the request in the slot; guarded by startMutex
    std::atomic<bool> quit{false};    // set once by Shutdown
    std::mutex wakeMutex;
    std::condition_variable wake;     // ends a poll early when quit is set
    const RunEndedHandler onRunEnded;
};

namespace {

constexpr std::chrono::milliseconds kPollInterval(200);

// "脚本执行结束", followed by the error report when the run failed. Shown on the worker
// thread, without owner; the run waits for it.
void ShowEndMessage(const std::string& errorReport) {
    std::wstring text = texts::kRunEnded;
    if (!errorReport.empty()) text += L"\r\n\r\n" + base::Utf8ToWString(errorReport);
    base::ShowMessageBox(text.c_str(), texts::kCaptionNone, base::kMessageBoxOk);
}

// Withdraws the run's engine however the run ends, before the engine goes: a stop from
// another thread never reaches a destroyed engine.
class Publication {
public:
    explicit Publication(engine::PublishedEngine& running) : running_(running) {}
    ~Publication() { running_.Withdraw(); }
    Publication(const Publication&) = delete;
    Publication& operator=(const Publication&) = delete;

private:
    engine::PublishedEngine& running_;
};

// Publishes the engine unless a stop cancelled the run first; false when it did.
bool BeginRun(RunWorker::Shared& shared, engine::ScriptEngine& engine) {
    std::lock_guard<std::mutex> lock(shared.startMutex);
    if (shared.start == RunStart::Cancelled) return false;
    shared.running.Publish(&engine);
    shared.start = RunStart::Begun;
    return true;
}

// One run. A script that cannot be read, or not whole, or a run stopped before it began,
// runs nothing but still ends with the message (saying why a script was not read whole).
void RunRequest(RunWorker::Shared& shared, const ScriptRunRequest& request) {
    const std::optional<base::ScriptText> script = base::ReadScriptFile(request.scriptPath);
    if (!script || script->unreadFrom) {
        if (!shared.quit) {
            ShowEndMessage(script ? base::UnreadScriptReport(request.scriptPath, *script->unreadFrom) : std::string());
        }
        return;
    }
    engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
    if (!BeginRun(shared, engine)) {
        if (!shared.quit) ShowEndMessage(std::string());
        return;
    }
    const Publication publication(shared.running);
    if (shared.quit) engine.Stop();  // a Shutdown that came before the publication
    const scriptrun::RunOutcome outcome = scriptrun::RunPreludeAndScript(
        engine, request.scriptPath, base::WStringToUtf8(script->text), request.preamble);
    if (!shared.quit) ShowEndMessage(outcome.report);
}

// Anything thrown while a request is served (memory running out while a huge script is
// read, say) ends that run, not the worker: the end message says what happened, and the
// slot is emptied as after any run, so the next run can start.
void ServeRequest(RunWorker::Shared& shared, const ScriptRunRequest& request) {
    base::RunReportingExceptions(
        [&] {
            RunRequest(shared, request);
            return 0;
        },
        [&](const std::wstring& what) {
            if (!shared.quit) ShowEndMessage(base::WStringToUtf8(what));
        });
}

// The next request may be stored from here on; it starts as not yet begun.
void EmptySlot(RunWorker::Shared& shared) {
    std::lock_guard<std::mutex> lock(shared.startMutex);
    shared.start = RunStart::NotYet;
    shared.slot.store(nullptr, std::memory_order_release);
}

void WaitForPoll(RunWorker::Shared& shared) {
    std::unique_lock<std::mutex> lock(shared.wakeMutex);
    shared.wake.wait_for(lock, kPollInterval, [&shared] { return shared.quit.load(); });
}

// The worker thread: waits for a request, runs it, reports its end, empties the slot.
void ScriptRunThread(const std::shared_ptr<RunWorker::Shared>& shared) {
    while (!shared->quit) {
        ScriptRunRequest* request = shared->slot.load(std::memory_order_acquire);
        if (request == nullptr) {
            WaitForPoll(*shared);
            continue;
        }
        ServeRequest(*shared, *request);
        if (shared->onRunEnded) shared->onRunEnded(*request);
        EmptySlot(*shared);
        delete request;
    }
}

}  // namespace

RunWorker::RunWorker(RunEndedHandler onRunEnded) : shared_(std::make_shared<Shared>(std::move(onRunEnded))) {}

RunWorker::~RunWorker() { Shutdown(kShutdownWait); }

bool RunWorker::Start(std::size_t stackBytes) {
    std::shared_ptr<Shared> shared = shared_;
    return thread_.Start(stackBytes, [shared] { ScriptRunThread(shared); });
}

bool RunWorker::Submit(std::unique_ptr<ScriptRunRequest> request) {
    ScriptRunRequest* expected = nullptr;
    if (!shared_->slot.compare_exchange_strong(expected, request.get(), std::memory_order_release,
                                               std::memory_order_relaxed)) {
        return false;
    }
    request.release();  // the worker owns it now
    return true;
}

bool RunWorker::IsBusy() const { return shared_->slot.load(std::memory_order_acquire) != nullptr; }

bool RunWorker::Stop() {
    std::lock_guard<std::mutex> lock(shared_->startMutex);
    if (shared_->running.Stop()) return true;
    if (shared_->slot.load(std::memory_order_acquire) == nullptr || shared_->start != RunStart::NotYet) return false;
    shared_->start = RunStart::Cancelled;
    return true;
}

bool RunWorker::Shutdown(std::chrono::milliseconds timeout) {
    if (shutDown_) return ended_;
    shutDown_ = true;
    shared_->quit = true;
    {
        std::lock_guard<std::mutex> lock(shared_->wakeMutex);  // no poll misses the wake-up
    }
    shared_->wake.notify_all();
    shared_->running.Stop();
    ended_ = thread_.WaitPumpingSends(timeout);
    return ended_;
}

}  // namespace app
