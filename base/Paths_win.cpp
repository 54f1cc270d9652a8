// The executable's location, existence checks and cache file names.
#include "base/Paths.h"

#include <windows.h>

#include <optional>

#include "base/CodePage.h"
#include "base/Md5.h"
#include "base/ScopedHandle_win.h"
#include "base/Utf.h"

namespace base {
namespace {

// Longest path Windows can give back (with the long-path prefix).
constexpr size_t kLongestPath = 32768;

}  // namespace

std::wstring GetModuleFileString() {
    // Start at the classic limit and grow: a path cut short would name the wrong folder.
    for (std::wstring path(MAX_PATH, L'\0'); path.size() <= kLongestPath; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
    }
    return {};
}

std::wstring GetModuleDirString() {
    std::wstring path = GetModuleFileString();
    path.resize(path.rfind(L'\\') + 1);  // npos + 1 == 0: no folder at all
    return path;
}

bool FileExists(const std::wstring& path) {
    WIN32_FIND_DATAW entry{};
    return ScopedFindHandle(FindFirstFileW(path.c_str(), &entry)).IsValid();
}

// A path the code page cannot hold would lose characters to '?' and share its name with
// other paths: only then is it digested in UTF-8. Other names stay as they always were.
std::wstring GetBreakPointCachePath(const std::wstring& scriptPath) {
    const std::optional<std::string> ansiPath = WStringToAnsiExact(scriptPath);
    const std::string digested = ansiPath ? *ansiPath : WStringToUtf8(scriptPath);
    MD5 digest;
    digest.Update(digested.data(), digested.size());
    const std::string hex = digest.ToString();
    return GetModuleDirString() + L"Caches\\BreakPoints\\" + std::wstring(hex.begin(), hex.end()) + L".bpc";
}

}  // namespace base
