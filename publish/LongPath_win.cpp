// Extended-length paths.
#include "publish/LongPath_win.h"

#include <windows.h>

namespace publish {
namespace {

constexpr wchar_t kExtendedPrefix[] = L"\\\\?\\";
constexpr wchar_t kExtendedUncPrefix[] = L"\\\\?\\UNC\\";

std::wstring FullPath(const std::wstring& path) {
    // With a zero-length buffer the call returns the size needed including the terminator, while
    // the second call returns the length without it.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return std::wstring();
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    // A result at or above `needed` means the buffer was too small, so it is treated like a
    // failure and `path` comes back unchanged.
    if (written == 0 || written >= needed) return std::wstring();
    full.resize(written);
    return full;
}

}  // namespace

std::wstring ToExtendedPath(const std::wstring& path) {
    // An already extended path is returned as given, without being resolved again.
    if (path.rfind(kExtendedPrefix, 0) == 0) return path;
    std::wstring full = FullPath(path);
    if (full.empty()) return path;
    while (full.size() > 3 && full.back() == L'\\') full.pop_back();
    if (full.size() >= 2 && full[1] == L':') return kExtendedPrefix + full;
    // "\\server\share" becomes "\\?\UNC\server\share", with the two leading backslashes replaced.
    if (full.rfind(L"\\\\", 0) == 0) return kExtendedUncPrefix + full.substr(2);
    return full;
}

}  // namespace publish
