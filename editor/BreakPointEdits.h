// How the breakpoints of one script change: a click on the breakpoint margin, lines
// inserted or deleted above or at them, the debugger's answers. Pure functions on a
// script's lines; each returns what a running debugger must be told, which the caller
// sends only while one runs. The lines change the same way with or without a debugger:
// a breakpoint set or moved is in the lines at once (without detail), and the answer
// fills its detail in, so a lost or failed answer loses no breakpoint.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editor/BreakPointMap.h"

namespace editor {

// Requests for the debugger, in this order: clear the numbers, then set the lines.
struct BreakPointRequests {
    std::vector<int> clear;  // breakpoint numbers
    std::vector<int> set;    // lines, ascending
    bool operator==(const BreakPointRequests& other) const { return clear == other.clear && set == other.set; }
};

// A click on the breakpoint margin of `line`; `shown` says whether its marker is there.
// A shown breakpoint goes (its number is cleared); otherwise the line gets one.
BreakPointRequests ToggleBreakPoint(BreakPointLines& lines, int line, bool shown);

// A change of the document's line count, as the editing window reports it.
struct LineChange {
    int line = 0;              // the line of the change's position
    int linesAdded = 0;        // negative when lines were deleted
    bool atLineStart = false;  // the position is the start of that line
};

// Follows a line change. The text of `line` moves (insertion) or goes (deletion) only
// when the change began at the line's start; otherwise the change happens after the
// line's start and the line keeps its breakpoint. Lines whose text moved move with it;
// lines that were deleted, or joined to `line`, lose their breakpoints. A moved
// breakpoint loses its detail: it is cleared in the debugger and set again.
BreakPointRequests FollowLineChange(BreakPointLines& lines, const LineChange& change);

// A successful answer that set a breakpoint on `line`, with its detail. The detail is
// recorded when the line still holds a breakpoint without a number; otherwise (the
// breakpoint went or moved before the answer came, or the line has a number already)
// the answer's number is returned: that breakpoint must be cleared, or it would stop
// the script where no breakpoint is shown.
std::optional<int> RecordSetBreakPointAnswer(BreakPointLines& lines, int line, const std::string& detail);

// The lines, ascending, that a new debug run sets; their details are forgotten, since
// numbers belong to the run that gave them.
std::vector<int> StartBreakPointRun(BreakPointLines& lines);

// Keeps the first `limit` lines (ascending) and gives the others, which are removed: no
// more can be set in the debugger.
std::vector<int> KeepFirstBreakPoints(BreakPointLines& lines, size_t limit);

}  // namespace editor
