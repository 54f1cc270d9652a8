// The lock that keeps cross-thread calls and engine destruction apart.
#include "engine/PublishedEngine.h"

#include "engine/ScriptEngine.h"

namespace engine {

void PublishedEngine::Publish(ScriptEngine* engine) {
    std::lock_guard<std::mutex> lock(mutex_);
    engine_ = engine;
}

void PublishedEngine::Withdraw() { Publish(nullptr); }

bool PublishedEngine::With(const std::function<void(ScriptEngine&)>& action) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!engine_) return false;
    action(*engine_);
    return true;
}

bool PublishedEngine::Stop() {
    return With([](ScriptEngine& engine) { engine.Stop(); });
}

}  // namespace engine
