// Reading and writing the breakpoint cache file.
#include "editor/BreakPointStore.h"

#include <windows.h>

#include <shlobj.h>

#include <optional>

#include "base/TextFile.h"
#include "base/Utf.h"

namespace editor {
namespace {

// The size of the file; nothing when it cannot be looked at (missing, for one).
std::optional<unsigned long long> FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Makes the folder of `file` with every missing folder above it; whether it is there.
bool MakeFolderOf(const std::wstring& file) {
    const size_t cut = file.find_last_of(L"\\/");
    if (cut == std::wstring::npos) return true;  // the current folder
    const std::wstring folder = file.substr(0, cut);
    const int made = ::SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    return made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS;
}

}  // namespace

BreakPointMap LoadBreakPointCache(const std::wstring& cacheFile) {
    const std::optional<unsigned long long> size = FileSize(cacheFile);
    if (!size || *size > kLargestBreakPointCacheBytes) return BreakPointMap();
    const std::optional<std::wstring> text = base::ReadTextFile(cacheFile);
    if (!text) return BreakPointMap();
    return BreakPointMapFromCacheText(base::WStringToUtf8(*text));
}

bool SaveBreakPointCache(const BreakPointMap& map, const std::wstring& cacheFile) {
    return MakeFolderOf(cacheFile) &&
           base::WriteTextFile(cacheFile, base::Utf8ToWString(CacheTextOfBreakPointMap(map)));
}

}  // namespace editor
