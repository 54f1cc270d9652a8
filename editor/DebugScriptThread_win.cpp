// DebugScriptThread: the debug runs on the slot worker, and the quit.
#include "editor/DebugScriptThread.h"

#include "editor/DebugRun_win.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "engine/ScriptThreadStack.h"

namespace editor {

DebugScriptThread::DebugScriptThread()
    : engine_(std::make_shared<engine::PublishedEngine>()),
      worker_([engine = engine_](DebugJob& job, const std::atomic<bool>& quitting) {
          RunDebugJob(*engine, quitting, job);
      }) {}

DebugScriptThread::~DebugScriptThread() { Quit(); }

bool DebugScriptThread::Start() { return worker_.Start(engine::kScriptThreadStackBytes); }

bool DebugScriptThread::Submit(std::unique_ptr<DebugJob> job) {
    return worker_.IsStarted() && !quit_ && worker_.Submit(std::move(job));
}

bool DebugScriptThread::HasJob() const { return worker_.HasJob(); }

bool DebugScriptThread::WithEngine(const std::function<void(engine::ScriptEngine&)>& action) {
    return engine_->With(action);
}

// No engine is reachable unless a job is being served, so the stop reaches only that one.
void DebugScriptThread::Quit() {
    if (quit_ || !worker_.IsStarted()) return;
    quit_ = true;
    worker_.Quit();
    StopRun();
}

bool DebugScriptThread::StopRun() {
    return WithEngine([](engine::ScriptEngine& engine) {
        engine.DetachDebugger();
        engine.Stop();
    });
}

}  // namespace editor
