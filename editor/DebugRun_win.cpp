// The debug run.
#include "editor/DebugRun_win.h"

#include <string>
#include <vector>

#include "base/Utf.h"
#include "editor/DebugReceiverRelay_win.h"
#include "engine/DebugSession.h"
#include "engine/PublishedEngine.h"
#include "engine/ScriptEngine.h"
#include "scriptrun/ScriptRun.h"
#include "scriptrun/ScriptRunnerRegistrars.h"

namespace editor {
namespace {

// The window's thread may be waiting for the engine's lock meanwhile: the answers, which
// arrive while the lock is held, are carried over once it is free.
void SetBreakPoints(engine::PublishedEngine& reachable, DebugReceiverRelay& relay, const std::string& origin,
                    const std::vector<int>& lines) {
    relay.Hold();
    reachable.With([&](engine::ScriptEngine& engine) {
        for (const int line : lines) engine::DebugSetBreakpoint(engine, origin, line);
    });
    relay.Release();
}

void RunUnderDebugger(engine::PublishedEngine& reachable, const std::atomic<bool>& quitting, const DebugJob& job) {
    DebugReceiverRelay relay(job.editor, *job.host, job.log);
    engine::ScriptEngine engine(scriptrun::ScriptRunnerRegistrars());
    const engine::PublicationGuard publication(reachable);
    engine.SetLogReceiver(&relay);
    engine.SetDebugCommandReceiver(&relay);
    engine::AttachDebugger(engine);
    std::vector<int> lines;
    const bool hostThere = job.editor.Send([&] {
        reachable.Publish(&engine);
        lines = job.host->OnDebugEngineReachable();
    });
    if (hostThere && !quitting) {
        SetBreakPoints(reachable, relay, base::WStringToUtf8(job.scriptPath), lines);
        // Both always run: an error in the prelude goes to the console like any other.
        scriptrun::RunPreludeAndScript(engine, job.scriptPath, job.scriptText);
    }
    reachable.Withdraw();
    engine.SetLogReceiver(nullptr);
    engine.SetDebugCommandReceiver(nullptr);
}

}  // namespace

void RunDebugJob(engine::PublishedEngine& reachable, const std::atomic<bool>& quitting, const DebugJob& job) {
    if (!job.editor.Send([&job] { job.host->OnDebugRunStarting(); })) return;
    try {
        RunUnderDebugger(reachable, quitting, job);
    } catch (...) {
        // The run ends as any other; its slot must be emptied all the same.
    }
    job.editor.Send([&job] { job.host->OnDebugRunEnded(); });
}

}  // namespace editor
