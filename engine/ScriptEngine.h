// The script engine: one Duktape heap with one global context, in which the prelude
// and a script run one after the other. Built, run and destroyed on its runner's
// thread; Stop() may come from any thread (see PublishedEngine for the lifetime rule).
#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Receivers.h"

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace engine {

class DebugConnection;
class ScriptEngine;

// Adds names to the global object of a new engine; runs inside a protected call.
using Registrar = void (*)(ScriptEngine& engine, duk_context* ctx);

enum class RunResult {
    Completed,  // the source ran to its end
    Failed,     // an error was reported during the run (also inside a module, also
                // when the run then ended by a stop)
    Stopped,    // a stop request ended the run (also before it began) without an error
    NotRun,     // the engine has no context
};

// Per-engine state of a native family (open streams, module handles ...), created on
// first use and destroyed with the engine, before the heap goes away.
class EngineSlot {
public:
    virtual ~EngineSlot() = default;
};

class ScriptEngine {
public:
    // Creates the heap and context and calls the registrars in order. When the heap
    // cannot be created the message "上下文创建失败" is shown and Run does nothing.
    explicit ScriptEngine(const std::vector<Registrar>& registrars = {});
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Compiles and runs UTF-8 source under an origin name in the engine's context.
    // Engine thread only. Errors go to the log receiver; a stop ends the run quietly.
    RunResult Run(const char* origin, const char* source);

    // Asks the running script to end and returns at once. Any thread. Sticky: once
    // asked, nothing more runs in this engine and try/catch cannot swallow the stop.
    void Stop();
    bool IsStopRequested() const { return stopRequested_.load(std::memory_order_relaxed); }
    // Waits up to `timeout` for a stop request; true when one came. For blocking natives.
    bool WaitForStop(std::chrono::milliseconds timeout);

    bool HasContext() const { return ctx_ != nullptr; }
    duk_context* Context() const { return ctx_; }
    static ScriptEngine& Of(duk_context* ctx);

    void SetLogReceiver(ILogInfoReceiver* receiver) { logReceiver_ = receiver; }
    ILogInfoReceiver* LogReceiver() const { return logReceiver_; }
    void SetDebugCommandReceiver(IDebugCommandReceiver* receiver) { debugReceiver_ = receiver; }
    IDebugCommandReceiver* DebugCommandReceiver() const { return debugReceiver_; }
    // Hands UTF-8 text to the log receiver, when one is set.
    void Log(const std::string& utf8) const;
    // Logs an error report: the run that is going on ends as Failed.
    void ReportError(const std::string& utf8);

    // Sources running now, nested by modules (ExecuteString). LeaveRun is true when the
    // outermost one has ended: the engine is back at the system.
    void EnterRun() { ++runDepth_; }
    bool LeaveRun() { return --runDepth_ == 0; }

    // While the engine compiles a source given to Run (or a module): its const
    // declarations are syntax errors then, so that the source is lowered.
    void SetCompilingSource(bool compiling) { compilingSource_ = compiling; }
    bool CompilingSource() const { return compilingSource_; }

    // The language runtime queued promise jobs (LanguageRuntime.h).
    void NoteJobsWaiting() { jobsWaiting_ = true; }
    // Runs the promise jobs that wait, also those they queue, until none is left or the
    // run is stopped. Engine thread: after the top-level run of a source, and after each
    // callback from Windows into the script (a script window's, EnumWindows') when the
    // script is back in the native. A job's error is reported like a run's.
    void RunJobs();

    // Keeps a compiled source so that error reports can quote its lines.
    void RememberSource(const std::string& origin, std::string source);
    const std::string* SourceOf(const std::string& origin) const;

    template <class T>
    T& Slot() {
        std::unique_ptr<EngineSlot>& slot = slots_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    // Any thread: the debugger's breakpoint listing and then its detach (DebugSession.h);
    // nothing when no debugger is attached.
    void DetachDebugger();

    // The debug session (DebugSession.h), null when none was attached. Engine thread, or
    // another thread under the lock of the runner's PublishedEngine.
    DebugConnection* Debugger() const { return debugger_.get(); }
    // Engine thread, before the engine is published: keeps the attached session.
    void KeepDebugger(std::unique_ptr<DebugConnection> debugger);

private:
    duk_context* ctx_ = nullptr;
    std::atomic<bool> stopRequested_{false};
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    unsigned errorReports_ = 0;  // reports so far; a run that adds one failed
    int runDepth_ = 0;           // sources running now (nested by modules)
    bool jobsWaiting_ = false;   // the runtime queued promise jobs that have not run
    bool compilingSource_ = false;
    ILogInfoReceiver* logReceiver_ = nullptr;
    IDebugCommandReceiver* debugReceiver_ = nullptr;
    std::map<std::string, std::string> sources_;  // origin name (UTF-8) -> UTF-8 source
    std::map<std::type_index, std::unique_ptr<EngineSlot>> slots_;
    // Set once before the first run (under stopMutex_, which Stop holds while waking it),
    // destroyed after the heap, which calls into it until then.
    std::unique_ptr<DebugConnection> debugger_;
};

// Compiles and runs UTF-8 source under a UTF-8 origin name in the engine's context;
// the shared step of Run and of the script function require. Keeps the source for
// error reports and reports errors itself. Its result is that of this source alone
// (an error reported inside a module it required does not make it Failed). Engine
// thread only.
RunResult ExecuteString(ScriptEngine& engine, const std::string& source, const std::string& origin);

// Reports the error value at `index` to the engine's log receiver.
void ReportException(ScriptEngine& engine, duk_context* ctx, int index);

// Reports a syntax error the lowering found at a byte offset of a source.
void ReportSyntaxError(ScriptEngine& engine, const std::string& origin, const std::string& source,
                       const std::string& message, uint32_t offset);

}  // namespace engine
