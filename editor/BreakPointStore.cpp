// Between the breakpoint map and its cache text.
#include "editor/BreakPointStore.h"

#include <vector>

#include "base/Utf.h"
#include "editor/BreakPointCacheFile.h"
#include "editor/ScriptPath.h"

namespace editor {

BreakPointMap BreakPointMapFromCacheText(std::string_view utf8) {
    BreakPointMap map;
    const auto scripts = ReadBreakPointCache(utf8);
    if (!scripts) return map;
    for (const CachedScript& script : *scripts) {
        const std::wstring path = base::Utf8ToWString(script.scriptName);
        // A script named twice in the cache merges into one entry; emplace keeps the first of
        // duplicate lines, and every detail is dropped here.
        BreakPointLines lines = map.GetBreakPoints(path);
        for (const CachedBreakPoint& breakPoint : script.breakPoints) lines.emplace(breakPoint.line, std::string());
        map.SetBreakPoints(path, std::move(lines));
    }
    return map;
}

std::string CacheTextOfBreakPointMap(const BreakPointMap& map) {
    std::vector<CachedScript> scripts;
    for (const auto& [path, lines] : map.GetEntries()) {
        // Paths that IsNewScriptPath accepts are skipped; the others go in the map's ascending
        // path order, each with its lines ascending as the map keeps them.
        if (IsNewScriptPath(path)) continue;
        CachedScript script{base::WStringToUtf8(path), {}};
        for (const auto& [line, detail] : lines) script.breakPoints.push_back({line, detail});
        scripts.push_back(std::move(script));
    }
    return WriteBreakPointCache(scripts);
}

}  // namespace editor
