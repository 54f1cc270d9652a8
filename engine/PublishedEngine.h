// A runner's record of its running engine, read by other threads (a stop button).
// The runner withdraws the engine before destroying it; a reader that has found the
// engine finishes its call before the withdrawal completes: one lock guards both.
#pragma once
#include <functional>
#include <mutex>

namespace engine {

class ScriptEngine;

class PublishedEngine {
public:
    // Runner thread: makes the engine reachable / unreachable for other threads.
    void Publish(ScriptEngine* engine);
    void Withdraw();

    // Any thread: calls `action` with the published engine while holding the lock;
    // false (and no call) when none is published.
    bool With(const std::function<void(ScriptEngine&)>& action);
    // Any thread: asks the published engine, if any, to stop.
    bool Stop();

private:
    std::mutex mutex_;
    ScriptEngine* engine_ = nullptr;  // not owned
};

// Withdraws the runner's engine however the run ends, before the engine goes: made after
// the engine, so that a stop from another thread never reaches a destroyed engine.
class PublicationGuard {
public:
    explicit PublicationGuard(PublishedEngine& record) : record_(record) {}
    ~PublicationGuard() { record_.Withdraw(); }
    PublicationGuard(const PublicationGuard&) = delete;
    PublicationGuard& operator=(const PublicationGuard&) = delete;

private:
    PublishedEngine& record_;
};

}  // namespace engine
