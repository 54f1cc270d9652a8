// Read-only zip archives for skins: open from a file or from bytes in memory, find an
// entry by name, read an entry whole with its size and CRC checked.
//
// Ownership and threads: an open archive is shared by std::shared_ptr; every window that
// reads from it keeps its own reference, so closing the process-wide "held open" archive
// never pulls it from under a window. All member functions are safe on any thread: the
// entry index is built at open and never changes, and reads are serialised inside.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace DuiLib {

// Entries declared larger than this are refused before any buffer is allocated,
// whatever limit a caller asks for.
inline constexpr std::uint64_t kMaxZipEntryBytes = 64ull * 1024 * 1024;

struct ZipEntry {
    std::wstring name;              // decoded: UTF-8 when flag bit 11 is set, else the ANSI code page
    std::uint64_t size = 0;         // declared uncompressed size
    std::uint64_t directoryPos = 0; // where minizip finds the entry again
    std::uint64_t entryNumber = 0;
    bool encrypted = false;         // never read: skins carry no passwords
};

enum class ZipReadStatus {
    kOk,
    kTooLarge,  // declared size above the caller's limit (or kMaxZipEntryBytes)
    kDamaged,   // unreadable, unsupported method, encrypted, wrong size or CRC mismatch
};

struct ZipReadResult {
    ZipReadStatus status = ZipReadStatus::kDamaged;
    std::string bytes;  // exactly the entry's declared size when status is kOk
};

class ZipArchive {
public:
    // Null when the file cannot be opened or its central directory is damaged.
    static std::shared_ptr<ZipArchive> OpenFile(const std::wstring& path);
    // Takes the bytes (for example copied from a module resource). Null when damaged.
    static std::shared_ptr<ZipArchive> OpenMemory(std::string bytes);

    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // The path the archive was opened from; empty for an archive in memory.
    const std::wstring& Path() const { return path_; }
    const std::vector<ZipEntry>& Entries() const { return entries_; }

    // Letters compare without regard to case and '\' matches '/'. When several entries
    // match, the first in archive order wins. Null when none does. The pointer lives as
    // long as the archive.
    const ZipEntry* Find(std::wstring_view name) const;

    // Reads an entry of this archive (from Find or Entries) whole. kOk only when exactly
    // its declared size came out and the CRC matches.
    ZipReadResult Read(const ZipEntry& entry, std::uint64_t maxBytes = kMaxZipEntryBytes) const;

private:
    struct Source;  // what minizip reads from: a file or the bytes in memory
    ZipArchive(std::unique_ptr<Source> source, std::wstring path);
    static std::shared_ptr<ZipArchive> Open(std::unique_ptr<Source> source, std::wstring path);
    bool BuildIndex();

    std::unique_ptr<Source> source_;
    std::wstring path_;
    void* unz_ = nullptr;  // the minizip handle; its cursor is guarded by mutex_
    mutable std::mutex mutex_;
    std::vector<ZipEntry> entries_;
    std::unordered_map<std::wstring, std::size_t> byFoldedName_;
};

}  // namespace DuiLib
