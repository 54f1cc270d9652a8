// Unpacking a package archive over minizip's unzip layer, with wide paths throughout.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ScopedHandle_win.h"
#include "base/ZipNames.h"
#include "publish/LongPath_win.h"
#include "publish/PackageArchive.h"
#include "publish/PackageNames.h"
#include "unzip.h"
// iowin32.h is not self-contained: it needs windows.h and ioapi.h (through unzip.h) first.
#include "iowin32.h"

namespace publish {
namespace {

constexpr unsigned long kUtf8NameFlag = 1u << 11;
constexpr unsigned kPiece = 4096;
constexpr char kEndRecordSignature[] = "PK\x05\x06";
constexpr DWORD kEndRecordSize = 22;

// Closes the archive on every way out.
class UnzipArchive {
public:
    explicit UnzipArchive(const std::wstring& path) {
        zlib_filefunc64_def functions{};
        fill_win32_filefunc64W(&functions);
        unz_ = unzOpen2_64(path.c_str(), &functions);
    }
    ~UnzipArchive() {
        if (unz_ != nullptr) unzClose(unz_);
    }
    UnzipArchive(const UnzipArchive&) = delete;
    UnzipArchive& operator=(const UnzipArchive&) = delete;
    unzFile Get() const { return unz_; }

private:
    unzFile unz_ = nullptr;
};

struct CurrentEntry {
    std::wstring name;
    uLong dosDate = 0;
    std::uint64_t size = 0;  // unpacked, as the directory says; reading stops there
};

// The current entry's decoded name, of any length; nothing when its header is damaged
// or the name holds a zero byte.
std::optional<CurrentEntry> ReadCurrentEntry(unzFile unz) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(unz, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string raw(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(unz, &info, raw.data(), static_cast<uLong>(raw.size()), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        raw.find('\0') != std::string::npos)
        return std::nullopt;
    return CurrentEntry{base::DecodeZipName(raw, (info.flag & kUtf8NameFlag) != 0), info.dosDate,
                        info.uncompressed_size};
}

// Calls `visit` for every entry in archive order until it returns false.
template <class Visit>
bool ForEachEntry(unzFile unz, Visit visit) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(unz, &global) != UNZ_OK) return false;
    if (global.number_entry == 0) return true;
    for (int status = unzGoToFirstFile(unz); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(unz)) {
        if (status != UNZ_OK || !visit()) return false;
    }
    return true;
}

// Every name stays below the target folder and the whole stays within the limits. The
// count comes first: going through a directory of 100,000 entries already takes long.
bool IsUnpackable(unzFile unz) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(unz, &global) != UNZ_OK || global.number_entry > kMaxPackageEntries) return false;
    std::uint64_t bytes = 0;
    return ForEachEntry(unz, [unz, &bytes] {
        const auto entry = ReadCurrentEntry(unz);
        if (!entry || !IsSafeEntryName(entry->name) || entry->size > kMaxPackageBytes - bytes) return false;
        bytes += entry->size;
        return true;
    });
}

void SetEntryTime(HANDLE file, uLong dosDate) {
    FILETIME local{}, utc{};
    if (DosDateTimeToFileTime(HIWORD(dosDate), LOWORD(dosDate), &local) && LocalFileTimeToFileTime(&local, &utc))
        SetFileTime(file, &utc, &utc, &utc);
}

// Copies the open entry into the file; true when every byte arrived and the CRC held.
bool CopyEntryData(unzFile unz, HANDLE file) {
    char piece[kPiece];
    for (;;) {
        const int read = unzReadCurrentFile(unz, piece, kPiece);
        if (read < 0) return false;
        if (read == 0) return true;
        DWORD written = 0;
        if (!WriteFile(file, piece, static_cast<DWORD>(read), &written, nullptr) ||
            written != static_cast<DWORD>(read))
            return false;
    }
}

bool WriteEntryFile(unzFile unz, const std::wstring& path, uLong dosDate) {
    if (unzOpenCurrentFile(unz) != UNZ_OK) return false;
    bool written = false;
    {
        const base::ScopedFileHandle file(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        written = file.IsValid() && CopyEntryData(unz, file.Get());
        if (written) SetEntryTime(file.Get(), dosDate);
    }
    // Closing checks the CRC once the whole entry was read.
    written = unzCloseCurrentFile(unz) == UNZ_OK && written;
    if (!written) DeleteFileW(path.c_str());
    return written;
}

// `folder` ends with '\'.
bool UnzipCurrentFile(unzFile unz, std::wstring folder) {
    const auto entry = ReadCurrentEntry(unz);
    if (!entry || !IsSafeEntryName(entry->name)) return false;
    const EntryPath path = SplitEntryName(entry->name);
    for (const std::wstring& segment : path.folders) {
        folder += segment + L"\\";
        CreateDirectoryW(folder.c_str(), nullptr);  // an existing folder is fine
    }
    return path.fileName.empty() || WriteEntryFile(unz, folder + path.fileName, entry->dosDate);
}

// An archive without entries is its end record alone, at offset 0, where minizip's
// search for the record does not look.
bool IsEmptyArchive(const std::wstring& path) {
    const base::ScopedFileHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    char record[kEndRecordSize + 1] = {};
    DWORD read = 0;
    if (!file.IsValid() || !ReadFile(file.Get(), record, sizeof record, &read, nullptr) || read != kEndRecordSize)
        return false;
    const std::string_view bytes(record, kEndRecordSize);
    return bytes.substr(0, 4) == kEndRecordSignature && bytes.substr(8, 4) == std::string_view("\0\0\0\0", 4);
}

bool MakeFolder(const std::wstring& folder) {
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

bool UnzipToDir(const std::wstring& archivePath, const std::wstring& targetFolder) {
    const std::wstring path = ToExtendedPath(archivePath);
    const UnzipArchive archive(path);
    unzFile unz = archive.Get();
    std::wstring folder = ToExtendedPath(targetFolder);
    if (unz == nullptr) return IsEmptyArchive(path) && MakeFolder(folder);
    if (!IsUnpackable(unz) || !MakeFolder(folder)) return false;
    if (folder.back() != L'\\') folder.push_back(L'\\');
    return ForEachEntry(unz, [unz, &folder] { return UnzipCurrentFile(unz, folder); });
}

}  // namespace publish
