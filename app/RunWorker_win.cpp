// RunWorker: one run on the slot worker's thread, and the stop and shutdown that reach it.
#include "app/RunWorker.h"

#include <windows.h>

#include <atomic>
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

    engine::PublishedEngine running;  // the engine of the run in progress, for Stop
    // A stop and the start of a run exclude each other under startMutex, so that a stop
    // either cancels the run before it begins or reaches its engine; never neither. So
    // do a stop and the store of a new request. Taken before the engine record's own lock.
    std::mutex startMutex;
    RunStart start = RunStart::NotYet;  // of the request in the slot; guarded by startMutex
    const RunEndedHandler onRunEnded;
};

namespace {

// "脚本执行结束", followed by the error report when the run failed. Shown on the worker
// thread, without owner; the run waits for it.
void ShowEndMessage(const std::string& errorReport) {
    std::wstring text = texts::kRunEnded;
    if (!errorReport.empty()) text += L"\r\n\r\n" + base::Utf8ToWString(errorReport);
    base::ShowMessageBox(text.c_str(), texts::kCaptionNone, base::kMessageBoxOk);
}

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
// `quitting`: a Shutdown came; no message is shown then.
void RunRequest(RunWorker::Shared& shared, const ScriptRunRequest& request, const std::atomic<bool>& quitting) {
    const std::optional<base::ScriptText> script = base::ReadScriptFile(request.scriptPath);
    if (!script || script->unreadFrom) {
        if (!quitting) {
            ShowEndMessage(script ? base::UnreadScriptReport(request.scriptPath, *script) : std::string());
        }
        return;
    }
    engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
    if (!BeginRun(shared, engine)) {
        if (!quitting) ShowEndMessage(std::string());
        return;
    }
    const engine::PublicationGuard publication(shared.running);
    if (quitting) engine.Stop();  // a Shutdown that came before the publication
    const scriptrun::RunOutcome outcome = scriptrun::RunPreludeAndScript(
        engine, request.scriptPath, base::WStringToUtf8(script->text), request.preamble);
    if (!quitting) ShowEndMessage(outcome.report);
}

// Anything thrown while a request is served (memory running out while a huge script is
// read, say) ends that run, not the worker: the end message says what happened, and the
// end is reported as after any run, so the next run can start.
void ServeRequest(RunWorker::Shared& shared, const ScriptRunRequest& request, const std::atomic<bool>& quitting) {
    base::RunReportingExceptions(
        [&] {
            RunRequest(shared, request, quitting);
            return 0;
        },
        [&](const std::wstring& what) {
            if (!quitting) ShowEndMessage(base::WStringToUtf8(what));
        });
    if (shared.onRunEnded) shared.onRunEnded(request);
}

}  // namespace

RunWorker::RunWorker(RunEndedHandler onRunEnded)
    : shared_(std::make_shared<Shared>(std::move(onRunEnded))),
      worker_([shared = shared_](ScriptRunRequest& request, const std::atomic<bool>& quitting) {
          ServeRequest(*shared, request, quitting);
      }) {}

RunWorker::~RunWorker() { Shutdown(kShutdownWait); }

bool RunWorker::Start(std::size_t stackBytes) { return worker_.Start(stackBytes); }

// A request stored starts as not yet begun.
bool RunWorker::Submit(std::unique_ptr<ScriptRunRequest> request) {
    std::lock_guard<std::mutex> lock(shared_->startMutex);
    if (worker_.HasJob()) return false;
    shared_->start = RunStart::NotYet;
    return worker_.Submit(std::move(request));
}

bool RunWorker::IsBusy() const { return worker_.HasJob(); }

bool RunWorker::Stop() {
    std::lock_guard<std::mutex> lock(shared_->startMutex);
    if (shared_->running.Stop()) return true;
    if (!worker_.HasJob() || shared_->start != RunStart::NotYet) return false;
    shared_->start = RunStart::Cancelled;
    return true;
}

bool RunWorker::Shutdown(std::chrono::milliseconds timeout) {
    if (shutDown_) return ended_;
    shutDown_ = true;
    worker_.Quit();
    shared_->running.Stop();
    ended_ = worker_.WaitPumpingSends(timeout);
    return ended_;
}

}  // namespace app
