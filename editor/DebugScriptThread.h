// DebugScriptThread: the editor's debug worker. A one-job slot worker (base/SlotWorker.h),
// started by the editor window's initialisation, that runs each job's script in a fresh
// engine under the debugger (DebugRun_win.h), on the stack every script thread gets.
// Owned by the editor window; the thread keeps what it uses alive itself, so the window
// never waits for it: closing tells it to quit.
#pragma once
#include <functional>
#include <memory>

#include "base/SlotWorker.h"
#include "editor/DebugJob.h"

namespace engine {
class PublishedEngine;
class ScriptEngine;
}  // namespace engine

namespace editor {

class DebugScriptThread {
public:
    DebugScriptThread();
    // Quit(); does not wait.
    ~DebugScriptThread();
    DebugScriptThread(const DebugScriptThread&) = delete;
    DebugScriptThread& operator=(const DebugScriptThread&) = delete;

    // Starts the thread; false when Windows cannot start it.
    bool Start();

    // Window's thread: stores the complete job when the thread runs and the slot is
    // empty; false (job dropped) otherwise. The worker takes it within 200 ms.
    bool Submit(std::unique_ptr<DebugJob> job);
    // True from a successful Submit until the job's run has ended.
    bool HasJob() const;

    // Any thread: calls `action` with the running job's engine, under the lock that
    // keeps the engine from being destroyed meanwhile; false when none can be reached.
    // The action must not wait for the worker.
    bool WithEngine(const std::function<void(engine::ScriptEngine&)>& action);
    // Any thread: detaches the debugger from the running job's engine and stops it (a
    // paused run too); false when none can be reached.
    bool StopRun();

    // Window's thread, when the window goes (once; later calls do nothing): a pending job
    // is dropped, a running one detached and stopped, and the thread ends after it.
    // Never waits.
    void Quit();

private:
    // The running job's engine; kept alive by the thread and by this object.
    std::shared_ptr<engine::PublishedEngine> engine_;
    base::SlotWorker<DebugJob> worker_;  // after engine_: its thread runs with it
    bool quit_ = false;
};

}  // namespace editor
