// Merging raw recorded events into the actions a script replays: clicks, double clicks,
// key presses and counted wheel turns, without the presses of the recorder's own hotkeys.
// Portable and pure.
#pragma once

#include <cstdint>
#include <vector>

#include "recorder/RecordEvent.h"

namespace recorder {

// What merging needs of one of the recorder's hotkeys: its count of "+"-separated parts
// (at least 1) and every virtual-key code that any part may stand for.
struct HotKeyKeys {
    int partCount = 1;
    std::vector<int32_t> keyCodes;
};

struct MergeSettings {
    HotKeyKeys recordHotKey;
    HotKeyKeys pauseHotKey;
    int doubleClickTime = 500;  // milliseconds, the system's double-click time
};

// The merged actions of `events` (in recorded order), each with the tick of its first
// raw event. An empty list gives an empty list.
std::vector<RecordEvent> MergeEvents(const std::vector<RecordEvent>& events, const MergeSettings& settings);

}  // namespace recorder
