// Carrying the engine's log texts and debugger messages to the editor window.
#include "editor/DebugReceiverRelay_win.h"

#include <json/value.h>

#include <string>
#include <utility>

namespace editor {

void DebugReceiverRelay::OnLogInfo(const char* utf8) {
    if (log_ != nullptr && utf8 != nullptr) log_->Put(utf8);
}

void DebugReceiverRelay::OnDebugCommand(Json::Value message, const char* text) {
    Deliver([this, message = std::move(message), copy = std::string(text != nullptr ? text : "")] {
        debug_.OnDebugCommand(message, copy.c_str());
    });
}

// In one hand-over: a send to the editor's thread costs milliseconds under Wine, and a
// run with thousands of breakpoints has as many answers kept.
void DebugReceiverRelay::Release() {
    held_ = false;
    std::vector<std::function<void()>> kept;
    kept.swap(kept_);
    if (kept.empty()) return;
    Carry([&kept] {
        for (const auto& action : kept) {
            try {
                action();
            } catch (...) {
                // As when carried alone: this item is lost, the others still arrive.
            }
        }
    });
}

void DebugReceiverRelay::Deliver(std::function<void()> action) {
    if (held_) {
        kept_.push_back(std::move(action));
        return;
    }
    Carry(action);
}

void DebugReceiverRelay::Carry(const std::function<void()>& action) const {
    try {
        editor_.Send(action);
    } catch (...) {
        // The engine's debugger called us: nothing may unwind into it. The item is lost.
    }
}

}  // namespace editor
