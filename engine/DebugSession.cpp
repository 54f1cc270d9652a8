// The typed debug requests of DebugSession.h, forwarded to the engine's session.
#include "engine/DebugSession.h"

#include <memory>

#include "engine/DebugConnection.h"
#include "engine/ScriptEngine.h"

namespace engine {

// Refuses a second session for the same engine. The connection is handed to the engine only after
// Attach succeeded, so a refused attach leaves Debugger() null.
bool AttachDebugger(ScriptEngine& engine) {
    if (!engine.HasContext() || engine.Debugger()) return false;
    auto debugger = std::make_unique<DebugConnection>(engine);
    if (!debugger->Attach()) return false;
    engine.KeepDebugger(std::move(debugger));
    return true;
}

// A kept session can report itself detached, so its own state decides as well as its presence.
bool IsDebuggerAttached(const ScriptEngine& engine) { return engine.Debugger() && engine.Debugger()->IsAttached(); }

// The size of the engine's list, raised in cmake/Duktape.cmake.
size_t MaxDebugBreakpoints() { return TV_DUK_MAX_BREAKPOINTS; }

// Each of these requests is dropped when the engine has no session; otherwise the session decides
// whether to queue it.
void DebugSetBreakpoint(ScriptEngine& engine, const std::string& target, int line) {
    if (DebugConnection* debugger = engine.Debugger()) debugger->SetBreakpoint(target, line);
}

void DebugClearBreakpoint(ScriptEngine& engine, int number) {
    if (DebugConnection* debugger = engine.Debugger()) debugger->ClearBreakpoint(number);
}

void DebugContinue(ScriptEngine& engine, const std::string& action) {
    if (DebugConnection* debugger = engine.Debugger()) debugger->Continue(action);
}

void DebugEvaluate(ScriptEngine& engine, const std::string& expression) {
    if (DebugConnection* debugger = engine.Debugger()) debugger->Evaluate(expression);
}

}  // namespace engine
