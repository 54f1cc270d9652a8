// Reading the debugger's messages.
#include "editor/DebugMessages.h"

#include "editor/StyledJson.h"

namespace editor {
namespace {

// The member `name` of an object; null for anything else (JsonCpp asserts on members
// of arrays and scalars).
const Json::Value& Member(const Json::Value& value, const char* name) {
    // A single static null is returned by reference, so a missing member stays valid to read and
    // can be passed on to Member again.
    static const Json::Value kNull;
    if (!value.isObject()) return kNull;
    const Json::Value* member = value.find(name, name + std::char_traits<char>::length(name));
    return member != nullptr ? *member : kNull;
}

// Anything that is not a string, null included, reads as empty, so a missing "command", "type" or
// "event" matches no case below.
std::string StringOf(const Json::Value& value) { return value.isString() ? value.asString() : std::string(); }

DebugMessage ReadAnswer(const Json::Value& message) {
    const std::string command = StringOf(Member(message, "command"));
    // A "success" that is missing or not a bool counts as failure.
    const bool success = Member(message, "success").isBool() && Member(message, "success").asBool();
    const Json::Value& body = Member(message, "body");
    if (command == "setbreakpoint") {
        const Json::Value& line = Member(body, "line");
        // A line that is not an int, such as "12" given as a string, is dropped just as a failure
        // is.
        if (!success || !line.isInt()) return std::monostate();
        return SetBreakPointAnswer{line.asInt(), StyledJsonText(body)};
    }
    if (command == "evaluate") {
        // On failure the text shown is the message's top-level "message"; either text may be
        // empty.
        return EvaluateAnswer{success ? StringOf(Member(body, "text")) : StringOf(Member(message, "message"))};
    }
    return std::monostate();
}

DebugMessage ReadEvent(const Json::Value& message) {
    if (StringOf(Member(message, "event")) != "break") return std::monostate();
    const Json::Value& body = Member(message, "body");
    const Json::Value& line = Member(body, "sourceLine");
    if (!line.isInt()) return std::monostate();
    // A missing script name reads as empty, and the break is still reported.
    return BreakEvent{StringOf(Member(Member(body, "script"), "name")), line.asInt()};
}

}  // namespace

DebugMessage ReadDebugMessage(const Json::Value& message) {
    const std::string type = StringOf(Member(message, "type"));
    if (type == "response") return ReadAnswer(message);
    if (type == "event") return ReadEvent(message);
    return std::monostate();
}

}  // namespace editor
