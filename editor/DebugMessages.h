// What the editor takes from the debugger's answers and events (their shapes are in
// engine/DebugSession.h): the answers that set a breakpoint or evaluated a text, and
// the event of a break. Pure; never throws on unexpected shapes.
#pragma once
#include <json/value.h>

#include <string>
#include <variant>

namespace editor {

// A breakpoint was set: its line and its detail (the styled JSON of the answer's body).
struct SetBreakPointAnswer {
    int line = 0;
    std::string detail;
    bool operator==(const SetBreakPointAnswer& other) const { return line == other.line && detail == other.detail; }
};

// An evaluation's text for the console: the value, or the failure's message.
struct EvaluateAnswer {
    std::string text;  // UTF-8
    bool operator==(const EvaluateAnswer& other) const { return text == other.text; }
};

// The script paused: the origin name it paused in and the line (from 0).
struct BreakEvent {
    std::string scriptName;  // UTF-8
    int line = 0;
    bool operator==(const BreakEvent& other) const { return scriptName == other.scriptName && line == other.line; }
};

// std::monostate: a message the editor does not use (a failed setbreakpoint among them:
// the breakpoint stays as it is).
using DebugMessage = std::variant<std::monostate, SetBreakPointAnswer, EvaluateAnswer, BreakEvent>;

DebugMessage ReadDebugMessage(const Json::Value& message);

}  // namespace editor
