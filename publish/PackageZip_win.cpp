// Zipping a package folder over minizip's zip layer, with wide paths throughout.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "base/CodePage.h"
#include "base/DirTree.h"
#include "base/ScopedHandle_win.h"
#include "base/Utf.h"
#include "publish/LongPath_win.h"
#include "publish/PackageArchive.h"
#include "zip.h"
// iowin32.h is not self-contained: it needs windows.h and ioapi.h (through zip.h) first.
#include "iowin32.h"

namespace publish {
namespace {

constexpr int kCompressionLevel = 9;
constexpr int kMemoryLevel = 8;
constexpr int kUtf8NameFlag = 1 << 11;
constexpr DWORD kPiece = 4096;
// Entries carry 32-bit sizes: the archive is written without zip64.
constexpr std::uint64_t kMaxEntryBytes = 0xFFFFFFFFull;

struct EntryName {
    std::string bytes;
    int flags = 0;
};

// The ANSI code page when it holds the name exactly, else UTF-8 flagged as such.
EntryName EncodeEntryName(const std::wstring& name) {
    if (auto ansi = base::WStringToAnsiExact(name)) return {std::move(*ansi), 0};
    return {base::WStringToUtf8(name), kUtf8NameFlag};
}

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// MS-DOS times cover 1980-01-01 to 2107-12-31 in two-second steps, the date in the
// high half.
constexpr WORD kFirstDosYear = 1980;
constexpr WORD kLastDosYear = 2107;
constexpr uLong kEarliestDosTime = 0x00210000;  // 1980-01-01 00:00:00
constexpr uLong kLatestDosTime = 0xFF9FBF7D;    // 2107-12-31 23:59:58

// A time outside that range is stored as its nearest end, as zip tools do, rather than
// failing the entry. Worked out here: the system's conversion fails before 1980 and,
// under Wine, wraps years after 2107 round.
std::optional<uLong> ToDosTime(const FILETIME& local) {
    SYSTEMTIME t{};
    if (!FileTimeToSystemTime(&local, &t)) return std::nullopt;
    if (t.wYear < kFirstDosYear) return kEarliestDosTime;
    if (t.wYear > kLastDosYear) return kLatestDosTime;
    const uLong date = (static_cast<uLong>(t.wYear - kFirstDosYear) << 9) | (t.wMonth << 5) | t.wDay;
    const uLong time = (static_cast<uLong>(t.wHour) << 11) | (t.wMinute << 5) | (t.wSecond / 2);
    return (date << 16) | time;
}

std::optional<uLong> LastWriteDosTime(HANDLE file) {
    FILETIME written{}, local{};
    if (!GetFileTime(file, nullptr, nullptr, &written) || !FileTimeToLocalFileTime(&written, &local))
        return std::nullopt;
    return ToDosTime(local);
}

bool CopyFileData(zipFile zip, HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || static_cast<std::uint64_t>(size.QuadPart) > kMaxEntryBytes) return false;
    char piece[kPiece];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, piece, kPiece, &read, nullptr)) return false;
        if (read == 0) return true;
        if (zipWriteInFileInZip(zip, piece, read) < 0) return false;
    }
}

bool ZipAddFile(zipFile zip, const std::wstring& name, const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    const DWORD flags = IsFolder(attributes) ? FILE_FLAG_BACKUP_SEMANTICS : FILE_ATTRIBUTE_NORMAL;
    const base::ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr));
    if (!file.IsValid()) return false;
    const auto dosTime = LastWriteDosTime(file.Get());
    if (!dosTime) return false;
    zip_fileinfo info{};
    info.dosDate = *dosTime;
    info.internal_fa = 0;
    info.external_fa = attributes;
    const EntryName entry = EncodeEntryName(name);
    if (zipOpenNewFileInZip4_64(zip, entry.bytes.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                kCompressionLevel, 0, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                entry.flags, 0) != ZIP_OK)
        return false;
    const bool copied = IsFolder(attributes) || CopyFileData(zip, file.Get());
    return zipCloseFileInZip(zip) == ZIP_OK && copied;
}

bool ZipAddDir(zipFile zip, const std::wstring& prefix, const std::wstring& folder) {
    const auto entries = base::ListDirEntries(folder);
    if (!entries) return false;
    for (const base::DirEntry& entry : *entries) {
        if (IsLink(entry.attributes)) continue;  // its content belongs to another tree
        const std::wstring path = folder + L"\\" + entry.name;
        if (!IsFolder(entry.attributes)) {
            if (!ZipAddFile(zip, prefix + entry.name, path)) return false;
            continue;
        }
        const std::wstring name = prefix + entry.name + L"/";
        if (!ZipAddFile(zip, name, path) || !ZipAddDir(zip, name, path)) return false;
    }
    return true;
}

std::wstring LastComponent(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ZipDir(const std::wstring& folder, const std::wstring& archivePath) {
    const std::wstring source = ToExtendedPath(folder);
    const std::wstring name = LastComponent(source);
    if (name.empty() || name.back() == L':') return false;  // a drive root has no name to start the entries
    zlib_filefunc64_def functions{};
    fill_win32_filefunc64W(&functions);
    const std::wstring archive = ToExtendedPath(archivePath);
    zipFile zip = zipOpen2_64(archive.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
    if (zip == nullptr) return false;
    const std::wstring prefix = name + L"/";
    const bool added = ZipAddFile(zip, prefix, source) && ZipAddDir(zip, prefix, source);
    return zipClose(zip, nullptr) == ZIP_OK && added;
}

}  // namespace publish
