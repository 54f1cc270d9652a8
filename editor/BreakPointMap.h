// The editor's breakpoints: per script path, the breakpoint lines and the debugger's
// detail text of each. Pure: no windows, no files. UI thread of the editor only.
#pragma once
#include <map>
#include <optional>
#include <string>

namespace editor {

// Line (counted from 0) -> detail: empty, or the styled JSON of the debugger's answer
// that set the breakpoint (its member "breakpoint" is the breakpoint's number).
using BreakPointLines = std::map<int, std::string>;

class BreakPointMap {
public:
    using Entries = std::map<std::wstring, BreakPointLines>;

    // A copy of the path's lines (compared exactly, '/' separators); empty when it has none.
    BreakPointLines GetBreakPoints(const std::wstring& path) const;
    // Replaces the path's lines, creating its entry when needed.
    void SetBreakPoints(const std::wstring& path, BreakPointLines lines);
    // The path's lines, to change in place (an answer among thousands need not copy
    // them all); an empty entry is made when the path has none.
    BreakPointLines& LinesOf(const std::wstring& path) { return entries_[path]; }

    const Entries& GetEntries() const { return entries_; }

private:
    Entries entries_;
};

// The debugger's number of a breakpoint from its detail; nothing for an empty detail or
// one that is not a JSON object with an integer member "breakpoint".
std::optional<int> BreakPointNumber(const std::string& detail);

}  // namespace editor
