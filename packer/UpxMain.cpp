// upx.exe: the packer the publisher starts with "-6 -v <path>" after writing a published
// executable. No packer is available to the project, so this one checks that the file
// is a Windows executable and leaves it exactly as it is; a user may put a real packer
// of that name beside the executables instead.
// Exit code: 0 for an executable left unchanged, 1 for a file that is not one (or cannot
// be read), 2 for any other command line.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "base/ScopedHandle_win.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotExecutable = 1;
constexpr int kExitUsage = 2;
constexpr LONG kNewHeaderPointer = 0x3C;

bool ReadAt(HANDLE file, LONG offset, void* bytes, DWORD size) {
    DWORD read = 0;
    return SetFilePointer(file, offset, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
           ReadFile(file, bytes, size, &read, nullptr) && read == size;
}

// An "MZ" header whose new-header pointer leads to the "PE\0\0" signature.
bool IsExecutable(const wchar_t* path) {
    const base::ScopedFileHandle file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return false;
    char mz[2] = {};
    LONG peOffset = 0;
    char pe[4] = {};
    return ReadAt(file.Get(), 0, mz, sizeof mz) && std::memcmp(mz, "MZ", 2) == 0 &&
           ReadAt(file.Get(), kNewHeaderPointer, &peOffset, sizeof peOffset) && peOffset > 0 &&
           ReadAt(file.Get(), peOffset, pe, sizeof pe) && std::memcmp(pe, "PE\0\0", 4) == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4 || std::wcscmp(argv[1], L"-6") != 0 || std::wcscmp(argv[2], L"-v") != 0) return kExitUsage;
    if (!IsExecutable(argv[3])) {
        std::fprintf(stderr, "upx: not a Windows executable\n");
        return kExitNotExecutable;
    }
    std::printf("upx: executable left unpacked\n");
    return kExitOk;
}
