// The engine's debugger attached over the in-process transport: requests in, answers out.
#include "engine/DebugConnection.h"

#include <utility>

#include <json/writer.h>

#include "base/Utf.h"
#include "duktape.h"
#include "engine/CodeLines.h"
#include "engine/DebugSession.h"
#include "engine/ScriptEngine.h"
#include "engine/es2015/Lowering.h"

// Called by the engine's debugger (cmake/Duktape.cmake): a step passes through the code of
// the language runtime unseen, as through a native function.
extern "C" int tv_duk_debug_hidden_origin(const char* name, duk_size_t length) {
    return std::string_view(name, length).rfind(engine::es2015::kRuntimeOriginPrefix, 0) == 0;
}

namespace engine {

// The engine calls these from inside its debugger, which must not be unwound by a C++
// exception: a failure breaks the stream instead, and the engine then detaches.
struct DebugCallbacks {
    static DebugConnection& Of(void* udata) { return *static_cast<DebugConnection*>(udata); }

    static duk_size_t Read(void* udata, char* buffer, duk_size_t length) {
        try {
            return Of(udata).transport_.Read(buffer, length);
        } catch (...) {
            return 0;
        }
    }
    static duk_size_t Write(void* udata, const char* buffer, duk_size_t length) {
        try {
            return Of(udata).OnEngineBytes(std::string_view(buffer, length)) ? length : 0;
        } catch (...) {
            return 0;
        }
    }
    static duk_size_t Peek(void* udata) {
        try {
            return Of(udata).transport_.Available();
        } catch (...) {
            return 0;
        }
    }
    static void Detached(duk_context*, void* udata) {
        DebugConnection& connection = Of(udata);
        std::lock_guard<std::mutex> lock(connection.mutex_);
        connection.state_ = DebugConnection::State::Detached;
    }
    // Protected calls: the engine's debugger API throws on failure (out of memory).
    static duk_ret_t Attach(duk_context* ctx, void* udata) {
        duk_debugger_attach(ctx, Read, Write, Peek, nullptr, nullptr, nullptr, Detached, udata);
        return 0;
    }
    static duk_ret_t Detach(duk_context* ctx, void*) {
        duk_debugger_detach(ctx);
        return 0;
    }
    static duk_ret_t Cooperate(duk_context* ctx, void*) {
        duk_debugger_cooperate(ctx);
        return 0;
    }
};

namespace {

// `onward`: how a pause of the step on a line without code goes on (none for a resume);
// a step out goes on as a step over, so as not to leave the function it came back to.
struct StepAction {
    const char* name;
    DebugCommandCode command;
    std::optional<DebugCommandCode> onward;
};
const StepAction kStepActions[] = {
    {"", DebugCommandCode::Resume, std::nullopt},
    {"in", DebugCommandCode::StepInto, DebugCommandCode::StepInto},
    {"next", DebugCommandCode::StepOver, DebugCommandCode::StepOver},
    {"out", DebugCommandCode::StepOut, DebugCommandCode::StepOver},
};

// A request that the engine answers without doing anything. A request the session refuses
// travels as one, so that its failed answer keeps its place among the answers and is
// delivered on the engine thread like every other.
std::string NoEffectRequest() { return RequestBytes(DebugCommandCode::BasicInfo).Finish(); }

std::string AddBreakRequest(const Breakpoint& breakpoint) {
    return RequestBytes(DebugCommandCode::AddBreak)
        .String(base::Utf8ToCesu8(breakpoint.origin))
        .Int(breakpoint.armedLine + 1)
        .Finish();
}

std::string DelBreakRequest(int index) { return RequestBytes(DebugCommandCode::DelBreak).Int(index).Finish(); }

// The receiver's text of a message: one line of JSON, UTF-8 unescaped.
std::string JsonText(const Json::Value& message) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, message);
}

}  // namespace

DebugConnection::DebugConnection(ScriptEngine& engine) : engine_(engine), breakpoints_(MaxDebugBreakpoints()) {}

bool DebugConnection::Attach() {
    engineThread_ = std::this_thread::get_id();
    duk_context* ctx = engine_.Context();
    const bool attached = duk_safe_call(ctx, DebugCallbacks::Attach, this, 0, 1) == DUK_EXEC_SUCCESS;
    duk_pop(ctx);
    if (!attached) {
        // The engine may already hold the callbacks: nothing may refer to this object.
        duk_safe_call(ctx, DebugCallbacks::Detach, nullptr, 0, 1);
        duk_pop(ctx);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Active;
        // Attaching leaves the heap paused. The resume is internal and the status reports
        // name no source, so the receiver hears nothing of it.
        QueueLocked(PendingRequest{}, RequestBytes(DebugCommandCode::Resume).Finish());
    }
    Cooperate();
    return true;
}

bool DebugConnection::IsAttached() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ != State::Detached;
}

template <class Compose>
void DebugConnection::Queue(DebugRequestKind kind, Compose compose) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ != State::Active) return;
        PendingRequest request;
        request.kind = kind;
        request.seq = ++seq_;
        const std::string bytes = compose(request);
        QueueLocked(std::move(request), bytes);
    }
    ProcessIfIdle();
}

void DebugConnection::QueueLocked(PendingRequest request, std::string_view bytes) {
    if (transport_.Append(bytes)) pending_.push_back(std::move(request));
}

void DebugConnection::SetBreakpoint(const std::string& origin, int line) {
    Queue(DebugRequestKind::SetBreakpoint, [&](PendingRequest& request) {
        bool added = false;  // not added: the engine's list is full and the engine refuses it too
        request.breakpoint = breakpoints_.Add(origin, line, added);
        return AddBreakRequest(request.breakpoint);
    });
}

