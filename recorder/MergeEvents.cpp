// One pass over the raw events; each position is decided by the first rule that applies
// and looks at most a few events ahead.
#include "recorder/MergeEvents.h"

#include <algorithm>
#include <array>

namespace recorder {

namespace {

struct ButtonNames {
    const char* down;
    const char* up;
    const char* click;
    const char* doubleClick;
};

constexpr std::array<ButtonNames, 3> kButtons{{
    {action::kLeftDown, action::kLeftUp, action::kLeftClick, action::kLeftDBClick},
    {action::kRightDown, action::kRightUp, action::kRightClick, action::kRightDBClick},
    {action::kMiddleDown, action::kMiddleUp, action::kMiddleClick, action::kMiddleDBClick},
}};

class Merger {
public:
    Merger(const std::vector<RecordEvent>& events, const MergeSettings& settings)
        : events_(events), settings_(settings) {
        // The hotkey with more parts is tested first, so that a one-key hotkey does not
        // take the last key of a longer chord; with equal counts the pause hotkey first.
        hotKeys_ = {&settings.pauseHotKey, &settings.recordHotKey};
        if (settings.recordHotKey.partCount > settings.pauseHotKey.partCount) std::swap(hotKeys_[0], hotKeys_[1]);
    }

    std::vector<RecordEvent> Run() {
        for (size_t i = 0; i < events_.size();) i += MergeAt(i);
        return std::move(merged_);
    }

private:
    // Merges the events from `i` on and gives how many it consumed (at least 1).
    size_t MergeAt(size_t i) {
        const RecordEvent& cur = events_[i];
        for (const ButtonNames& button : kButtons) {
            if (cur.name == button.down) return MergeButton(i, button);
        }
        if (cur.name == action::kMouseWheel) return MergeWheel(i);
        if (cur.kind == EventKind::Key) return MergeKey(i);
        return Output(cur);
    }

    size_t MergeButton(size_t i, const ButtonNames& button) {
        const RecordEvent& cur = events_[i];
        if (IsAt(i + 1, button.up, cur) && IsAt(i + 2, button.down, cur) && IsAt(i + 3, button.up, cur) &&
            TicksBetween(cur, events_[i + 2]) < settings_.doubleClickTime - 2) {
            return Output(Renamed(cur, button.doubleClick), 4);
        }
        if (IsAt(i + 1, button.up, cur)) return Output(Renamed(cur, button.click), 2);
        return Output(cur);
    }

    // Turns in one direction follow each other directly; their positions are not compared.
    size_t MergeWheel(size_t i) {
        const RecordEvent& cur = events_[i];
        const int32_t direction = ArgOr(cur, 2, 0);
        size_t count = 1;
        while (i + count < events_.size() && events_[i + count].name == action::kMouseWheel &&
               ArgOr(events_[i + count], 2, 0) == direction) {
            ++count;
        }
        const int32_t turns = static_cast<int32_t>(count);
        return Output(RecordEvent{cur.kind, cur.name, {ArgOr(cur, 0, 0), ArgOr(cur, 1, 0), direction, turns}, cur.tick},
                      count);
    }

    size_t MergeKey(size_t i) {
        const RecordEvent& cur = events_[i];
        for (const HotKeyKeys* hotKey : hotKeys_) {
            const size_t parts = static_cast<size_t>(std::max(1, hotKey->partCount));
            if (IsHotKeyRun(i, parts, *hotKey)) return parts;
        }
        if (cur.name == action::kKeyDown && i + 1 < events_.size() && events_[i + 1].name == action::kKeyUp &&
            events_[i + 1].args == cur.args) {
            return Output(RecordEvent{EventKind::Key, action::kKeyPress, cur.args, cur.tick}, 2);
        }
        return Output(cur);
    }

    // The `parts` events from `i` all go the same way (all down or all up) and each key
    // is one of the hotkey's.
    bool IsHotKeyRun(size_t i, size_t parts, const HotKeyKeys& hotKey) const {
        if (i + parts > events_.size()) return false;
        const std::string& name = events_[i].name;
        for (size_t k = i; k < i + parts; ++k) {
            const RecordEvent& event = events_[k];
            const std::vector<int32_t>& codes = hotKey.keyCodes;
            if (event.name != name || event.args.empty() ||
                std::find(codes.begin(), codes.end(), event.args[0]) == codes.end()) {
                return false;
            }
        }
        return true;
    }

    // Event `k` exists, is named `name` and is at the same point as `cur`.
    bool IsAt(size_t k, const char* name, const RecordEvent& cur) const {
        if (k >= events_.size() || events_[k].name != name) return false;
        const RecordEvent& event = events_[k];
        return event.args.size() >= 2 && cur.args.size() >= 2 && event.args[0] == cur.args[0] &&
               event.args[1] == cur.args[1];
    }

    // Ticks wrap after 49.7 days; the difference is taken as signed.
    static int32_t TicksBetween(const RecordEvent& from, const RecordEvent& to) {
        return static_cast<int32_t>(to.tick - from.tick);
    }

    static RecordEvent Renamed(const RecordEvent& cur, const char* name) {
        return RecordEvent{cur.kind, name, {ArgOr(cur, 0, 0), ArgOr(cur, 1, 0)}, cur.tick};
    }

    size_t Output(const RecordEvent& event, size_t consumed = 1) {
        merged_.push_back(event);
        return consumed;
    }

    const std::vector<RecordEvent>& events_;
    const MergeSettings& settings_;
    std::array<const HotKeyKeys*, 2> hotKeys_{};
    std::vector<RecordEvent> merged_;
};

}  // namespace

std::vector<RecordEvent> MergeEvents(const std::vector<RecordEvent>& events, const MergeSettings& settings) {
    return Merger(events, settings).Run();
}

}  // namespace recorder
