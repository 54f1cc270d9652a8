// Raw events from the hook library's messages.
#include "recorder/HookEventDecoder.h"

#include <algorithm>
#include <cstdlib>

#include "recorder-hook/RecorderHookApi.h"

namespace recorder {

namespace {

constexpr int kWheelDeltaPerTurn = 120;

int32_t LowSigned16(std::intptr_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

int32_t HighSigned16(std::intptr_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>((value >> 16) & 0xFFFF));
}

const char* ButtonActionName(unsigned action) {
    switch (action) {
        case recorder_hook::kLeftDown:
            return action::kLeftDown;
        case recorder_hook::kLeftUp:
            return action::kLeftUp;
        case recorder_hook::kRightDown:
            return action::kRightDown;
        case recorder_hook::kRightUp:
            return action::kRightUp;
        default:
            return nullptr;
    }
}

}  // namespace

std::vector<RecordEvent> HookEventDecoder::OnMouse(unsigned action, std::intptr_t lParam, uint32_t tick) {
    if (action == recorder_hook::kWheel) return OnWheel(lParam, tick);
    const char* name = ButtonActionName(action);
    if (!name) return {};
    return {RecordEvent{EventKind::Mouse, name, {LowSigned16(lParam), HighSigned16(lParam)}, tick}};
}

// A fast turn can arrive as one message with a multiple of the delta; each whole turn
// becomes its own event so that merging counts it. A zero delta turned nothing.
std::vector<RecordEvent> HookEventDecoder::OnWheel(std::intptr_t lParam, uint32_t tick) {
    wheelDataNext_ = !wheelDataNext_;
    if (wheelDataNext_) {
        wheelPosition_ = lParam;
        return {};
    }
    const int32_t delta = HighSigned16(lParam);
    if (delta == 0) return {};
    const int32_t turns = std::max(1, std::abs(delta) / kWheelDeltaPerTurn);
    const RecordEvent turn{EventKind::Mouse,
                           action::kMouseWheel,
                           {LowSigned16(wheelPosition_), HighSigned16(wheelPosition_), delta > 0 ? 1 : 0},
                           tick};
    return std::vector<RecordEvent>(static_cast<size_t>(turns), turn);
}

std::optional<RecordEvent> HookEventDecoder::OnKeyboard(unsigned action, std::intptr_t lParam, uint32_t tick) const {
    const char* name = action == recorder_hook::kKeyDown ? action::kKeyDown
                       : action == recorder_hook::kKeyUp ? action::kKeyUp
                                                         : nullptr;
    if (!name) return std::nullopt;
    return RecordEvent{EventKind::Key, name, {static_cast<int32_t>(lParam)}, tick};
}

}  // namespace recorder
