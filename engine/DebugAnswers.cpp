// The engine's replies and notifications as the debug receiver's JSON values.
#include "engine/DebugAnswers.h"

#include <algorithm>

#include "base/Utf.h"
#include "engine/DebugValueText.h"

namespace engine {
namespace {

const char* CommandName(DebugRequestKind kind) {
    switch (kind) {
        case DebugRequestKind::SetBreakpoint: return "setbreakpoint";
        case DebugRequestKind::ClearBreakpoint: return "clearbreakpoint";
        case DebugRequestKind::Continue: return "continue";
        case DebugRequestKind::Evaluate: return "evaluate";
        case DebugRequestKind::ListBreakpoints: return "listbreakpoints";
        case DebugRequestKind::Disconnect: return "disconnect";
        // Internal requests have no command name; AnswerTo returns before asking for one.
        case DebugRequestKind::Internal: break;
    }
    return "";
}

std::string TextOf(const std::vector<Dvalue>& values, size_t index) {
    // A missing value reads as empty text.
    return index < values.size() ? DvalueText(values[index]) : std::string();
}

Json::Value BreakpointBody(const Breakpoint& breakpoint) {
    Json::Value body(Json::objectValue);
    body["type"] = "scriptName";
    body["breakpoint"] = breakpoint.number;
    body["script_name"] = breakpoint.origin;
    // This is the line as set, 0-based, not the armed line.
    body["line"] = breakpoint.line;
    return body;
}

// The listing reply names file and line per breakpoint, in the engine's order; the
// numbers and the lines as set come from the list as it was when the listing was asked.
Json::Value ListingBody(const std::vector<Breakpoint>& listing, const DebugMessage& reply) {
    Json::Value entries(Json::arrayValue);
    // The reply's values are read as pairs per breakpoint, but only their count is used; each
    // entry's number and line come from the saved listing. A listing of 3 with 4 reply values
    // gives 2 entries.
    const size_t count = std::min(listing.size(), reply.values.size() / 2);
    for (size_t i = 0; i < count; ++i) {
        Json::Value entry(Json::objectValue);
        entry["number"] = listing[i].number;
        entry["line"] = listing[i].line;
        entries.append(entry);
    }
    Json::Value body(Json::objectValue);
    body["breakpoints"] = entries;
    return body;
}

// The evaluation reply: 0 and the value, or 1 and the error as text.
bool EvaluationBody(const DebugMessage& reply, Json::Value& body, std::string& message) {
    // An empty reply counts as failed, with an empty message.
    const bool failed = reply.values.empty() || reply.values[0].integer != 0;
    if (failed) {
        message = TextOf(reply.values, 1);
    } else {
        body["text"] = TextOf(reply.values, 1);
    }
    return !failed;
}

}  // namespace

std::optional<Json::Value> AnswerTo(const PendingRequest& request, const DebugMessage& reply) {
    if (request.kind == DebugRequestKind::Internal) return std::nullopt;
    Json::Value body(Json::objectValue);
    // A refused request fails even when the engine replies, and the refusal is its message. An
    // engine error reply overrides that message, and a reply of another kind fails with it.
    std::string message = request.refusal;
    bool success = request.refusal.empty() && reply.kind == DebugMessageKind::Reply;
    if (reply.kind == DebugMessageKind::Error) {
        message = TextOf(reply.values, 1);  // error code, then the engine's message
    } else if (success && request.kind == DebugRequestKind::SetBreakpoint) {
        body = BreakpointBody(request.breakpoint);
    } else if (success && request.kind == DebugRequestKind::ListBreakpoints) {
        body = ListingBody(request.listing, reply);
    } else if (success && request.kind == DebugRequestKind::Evaluate) {
        // A failed evaluation turns the answer into a failure that carries the error text.
        success = EvaluationBody(reply, body, message);
    }
    Json::Value answer(Json::objectValue);
    answer["type"] = "response";
    answer["command"] = CommandName(request.kind);
    answer["success"] = success;
    answer["request_seq"] = request.seq;
    // Exactly one of body and message is set, chosen by success.
    if (success) {
        answer["body"] = body;
    } else {
        answer["message"] = message;
    }
    return answer;
}

// NFY Status: state (1 paused), file name, function name, line (1-based), pc.
std::optional<ExecutionStatus> StatusOf(const DebugMessage& notification) {
    const std::vector<Dvalue>& values = notification.values;
    // The first value must be the Status command code, and at least 5 values are needed before
    // values[4] can be read.
    if (notification.kind != DebugMessageKind::Notify || values.size() < 5 ||
        values[0].integer != static_cast<int32_t>(DebugCommandCode::Status))
        return std::nullopt;
    ExecutionStatus status;
    // Any state other than 1 counts as running.
    status.paused = values[1].integer == 1;
    // A non-string file name leaves origin empty; the engine's CESU-8 bytes are converted to
    // UTF-8.
    if (values[2].type == DvalueType::String) status.origin = base::Cesu8ToUtf8(values[2].bytes);
    // The engine's line is 1-based and is made 0-based: 10 gives 9.
    status.line = values[4].integer - 1;
    return status;
}

Json::Value BreakEvent(const ExecutionStatus& status) {
    Json::Value event(Json::objectValue);
    event["type"] = "event";
    event["event"] = "break";
    event["body"]["script"]["name"] = status.origin;
    // The event reports the 0-based line as converted by StatusOf.
    event["body"]["sourceLine"] = status.line;
    return event;
}

}  // namespace engine
