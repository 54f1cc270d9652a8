// Toggling, line following and answers of the breakpoints.
#include "editor/BreakPointEdits.h"

#include <iterator>
#include <utility>

namespace editor {
namespace {

// A detail without a number belongs to a breakpoint no answer has filled in yet, so nothing is
// asked to be cleared for it.
void ClearNumberOf(const std::string& detail, BreakPointRequests& requests) {
    if (const std::optional<int> number = BreakPointNumber(detail)) requests.clear.push_back(*number);
}

}  // namespace

BreakPointRequests ToggleBreakPoint(BreakPointLines& lines, int line, bool shown) {
    BreakPointRequests requests;
    if (shown) {
        const auto entry = lines.find(line);
        if (entry == lines.end()) return requests;
        ClearNumberOf(entry->second, requests);
        lines.erase(entry);
    } else {
        lines.emplace(line, std::string());  // an entry the marker lacked keeps its detail
        requests.set.push_back(line);
    }
    return requests;
}

BreakPointRequests FollowLineChange(BreakPointLines& lines, const LineChange& change) {
    // From `first` on, lines move (insertion) or the deleted ones are [first, first + deleted).
    const int first = change.atLineStart ? change.line : change.line + 1;
    const int deleted = change.linesAdded < 0 ? -change.linesAdded : 0;
    BreakPointRequests requests;
    BreakPointLines followed;
    for (auto& [line, detail] : lines) {
        if (line < first) {
            followed.emplace(line, std::move(detail));
            continue;
        }
        // Every breakpoint from `first` on is cleared in the debugger, whether deleted or moved;
        // moved ones are set again at their new line without detail.
        ClearNumberOf(detail, requests);
        if (line < first + deleted) continue;
        followed.emplace(line + change.linesAdded, std::string());
        requests.set.push_back(line + change.linesAdded);
    }
    lines = std::move(followed);
    return requests;
}

std::optional<int> RecordSetBreakPointAnswer(BreakPointLines& lines, int line, const std::string& detail) {
    const std::optional<int> number = BreakPointNumber(detail);
    if (!number) return std::nullopt;
    const auto entry = lines.find(line);
    // No entry means the breakpoint went or moved, and an entry that already has a number makes
    // this answer a second one; in both cases the caller must clear the returned number.
    if (entry == lines.end() || BreakPointNumber(entry->second)) return number;
    entry->second = detail;
    return std::nullopt;
}

std::vector<int> KeepFirstBreakPoints(BreakPointLines& lines, size_t limit) {
    std::vector<int> removed;
    if (lines.size() <= limit) return removed;
    // With limit 2 and lines {1, 4, 9}, only 9 is removed and returned.
    const auto first = std::next(lines.begin(), static_cast<std::ptrdiff_t>(limit));
    for (auto entry = first; entry != lines.end(); ++entry) removed.push_back(entry->first);
    lines.erase(first, lines.end());
    return removed;
}

std::vector<int> StartBreakPointRun(BreakPointLines& lines) {
    std::vector<int> sent;
    for (auto& [line, detail] : lines) {
        detail.clear();
        sent.push_back(line);
    }
    return sent;
}

}  // namespace editor
