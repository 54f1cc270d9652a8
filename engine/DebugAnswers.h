// What the debug receiver is handed: the engine's replies and notifications turned into
// the small JSON values that DebugSession.h describes. Portable.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "engine/BreakpointTable.h"
#include "engine/DvalueCodec.h"

namespace engine {

enum class DebugRequestKind { SetBreakpoint, ClearBreakpoint, Continue, Evaluate, ListBreakpoints, Disconnect, Internal };

// A request sent to the engine and waiting for its reply; the engine replies in order.
struct PendingRequest {
    DebugRequestKind kind = DebugRequestKind::Internal;
    int seq = 0;                      // the request's sequence number (none for internal ones)
    Breakpoint breakpoint;            // SetBreakpoint: the breakpoint being set
    std::vector<Breakpoint> listing;  // ListBreakpoints: the engine's list when it was asked
    std::string refusal;              // not empty: the session refused the request, which
                                      // travelled as a request without effect; a failure
};

// The answer to `request` made of the engine's reply (success or error reply); nothing
// for the session's internal requests.
std::optional<Json::Value> AnswerTo(const PendingRequest& request, const DebugMessage& reply);

// The engine's report of its state, from a Status notification.
struct ExecutionStatus {
    bool paused = false;
    std::string origin;  // UTF-8; empty when paused outside any source (attaching)
    int line = 0;        // 0-based line of the next statement
};
std::optional<ExecutionStatus> StatusOf(const DebugMessage& notification);

// The "break" event for a pause in a source.
Json::Value BreakEvent(const ExecutionStatus& status);

}  // namespace engine
