// Turns the hook library's messages into raw recorded events, pairing the two messages
// of a wheel turn. One decoder per recording window; not thread-safe (UI thread).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "recorder/RecordEvent.h"

namespace recorder {

class HookEventDecoder {
public:
    // The events of one mouse message: none (other actions, or the first message of a
    // wheel pair), one per button action, or one "MouseWheel" per whole turn of 120 in the
    // delta (a partial turn counts as one), all with `tick`.
    std::vector<RecordEvent> OnMouse(unsigned action, std::intptr_t lParam, uint32_t tick);

    // The event of one keyboard message, or none for an unknown action.
    std::optional<RecordEvent> OnKeyboard(unsigned action, std::intptr_t lParam, uint32_t tick) const;

private:
    std::vector<RecordEvent> OnWheel(std::intptr_t lParam, uint32_t tick);

    bool wheelDataNext_ = false;       // the next wheel message carries the delta
    std::intptr_t wheelPosition_ = 0;  // lParam of the first message of the pair
};

}  // namespace recorder
