// The receivers a debug run gives its engine: each log text goes into the console's log
// queue, and each debugger message is carried to the editor window's thread (a
// synchronous send) and handed to the editor's receiver there, which shows the log text
// that came before it first. Engine (debug worker) thread only. The editor's receiver
// is reached only through its task target, so an editor that is gone gets nothing and
// no object of it is touched.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "editor/ConsoleLogQueue_win.h"
#include "engine/Receivers.h"
#include "ui/WindowThreadTasks.h"

namespace editor {

class DebugReceiverRelay final : public engine::ILogInfoReceiver, public engine::IDebugCommandReceiver {
public:
    // `debug` is used only through `editor`; `log` may be null (log text is dropped).
    DebugReceiverRelay(ui::TaskTarget editor, engine::IDebugCommandReceiver& debug,
                       std::shared_ptr<ConsoleLogQueue> log)
        : editor_(editor), debug_(debug), log_(std::move(log)) {}
    DebugReceiverRelay(const DebugReceiverRelay&) = delete;
    DebugReceiverRelay& operator=(const DebugReceiverRelay&) = delete;

    void OnLogInfo(const char* utf8) override;
    void OnDebugCommand(Json::Value message, const char* text) override;

    // While held, debugger messages are kept instead of carried over: the worker holds a
    // lock the window's thread may be waiting for. Release carries the kept ones over,
    // all in one hand-over.
    void Hold() { held_ = true; }
    void Release();

private:
    void Deliver(std::function<void()> action);
    void Carry(const std::function<void()>& action) const;

    const ui::TaskTarget editor_;
    engine::IDebugCommandReceiver& debug_;
    const std::shared_ptr<ConsoleLogQueue> log_;
    bool held_ = false;
    std::vector<std::function<void()>> kept_;
};

}  // namespace editor
