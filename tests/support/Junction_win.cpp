// Junctions for the tests of code that must not follow links.
#include "tests/support/Junction.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

namespace tests {

// Creates the folder first, which fails if it already exists, then turns it into a mount point; if
// a later step fails, the empty folder stays behind.
bool MakeJunction(const std::wstring& link, const std::wstring& target) {
    if (!CreateDirectoryW(link.c_str(), nullptr)) return false;
    const std::wstring substitute = L"\\??\\" + target;
    // Both names with their terminators, in bytes; for a target of 4 characters, such as C:\t, the
    // substitute has 8, giving (8+1+4+1)*2 = 28.
    const size_t pathBytes = (substitute.size() + 1 + target.size() + 1) * sizeof(wchar_t);
    // Mount-point reparse data: tag, data length, reserved, then four USHORT offsets and
    // lengths followed by the substitute and print names, each zero-terminated.
    std::vector<BYTE> data(8 + 8 + pathBytes);
    auto put16 = [&](size_t at, size_t value) {
        const auto v = static_cast<USHORT>(value);
        std::memcpy(data.data() + at, &v, 2);
    };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(data.data(), &tag, 4);
    // The data length counts everything after the 8-byte header: the four 16-bit offset and length
    // fields plus both names, that is 8 + pathBytes.
    put16(4, 8 + pathBytes);
    put16(8, 0);
    // Offsets are relative to the start of the names: the substitute starts at 0 and the print
    // name just after the substitute's terminator. The lengths leave out the terminators.
    put16(10, substitute.size() * sizeof(wchar_t));
    put16(12, (substitute.size() + 1) * sizeof(wchar_t));
    put16(14, target.size() * sizeof(wchar_t));
    std::memcpy(data.data() + 16, substitute.c_str(), (substitute.size() + 1) * sizeof(wchar_t));
    std::memcpy(data.data() + 16 + (substitute.size() + 1) * sizeof(wchar_t), target.c_str(),
                (target.size() + 1) * sizeof(wchar_t));
    const HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, data.data(), static_cast<DWORD>(data.size()),
                                    nullptr, 0, &returned, nullptr);
    CloseHandle(handle);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    // Success needs both the control call and the folder now carrying the reparse-point attribute.
    return ok && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace tests
