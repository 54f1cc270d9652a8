// What the editor hands to its debug worker: one run of the script under the debugger;
// and what a run asks of the editor in return.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "editor/ConsoleLogQueue_win.h"
#include "engine/Receivers.h"
#include "ui/WindowThreadTasks.h"

namespace editor {

// The editor's side of a debug run: the engine's debugger messages and the run's
// milestones. Called only on the editor window's thread, through the job's task target,
// which fails once the window is gone.
class IDebugRunHost : public engine::IDebugCommandReceiver {
public:
    // The run begins.
    virtual void OnDebugRunStarting() = 0;
    // The run's engine has just been made reachable from the window's thread: the
    // breakpoint lines (ascending) to set before anything runs.
    virtual std::vector<int> OnDebugEngineReachable() = 0;
    // The run is over and its engine no longer reachable.
    virtual void OnDebugRunEnded() = 0;

protected:
    ~IDebugRunHost() = default;
};

// Complete before it is handed over; owned by the worker from then on.
struct DebugJob {
    std::wstring scriptPath;        // '/' separators; in UTF-8 the origin name of the script
    std::string scriptText;         // UTF-8, as the editor held it when the job was made
    ui::TaskTarget editor;          // where every call to the host is carried
    IDebugRunHost* host = nullptr;  // not owned; used only through `editor`
    // Where the run's log texts and error reports go, from the worker's thread without
    // waiting for the editor's; null: they are dropped. Shared with the editor's console.
    std::shared_ptr<ConsoleLogQueue> log;
};

}  // namespace editor
