// Reading and writing the breakpoint cache file.
#include "editor/BreakPointStore.h"

#include <optional>

#include "base/TextFile.h"
#include "base/Utf.h"

namespace editor {

BreakPointMap LoadBreakPointCache(const std::wstring& cacheFile) {
    const std::optional<std::wstring> text = base::ReadTextFile(cacheFile);
    if (!text) return BreakPointMap();
    return BreakPointMapFromCacheText(base::WStringToUtf8(*text));
}

bool SaveBreakPointCache(const BreakPointMap& map, const std::wstring& cacheFile) {
    return base::WriteTextFile(cacheFile, base::Utf8ToWString(CacheTextOfBreakPointMap(map)));
}

}  // namespace editor