void DebugConnection::ClearBreakpoint(int number) {
    Queue(DebugRequestKind::ClearBreakpoint, [&](PendingRequest& request) {
        if (const std::optional<int> index = breakpoints_.Remove(number)) return DelBreakRequest(*index);
        request.refusal = "no breakpoint " + std::to_string(number);
        return NoEffectRequest();
    });
}

void DebugConnection::Continue(const std::string& action) {
    Queue(DebugRequestKind::Continue, [&](PendingRequest& request) {
        for (const StepAction& step : kStepActions) {
            if (action != step.name) continue;
            stepOnward_ = step.onward;
            return RequestBytes(step.command).Finish();
        }
        request.refusal = "unknown step action: " + action;
        return NoEffectRequest();
    });
}

void DebugConnection::Evaluate(const std::string& expression) {
    Queue(DebugRequestKind::Evaluate, [&](PendingRequest&) {
        // No call stack level (null): the engine evaluates in the global scope.
        return RequestBytes(DebugCommandCode::Eval).Null().String(base::Utf8ToCesu8(expression)).Finish();
    });
}

void DebugConnection::Detach() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ != State::Active) return;
        PendingRequest listing;
        listing.kind = DebugRequestKind::ListBreakpoints;
        listing.seq = ++seq_;
        listing.listing = breakpoints_.InEngineOrder();
        QueueLocked(std::move(listing), RequestBytes(DebugCommandCode::ListBreak).Finish());
        PendingRequest detach;
        detach.kind = DebugRequestKind::Disconnect;
        detach.seq = ++seq_;
        QueueLocked(std::move(detach), RequestBytes(DebugCommandCode::Detach).Finish());
        state_ = State::Detaching;
    }
    ProcessIfIdle();
}

void DebugConnection::Wake() { transport_.Close(); }

void DebugConnection::BeforeRun(const std::string& origin, const std::string& source) {
    if (IsAttached()) {
        std::vector<bool> linesWithCode = LinesWithCode(source);
        std::lock_guard<std::mutex> lock(mutex_);
        if (state_ == State::Active) {
            for (const RearmStep& step : breakpoints_.KnowSource(origin, std::move(linesWithCode))) {
                QueueLocked(PendingRequest{}, DelBreakRequest(step.index));
                QueueLocked(PendingRequest{}, AddBreakRequest(step.breakpoint));
            }
        }
    }
    // Inside a running source (a module) the engine takes the requests at its next look.
    if (runDepth_++ == 0) Cooperate();
}

void DebugConnection::AfterRun() {
    if (--runDepth_ == 0) Cooperate();
}

void DebugConnection::Close() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = State::Detached;
    }
    transport_.Close();
}

void DebugConnection::ProcessIfIdle() {
    if (std::this_thread::get_id() == engineThread_ && runDepth_ == 0 && !delivering_) Cooperate();
}

void DebugConnection::Cooperate() {
    duk_context* ctx = engine_.Context();
    duk_safe_call(ctx, DebugCallbacks::Cooperate, nullptr, 0, 1);
    duk_pop(ctx);
}

bool DebugConnection::OnEngineBytes(std::string_view bytes) {
    std::vector<DebugMessage> messages;
    const bool readable = reader_.Feed(bytes, messages);
    for (const DebugMessage& message : messages) {
        std::optional<Json::Value> delivery;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            delivery = Translate(message);
        }
        if (delivery) Deliver(*delivery);
    }
    return readable;
}

std::optional<Json::Value> DebugConnection::Translate(const DebugMessage& message) {
    if (message.kind == DebugMessageKind::Reply || message.kind == DebugMessageKind::Error) {
        if (pending_.empty()) return std::nullopt;
        const PendingRequest request = std::move(pending_.front());
        pending_.pop_front();
        if (state_ == State::Detached) return std::nullopt;
        if (request.kind == DebugRequestKind::Disconnect) state_ = State::Detached;
        return AnswerTo(request, message);
    }
    // Of the notifications only the state matters: thrown errors and the detaching
    // notice are not reported.
    const std::optional<ExecutionStatus> status = StatusOf(message);
    if (!status) return std::nullopt;
    if (!status->paused) {
        paused_ = false;
        return std::nullopt;
    }
    if (status->origin.empty() || paused_ || state_ != State::Active) return std::nullopt;
    // A step ends wherever the engine's line changes, also on a function's closing brace
    // and at the end of the source: there it goes on, unseen, to a line with code.
    // Breakpoints are armed on lines with code, so this pause is not one of theirs.
    if (stepOnward_ && !breakpoints_.HasCodeAt(status->origin, status->line)) {
        QueueLocked(PendingRequest{}, RequestBytes(*stepOnward_).Finish());
        return std::nullopt;
    }
    paused_ = true;
    return BreakEvent(*status);
}

void DebugConnection::Deliver(const Json::Value& message) {
    IDebugCommandReceiver* receiver = engine_.DebugCommandReceiver();
    if (!receiver) return;
    const std::string text = JsonText(message);
    // A request made by the receiver is taken by the engine's message loop that is
    // delivering this message, not by a nested one.
    struct Delivering {
        bool& flag;
        explicit Delivering(bool& f) : flag(f) { flag = true; }
        ~Delivering() { flag = false; }
    } delivering(delivering_);
    receiver->OnDebugCommand(message, text.c_str());
}

}  // namespace engine
