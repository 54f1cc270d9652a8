// The breakpoint cache of a script: its file text (UTF-8 here; the caller applies the
// file's encoding) and the edits the script library makes to it. Pure: no file access,
// no <windows.h>; never throws on bad input. Safe on any thread.
//
// The text is the styled JSON (StyledJson.h) of null when no script is stored (exactly
// "null\n"), or of an array with one object per script:
//   {"BreakPoints": null | [{"detail": string, "line": integer}, ...],
//    "ScriptName": the script's path with '/' separators}
// with the breakpoints in ascending line order.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

inline constexpr char kEmptyBreakPointCacheText[] = "null\n";

struct CachedBreakPoint {
    int line = 0;        // counted from 0
    std::string detail;  // empty, or the styled JSON of the debugger's answer for it
    bool operator==(const CachedBreakPoint& other) const { return line == other.line && detail == other.detail; }
};

struct CachedScript {
    std::string scriptName;  // UTF-8 path with '/' separators
    std::vector<CachedBreakPoint> breakPoints;  // ascending lines; empty is written as null
    bool operator==(const CachedScript& other) const {
        return scriptName == other.scriptName && breakPoints == other.breakPoints;
    }
};

// The cache text of `scripts`, in their order; "null\n" when there is none.
std::string WriteBreakPointCache(const std::vector<CachedScript>& scripts);

// The scripts of a cache text; nothing when it is not JSON (comments are allowed, a
// leading UTF-8 byte-order mark is skipped). Parts of the wrong shape give nothing and
// are skipped: a root that is neither null nor an array gives no script, an element
// without a string "ScriptName" is left out, "BreakPoints" that is not an array gives no
// breakpoint, a breakpoint without an integer "line" that fits an int is left out, and a
// "detail" that is not a string reads as empty.
std::optional<std::vector<CachedScript>> ReadBreakPointCache(std::string_view text);

// The cache text with every "ScriptName" equal to `oldName` set to `newName`, the rest
// (details included) kept, in the writer's form. Nothing when the text is not JSON.
// "null\n" stays "null\n".
std::optional<std::string> RenameScriptInCache(std::string_view text, const std::string& oldName,
                                               const std::string& newName);

}  // namespace editor
