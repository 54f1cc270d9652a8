// Breakpoint numbers over the engine's shifting indexes.
#include "engine/BreakpointTable.h"

#include <algorithm>
#include <utility>

#include "engine/CodeLines.h"

namespace engine {

// The number is taken before the capacity check, so a refused breakpoint still uses one up and
// numbers are never reused. For example, with capacity 2 and two entries listed, the next Add
// returns number 3 with `added` false, and the next accepted one gets 4. Until the origin's source
// is known, armedLine equals line.
Breakpoint BreakpointTable::Add(const std::string& origin, int line, bool& added) {
    Breakpoint breakpoint{++lastNumber_, origin, line, LineToArmFor(origin, line)};
    added = engineOrder_.size() < capacity_;
    if (added) engineOrder_.push_back(breakpoint);
    return breakpoint;
}

std::optional<int> BreakpointTable::Remove(int number) {
    const auto found = Find(number);
    if (found == engineOrder_.end()) return std::nullopt;
    // The index must be read before the erase. It is the engine's position of the entry, and
    // erasing shifts every later entry down by one, just as the engine's own delete does.
    const int index = static_cast<int>(found - engineOrder_.begin());
    engineOrder_.erase(found);
    return index;
}

std::vector<RearmStep> BreakpointTable::KnowSource(const std::string& origin, std::vector<bool> linesWithCode) {
    // A second call for the same origin replaces its earlier line map, so breakpoints already
    // re-armed may move again.
    linesWithCode_[origin] = std::move(linesWithCode);
    // Numbers are gathered first and each is looked up again per step, because every step erases
    // and appends, which shifts positions and invalidates iterators. With list [A,B,C] where A and
    // C move, the first step deletes index 0, giving [B,C,A]. The second finds C at index 1,
    // giving [B,A,C]. Each index is valid at the moment the engine applies that step.
    std::vector<int> moving;
    for (const Breakpoint& breakpoint : engineOrder_)
        if (breakpoint.origin == origin && breakpoint.armedLine != LineToArmFor(origin, breakpoint.line))
            moving.push_back(breakpoint.number);
    std::vector<RearmStep> steps;
    for (int number : moving) {
        const auto found = Find(number);
        RearmStep step{static_cast<int>(found - engineOrder_.begin()), *found};
        step.breakpoint.armedLine = LineToArmFor(origin, step.breakpoint.line);
        engineOrder_.erase(found);
        engineOrder_.push_back(step.breakpoint);
        steps.push_back(std::move(step));
    }
    return steps;
}

bool BreakpointTable::HasCodeAt(const std::string& origin, int line) const {
    const auto known = linesWithCode_.find(origin);
    // An origin whose source is not known counts as code on every line; a negative line or one
    // past the end counts as none.
    if (known == linesWithCode_.end()) return true;
    return line >= 0 && line < static_cast<int>(known->second.size()) && known->second[static_cast<size_t>(line)];
}

std::vector<Breakpoint>::iterator BreakpointTable::Find(int number) {
    return std::find_if(engineOrder_.begin(), engineOrder_.end(),
                        [number](const Breakpoint& breakpoint) { return breakpoint.number == number; });
}

int BreakpointTable::LineToArmFor(const std::string& origin, int line) const {
    const auto known = linesWithCode_.find(origin);
    // An unknown origin arms the line as set.
    return known == linesWithCode_.end() ? line : LineToArm(known->second, line);
}

}  // namespace engine
