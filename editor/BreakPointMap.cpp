// The breakpoint map and the number inside a detail.
#include "editor/BreakPointMap.h"

#include <json/value.h>

#include <utility>

#include "editor/JsonText.h"

namespace editor {

BreakPointLines BreakPointMap::GetBreakPoints(const std::wstring& path) const {
    const auto entry = entries_.find(path);
    // Returns a copy, so edits to it reach the map only through SetBreakPoints.
    return entry == entries_.end() ? BreakPointLines() : entry->second;
}

void BreakPointMap::SetBreakPoints(const std::wstring& path, BreakPointLines lines) {
    entries_[path] = std::move(lines);
}

std::optional<int> BreakPointNumber(const std::string& detail) {
    const std::optional<Json::Value> value = ParseJsonText(detail);
    // An empty detail fails to parse; {"breakpoint": 7} gives 7, while a missing or non-integer
    // member gives nothing.
    if (!value || !value->isObject() || !(*value)["breakpoint"].isInt()) return std::nullopt;
    return (*value)["breakpoint"].asInt();
}

}  // namespace editor
