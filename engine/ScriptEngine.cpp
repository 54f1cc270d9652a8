// The engine: heap lifetime, running sources, stop requests and error reports.
#include "engine/ScriptEngine.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/MessageBox.h"
#include "base/Utf.h"
#include "duktape.h"
#include "engine/Binding.h"
#include "engine/DebugConnection.h"
#include "engine/ErrorReport.h"
#include "engine/HeapMemory.h"
#include "engine/LanguageRuntime.h"
#include "engine/NativeStack.h"
#include "engine/ScriptLowering.h"
#include "engine/StableSort.h"
#include "engine/ThrowSites.h"
#include "engine/es2015/Lexer.h"

// Called by the interpreter at every interrupt (every 1024 instructions, see the
// patched interval): a true result throws an error that keeps being thrown until
// the run has left the engine, so try/catch/finally cannot swallow a stop.
extern "C" int tv_duk_exec_timeout_check(void* udata) {
    return udata && static_cast<const engine::ScriptEngine*>(udata)->IsStopRequested();
}

// Called by the compiler at a const declaration: false while the engine compiles a
// script's own source, which is then lowered (see ExecuteString).
extern "C" int tv_duk_const_is_var(void* udata) {
    return !udata || !static_cast<const engine::ScriptEngine*>(udata)->CompilingSource();
}

// Called by the compiler at a statement or a for head that starts with the name let, with
// the offset after it: true in a script's own source when a '[' follows, which makes it
// a declaration (the script is then lowered), where ES5.1 read a member of a variable let.
extern "C" int tv_duk_let_declares(void* udata, const unsigned char* input, size_t length, size_t offset) {
    if (tv_duk_const_is_var(udata) || offset >= length) return 0;
    engine::es2015::Lexer lexer(std::string_view(reinterpret_cast<const char*>(input), length));
    lexer.Reset(static_cast<uint32_t>(offset));
    try {
        const engine::es2015::Token next = lexer.Next(false);
        return next.kind == engine::es2015::TokenKind::Punctuator && next.text == "[";
    } catch (const engine::es2015::SyntaxError&) {
        return 0;  // the compiler reports what follows
    }
}

// Called by the engine before it recurses (regular expressions, the compiler, JSON,
// nested calls): nonzero makes it throw a RangeError instead of overflowing the stack.
extern "C" int tv_duk_native_stack_check(int buildingError) {
    return engine::IsNativeStackLow(buildingError ? engine::StackUse::BuildingError : engine::StackUse::Script);
}

namespace engine {
namespace {

constexpr wchar_t kContextFailedText[] = L"上下文创建失败";

// Only reached when the engine is used outside a protected call: a programming error.
void FatalHandler(void* udata, const char* message) {
    std::fprintf(stderr, "script engine fatal error: %s\n", message ? message : "");
    std::fflush(stderr);
    std::abort();
}

struct RegistrarCall {
    ScriptEngine* engine;
    const std::vector<Registrar>* registrars;
};

// The engine's built-in object stays out of reach of scripts: through it a script could
// call the native finalizer of a record (Duktape.fin) while a native still uses the
// record, or change how the engine throws. Its throw hook is ours, and its coroutines
// serve the language runtime's generators.
void PrepareGlobals(duk_context* ctx) {
    InstallThrowHook(ctx);
    InstallStableSort(ctx);
    InstallLanguageRuntime(ctx);
    duk_push_global_object(ctx);
    duk_del_prop_string(ctx, -1, "Duktape");
    duk_pop(ctx);
}

duk_ret_t CallRegistrars(duk_context* ctx, void* udata) {
    PrepareGlobals(ctx);
    auto* call = static_cast<RegistrarCall*>(udata);
    for (Registrar registrar : *call->registrars) registrar(*call->engine, ctx);
    return 0;
}

struct ExecuteCall {
    ScriptEngine* engine;
    const std::string* source;
    const std::string* origin;
    bool compiled = false;  // the source compiled: a failure came from running it
};

// [ ] -> [ result-or-error ]; the status says which.
duk_ret_t CompileAndRun(duk_context* ctx, void* udata) {
    auto* call = static_cast<ExecuteCall*>(udata);
    duk_push_lstring(ctx, call->source->data(), call->source->size());
    duk_push_lstring(ctx, call->origin->data(), call->origin->size());
    call->engine->SetCompilingSource(true);
    const bool compiled = duk_pcompile(ctx, 0) == DUK_EXEC_SUCCESS;
    call->engine->SetCompilingSource(false);
    if (!compiled) return duk_throw(ctx);
    call->compiled = true;
    duk_call(ctx, 0);
    return 1;
}

enum class Outcome { Ran, CompileFailed, RunFailed };

// [ ] -> [ result-or-error ]
Outcome CompileAndRunText(ScriptEngine& engine, const std::string& text, const std::string& cesuOrigin) {
    duk_context* ctx = engine.Context();
    const std::string cesuText = base::Utf8ToCesu8(text);
    ExecuteCall call{&engine, &cesuText, &cesuOrigin};
    if (duk_safe_call(ctx, CompileAndRun, &call, 0, 1) == DUK_EXEC_SUCCESS) return Outcome::Ran;
    return call.compiled ? Outcome::RunFailed : Outcome::CompileFailed;
}

// Lowers a source; null, and the error in `error`, when it is not valid ES2015.
LoweredText TryLower(const std::string& source, std::optional<es2015::SyntaxError>& error) {
    try {
        return LowerSource(source);
    } catch (const es2015::SyntaxError& e) {
        error = e;
        return nullptr;
    }
}

// Runs the source; when it does not compile as ES5.1 (a const declaration does not
// either), runs its lowering, kept from an earlier run or made now. [ ] ->
// [ result-or-error ]; the outcome says which. A source the lowering rejects leaves its
// error in `lowerError`.
Outcome RunSource(ScriptEngine& engine, const std::string& source, const std::string& origin,
                  std::optional<es2015::SyntaxError>& lowerError) {
    duk_context* ctx = engine.Context();
    const std::string cesuOrigin = base::Utf8ToCesu8(origin);
    const Outcome outcome = CompileAndRunText(engine, source, cesuOrigin);
    if (outcome != Outcome::CompileFailed || duk_get_error_code(ctx, -1) != DUK_ERR_SYNTAX_ERROR ||
        engine.IsStopRequested())
        return outcome;
    LoweredText lowered = KeptLowering(source);
    if (!lowered) lowered = TryLower(source, lowerError);
    if (!lowered) return outcome;
    duk_pop(ctx);
    return CompileAndRunText(engine, *lowered, cesuOrigin);
}

}  // namespace

ScriptEngine::ScriptEngine(const std::vector<Registrar>& registrars) {
    ctx_ = duk_create_heap(HeapAllocate, HeapReallocate, HeapFree, this, FatalHandler);
    if (!ctx_) {
        base::ShowMessageBox(kContextFailedText, L"Error", base::kMessageBoxOk);
        return;
    }
    RegistrarCall call{this, &registrars};
    if (duk_safe_call(ctx_, CallRegistrars, &call, 0, 1) != DUK_EXEC_SUCCESS) ReportException(*this, ctx_, -1);
    duk_pop(ctx_);
}

ScriptEngine::~ScriptEngine() {
    // Native state first: its destructors may still need the heap (streams, records).
    slots_.clear();
    // The heap detaches its debugger when destroyed; nothing of that is delivered.
    if (debugger_) debugger_->Close();
    if (ctx_) duk_destroy_heap(ctx_);
    ctx_ = nullptr;
    debugger_.reset();
}

ScriptEngine& ScriptEngine::Of(duk_context* ctx) {
    duk_memory_functions functions;
    duk_get_memory_functions(ctx, &functions);
    return *static_cast<ScriptEngine*>(functions.udata);
}

RunResult ScriptEngine::Run(const char* origin, const char* source) {
    if (!ctx_) return RunResult::NotRun;
    if (IsStopRequested()) return RunResult::Stopped;
    const unsigned reportsBefore = errorReports_;
    const RunResult result = ExecuteString(*this, source ? source : "", origin ? origin : "");
    return errorReports_ != reportsBefore ? RunResult::Failed : result;
}

void ScriptEngine::Stop() {
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopRequested_.store(true, std::memory_order_relaxed);
        // A script paused by its debugger waits for the next request, not for the stop check.
        if (debugger_) debugger_->Wake();
    }
    stopSignal_.notify_all();
}

