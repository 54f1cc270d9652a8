// Write-then-rename file replacement.
#include "base/FileWrite.h"

#include <windows.h>

#include <algorithm>

#include "base/ScopedHandle_win.h"

namespace base {
namespace {

// WriteFile takes a 32-bit count; large contents go in pieces.
constexpr size_t kLargestWrite = size_t{1} << 30;

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteNewFile(const std::wstring& path, std::string_view bytes) {
    const ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsValid() && WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
}

// Unique per thread, so concurrent writers in other threads or processes never share it.
std::wstring TemporaryNameBeside(const std::wstring& path) {
    return path + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetCurrentThreadId()) +
           L".tmp";
}

// Windows refuses to rename over a read-only file but Wine does not; checking first
// makes both refuse, as writing into the file in place would.
bool MayBeReplaced(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ||
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

}  // namespace

bool ReplaceFileContent(const std::wstring& path, std::string_view bytes) {
    if (path.empty() || !MayBeReplaced(path)) return false;
    const std::wstring temporary = TemporaryNameBeside(path);
    if (WriteNewFile(temporary, bytes) &&
        MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace base
