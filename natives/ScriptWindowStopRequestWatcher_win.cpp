// The helper thread that closes an engine's script windows when the engine stops.
#include "natives/ScriptWindowStopRequestWatcher.h"

#include <algorithm>
#include <chrono>

#include "ui/ScriptWindow.h"

namespace natives {
namespace {

// How often the helper looks whether it should end; a stop wakes it at once.
constexpr std::chrono::milliseconds kQuitSlice{50};

}  // namespace

ScriptWindowStopRequestWatcher::ScriptWindowStopRequestWatcher(engine::ScriptEngine& engine)
    : watch_(engine, kQuitSlice, [this] { return CloseAll(); }) {}

void ScriptWindowStopRequestWatcher::Watch(HWND window) {
    std::lock_guard<std::mutex> lock(mutex_);
    windows_.push_back(window);
    if (stopped_) CVQWindow::PostCloseRequest(window);
}

void ScriptWindowStopRequestWatcher::Unwatch(HWND window) {
    std::lock_guard<std::mutex> lock(mutex_);
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

// Helper thread, once: a window watched from now on is closed as it comes.
bool ScriptWindowStopRequestWatcher::CloseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
    for (HWND window : windows_) CVQWindow::PostCloseRequest(window);
    return false;
}

}  // namespace natives
