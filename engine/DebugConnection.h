// The debug session of one engine: the engine's own debugger attached over an in-process
// transport, requests written in its binary protocol, its replies and notifications handed
// to the engine's IDebugCommandReceiver as the JSON values DebugSession.h describes.
// Owned by its ScriptEngine, created and attached on the engine thread before the first
// run, destroyed after the heap. Threads: see each member and DebugSession.h.
#pragma once
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <json/value.h>

#include "engine/BreakpointTable.h"
#include "engine/DebugAnswers.h"
#include "engine/DebugTransport.h"
#include "engine/DvalueCodec.h"

namespace engine {

class ScriptEngine;

class DebugConnection {
public:
    explicit DebugConnection(ScriptEngine& engine);
    DebugConnection(const DebugConnection&) = delete;
    DebugConnection& operator=(const DebugConnection&) = delete;

    // Engine thread, before the first run: attaches the engine's debugger and resumes the
    // heap that attaching leaves paused, reporting nothing. False when the engine refused
    // to attach; then nothing refers to this object.
    bool Attach();
    // Any thread: attached and not yet detached.
    bool IsAttached() const;

    // Any thread. Each request takes the next sequence number and is queued; on the engine
    // thread outside a run it is also processed at once, so that its answer has reached
    // the receiver when the call returns. Dropped once detaching or detached.
    void SetBreakpoint(const std::string& origin, int line);
    void ClearBreakpoint(int number);
    void Continue(const std::string& action);
    void Evaluate(const std::string& expression);
    // The breakpoint listing, then the detach; later requests are dropped, and after the
    // detach's answer nothing more is delivered.
    void Detach();

    // Any thread: a stop request. A paused script reads what was already sent and then
    // finds the stream closed: the engine detaches and the script goes on to its stop.
    void Wake();

    // Engine thread, around every source the engine compiles and runs (also nested ones,
    // such as modules): breakpoints of the origin move onto lines with code; requests
    // queued while no source ran are processed before the run and after it.
    void BeforeRun(const std::string& origin, const std::string& source);
    void AfterRun();

    // Engine thread, before the heap is destroyed: nothing is delivered any more.
    void Close();

private:
    enum class State { Detached, Active, Detaching };

    friend struct DebugCallbacks;  // the engine's transport callbacks (DebugConnection.cpp)

    // Queues a request made by `compose` (called under the lock, with the request's kind
    // and sequence number set) unless the session no longer takes requests.
    template <class Compose>
    void Queue(DebugRequestKind kind, Compose compose);
    void QueueLocked(PendingRequest request, std::string_view bytes);
    void ProcessIfIdle();
    void Cooperate();

    // Engine thread: the engine wrote bytes. False: the stream is unreadable.
    bool OnEngineBytes(std::string_view bytes);
    std::optional<Json::Value> Translate(const DebugMessage& message);  // under the lock
    void Deliver(const Json::Value& message);

    ScriptEngine& engine_;
    std::thread::id engineThread_;  // written by Attach before any other thread sees this
    DebugTransport transport_;
    MessageReader reader_;  // engine thread only
    int runDepth_ = 0;      // engine thread only: sources running now (nested by modules)
    bool delivering_ = false;  // engine thread only: the receiver is being called

    mutable std::mutex mutex_;
    State state_ = State::Detached;       // guarded by mutex_
    int seq_ = 0;                         // guarded by mutex_: last sequence number given
    BreakpointTable breakpoints_;         // guarded by mutex_
    std::deque<PendingRequest> pending_;  // guarded by mutex_: sent, in the engine's order
    bool paused_ = false;                 // guarded by mutex_: a break was reported and no run followed
    // guarded by mutex_: how the step the last continue asked for goes on from a line
    // without code; none after a plain resume.
    std::optional<DebugCommandCode> stepOnward_;
};

}  // namespace engine
