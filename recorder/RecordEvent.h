// One recorded action: a raw event as the hook reported it, or an action merged from
// several. The names are those of the prelude's commands that replay them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace recorder {

enum class EventKind : int32_t { Mouse = 0, Key = 1 };

namespace action {
inline constexpr char kLeftDown[] = "LeftDown";
inline constexpr char kLeftUp[] = "LeftUp";
inline constexpr char kLeftClick[] = "LeftClick";
inline constexpr char kLeftDBClick[] = "LeftDBClick";
inline constexpr char kRightDown[] = "RightDown";
inline constexpr char kRightUp[] = "RightUp";
inline constexpr char kRightClick[] = "RightClick";
inline constexpr char kRightDBClick[] = "RightDBClick";
inline constexpr char kMiddleDown[] = "MiddleDown";
inline constexpr char kMiddleUp[] = "MiddleUp";
inline constexpr char kMiddleClick[] = "MiddleClick";
inline constexpr char kMiddleDBClick[] = "MiddleDBClick";
inline constexpr char kMouseWheel[] = "MouseWheel";
inline constexpr char kKeyDown[] = "KeyDown";
inline constexpr char kKeyUp[] = "KeyUp";
inline constexpr char kKeyPress[] = "KeyPress";
}  // namespace action

struct RecordEvent {
    EventKind kind = EventKind::Mouse;
    std::string name;  // one of the action names above
    // Button actions: x, y in screen coordinates. "MouseWheel": x, y, direction flag
    // (1 for a turn away from the user, a positive delta), and once merged the count of
    // turns. Key actions: the virtual-key code.
    std::vector<int32_t> args;
    uint32_t tick = 0;  // milliseconds of the system tick when the (first) raw event came

    bool operator==(const RecordEvent& other) const {
        return kind == other.kind && name == other.name && args == other.args && tick == other.tick;
    }
};

// Argument `index` of `event`, or `fallback` when the event has fewer arguments.
inline int32_t ArgOr(const RecordEvent& event, size_t index, int32_t fallback) {
    return index < event.args.size() ? event.args[index] : fallback;
}

}  // namespace recorder
