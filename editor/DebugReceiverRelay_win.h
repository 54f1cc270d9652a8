// The receivers a debug run gives its engine: each log text and debugger message is
// carried to the editor window's thread (a synchronous send) and handed to the editor's
// own receivers there, in the order they arise. Engine (debug worker) thread only. The
// editor's receivers are reached only through its task target, so an editor that is
// gone gets nothing and no object of it is touched.
#pragma once
#include <functional>
#include <vector>

#include "engine/Receivers.h"
#include "ui/WindowThreadTasks.h"

namespace editor {

class DebugReceiverRelay final : public engine::ILogInfoReceiver, public engine::IDebugCommandReceiver {
public:
    // `log` and `debug` are used only through `editor`.
    DebugReceiverRelay(ui::TaskTarget editor, engine::ILogInfoReceiver& log, engine::IDebugCommandReceiver& debug)
        : editor_(editor), log_(log), debug_(debug) {}
    DebugReceiverRelay(const DebugReceiverRelay&) = delete;
    DebugReceiverRelay& operator=(const DebugReceiverRelay&) = delete;

    void OnLogInfo(const char* utf8) override;
    void OnDebugCommand(Json::Value message, const char* text) override;

    // While held, what arrives is kept instead of carried over: the worker holds a lock
    // the window's thread may be waiting for. Release carries the kept items over.
    void Hold() { held_ = true; }
    void Release();

private:
    void Deliver(std::function<void()> action);
    void Carry(const std::function<void()>& action) const;

    const ui::TaskTarget editor_;
    engine::ILogInfoReceiver& log_;
    engine::IDebugCommandReceiver& debug_;
    bool held_ = false;
    std::vector<std::function<void()>> kept_;
};

}  // namespace editor