bool ScriptEngine::WaitForStop(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(stopMutex_);
    return stopSignal_.wait_for(lock, timeout, [this] { return IsStopRequested(); });
}

void ScriptEngine::DetachDebugger() {
    if (debugger_) debugger_->Detach();
}

void ScriptEngine::KeepDebugger(std::unique_ptr<DebugConnection> debugger) {
    std::lock_guard<std::mutex> lock(stopMutex_);
    debugger_ = std::move(debugger);
}

void ScriptEngine::RunJobs() {
    // Called also from Windows callbacks: nothing here may throw.
    while (jobsWaiting_ && ctx_ && !IsStopRequested() && duk_check_stack(ctx_, 8)) {
        jobsWaiting_ = false;
        const bool ok = TryRunPromiseJobs(ctx_);
        if (!ok && !IsStopRequested()) ReportException(*this, ctx_, -1);
        duk_pop(ctx_);
        if (!ok) return;
    }
}

void ScriptEngine::Log(const std::string& utf8) const {
    if (logReceiver_) logReceiver_->OnLogInfo(utf8.c_str());
}

void ScriptEngine::ReportError(const std::string& utf8) {
    ++errorReports_;
    Log(utf8);
}

void ScriptEngine::RememberSource(const std::string& origin, std::string source) {
    sources_[origin] = std::move(source);
}

const std::string* ScriptEngine::SourceOf(const std::string& origin) const {
    auto found = sources_.find(origin);
    return found == sources_.end() ? nullptr : &found->second;
}

RunResult ExecuteString(ScriptEngine& engine, const std::string& source, const std::string& origin) {
    duk_context* ctx = engine.Context();
    engine.RememberSource(origin, source);
    DebugConnection* debugger = engine.Debugger();
    if (debugger) debugger->BeforeRun(origin, source);
    engine.EnterRun();
    std::optional<es2015::SyntaxError> lowerError;
    const Outcome outcome = RunSource(engine, source, origin, lowerError);
    if (debugger) debugger->AfterRun();
    RunResult result = RunResult::Completed;
    if (engine.IsStopRequested()) {
        result = RunResult::Stopped;
    } else if (outcome == Outcome::CompileFailed && lowerError) {
        ReportSyntaxError(engine, origin, source, lowerError->what(), lowerError->offset);
        result = RunResult::Failed;
    } else if (outcome != Outcome::Ran) {
        ReportException(engine, ctx, -1);
        result = RunResult::Failed;
    }
    duk_pop(ctx);
    // Back at the system: the promise reactions this source queued run now, as part of
    // its run (a stop may end them).
    if (engine.LeaveRun()) {
        engine.RunJobs();
        if (result == RunResult::Completed && engine.IsStopRequested()) result = RunResult::Stopped;
    }
    return result;
}

}  // namespace engine
