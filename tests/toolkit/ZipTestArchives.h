// Small zip archives for the toolkit tests, written with minizip's zip layer, and the
// offsets of their header fields so that tests can damage copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tests {

struct ZipTestEntry {
    std::string name;      // bytes as stored
    std::string bytes;
    bool deflate = true;   // else stored
    bool utf8Name = false; // sets flag bit 11
};

// Writes the archive to `path` (the test fails if it cannot).
void WriteZip(const std::wstring& path, const std::vector<ZipTestEntry>& entries);

// The archive's bytes, written through a scratch file.
std::string MakeZip(const std::vector<ZipTestEntry>& entries);

// An archive of `count` empty stored entries all named `name`, built in memory so that
// even 100,000 entries take no time; with the zip64 end records when the count does not
// fit the plain end record.
std::string MakeManyEntryZip(std::size_t count, const std::string& name);

// Makes an entry of `zip` claim `size` unpacked bytes (local and central header alike).
void DeclareUnpackedSize(std::string& zip, std::size_t entryIndex, std::uint32_t size);

// Field offsets within the archive's bytes (the test data holds no header signatures).
std::size_t LocalHeaderAt(const std::string& zip, std::size_t entryIndex);
std::size_t CentralHeaderAt(const std::string& zip, std::size_t entryIndex);
std::size_t EndRecordAt(const std::string& zip);

// Little-endian field access.
void PutU16(std::string& zip, std::size_t at, std::uint16_t value);
void PutU32(std::string& zip, std::size_t at, std::uint32_t value);
std::uint32_t GetU32(const std::string& zip, std::size_t at);

// Offsets of fields inside the headers.
inline constexpr std::size_t kLocalFlags = 6, kLocalCrc = 14, kLocalPacked = 18, kLocalSize = 22;
inline constexpr std::size_t kCentralFlags = 8, kCentralCrc = 16, kCentralPacked = 20, kCentralSize = 24,
                             kCentralNameLength = 28, kCentralLocalOffset = 42;
inline constexpr std::size_t kEndEntriesHere = 8, kEndEntries = 10, kEndDirectorySize = 12, kEndDirectoryOffset = 16;

}  // namespace tests
