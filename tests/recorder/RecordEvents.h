// Short forms for building raw recorded events in test tables, and a one-line summary
// of an event list to compare against.
#pragma once

#include <string>
#include <vector>

#include "recorder/RecordEvent.h"

namespace tests {

inline recorder::RecordEvent Button(const char* name, int x, int y, uint32_t tick) {
    return {recorder::EventKind::Mouse, name, {x, y}, tick};
}

inline recorder::RecordEvent Wheel(int x, int y, int direction, uint32_t tick) {
    return {recorder::EventKind::Mouse, recorder::action::kMouseWheel, {x, y, direction}, tick};
}

inline recorder::RecordEvent Key(const char* name, int vk, uint32_t tick) {
    return {recorder::EventKind::Key, name, {vk}, tick};
}

// "LeftClick(10,20)@0 KeyPress(65)@100": name, arguments and tick of each event.
inline std::string Summary(const std::vector<recorder::RecordEvent>& events) {
    std::string text;
    for (const recorder::RecordEvent& event : events) {
        if (!text.empty()) text += ' ';
        text += event.name + "(";
        for (size_t k = 0; k < event.args.size(); ++k) text += (k ? "," : "") + std::to_string(event.args[k]);
        text += ")@" + std::to_string(event.tick);
    }
    return text;
}

}  // namespace tests
