// Plain layout and image files, read whole.
#include <windows.h>

#include "base/ScopedHandle_win.h"
#include "toolkit/resources/LayoutSource.h"
#include "toolkit/resources/LayoutSourceLimits.h"

namespace DuiLib {
namespace {

constexpr DWORD kReadPiece = 1u << 20;

// Reads until `bytes` is full or the file ends early; true when it is full.
bool ReadWhole(HANDLE file, std::string& bytes) {
    std::size_t total = 0;
    while (total < bytes.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(kReadPiece, bytes.size() - total));
        DWORD read = 0;
        if (!ReadFile(file, bytes.data() + total, piece, &read, nullptr) || read == 0) return false;
        total += read;
    }
    return true;
}

}  // namespace

LoadedBytes LoadFileBytes(const std::wstring& path, std::uint64_t maxBytes) {
    base::ScopedFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return LoadFailure(kErrorOpeningFile, path);
    // The 64-bit size: a file of 4 GiB and more must not pass the limit by wrapping.
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return LoadFailure(kErrorReadingFile, path);
    const auto declared = static_cast<std::uint64_t>(size.QuadPart);
    if (const wchar_t* refusal = SizeRefusal(declared, maxBytes)) return LoadFailure(refusal, path);
    std::string bytes(static_cast<std::size_t>(declared), '\0');
    if (!ReadWhole(file.Get(), bytes)) return LoadFailure(kErrorReadingFile, path);
    return LoadedBytes{std::move(bytes), std::wstring(), path};
}

}  // namespace DuiLib
