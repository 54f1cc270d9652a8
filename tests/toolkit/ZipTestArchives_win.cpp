// Test archives through minizip's writer, on a wide path.
#include "tests/toolkit/ZipTestArchives.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "zip.h"
// iowin32.h needs windows.h and ioapi.h (through zip.h) first.
#include "iowin32.h"

namespace tests {
namespace {

// Passed as minizip's base flags in AddEntry, so the entry's name is marked as UTF-8.
constexpr int kUtf8NameFlag = 1 << 11;

// Index 0 is the first match. Each later search starts one byte past the previous match. A missing
// header records a test failure and returns npos.
std::size_t NthSignature(const std::string& zip, const char* signature, std::size_t index) {
    std::size_t at = zip.find(signature);
    for (std::size_t i = 0; i < index && at != std::string::npos; ++i) at = zip.find(signature, at + 1);
    EXPECT_NE(at, std::string::npos) << "no header " << index;
    return at;
}

void AddEntry(zipFile file, const ZipTestEntry& entry) {
    // Zero-initialised, so the entry gets a zero timestamp and zero attributes.
    zip_fileinfo info{};
    // Method 0 stores the bytes unpacked, and level 0 goes with it. Deflated entries use level 9.
    const int method = entry.deflate ? Z_DEFLATED : 0;
    const int level = entry.deflate ? 9 : 0;
    // Negative MAX_WBITS asks zlib for raw deflate data without the zlib wrapper, which is the
    // form a zip entry holds. The password is null and zip64 is off.
    ASSERT_EQ(zipOpenNewFileInZip4_64(file, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level,
                                      0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                      entry.utf8Name ? kUtf8NameFlag : 0, 0),
              ZIP_OK);
    // An empty entry is opened and closed with no write in between.
    if (!entry.bytes.empty()) {
        ASSERT_EQ(zipWriteInFileInZip(file, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(file), ZIP_OK);
}

constexpr std::uint16_t kZipVersion = 45;  // zip64
constexpr std::uint16_t kDosDate1980 = 0x0021;
constexpr std::uint16_t kMaxPlainCount = 0xFFFF;
constexpr std::uint64_t kMaxPlainField = 0xFFFFFFFF;

// Writes the value lowest byte first, so Append(out, 0x0102, 2) adds the bytes 02 then 01.
void Append(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Version, flags, method (stored), time, date, CRC and both sizes of an empty entry.
void AppendEmptyEntryFields(std::string& out) {
    Append(out, kZipVersion, 2);
    Append(out, 0, 2);
    Append(out, 0, 2);
    Append(out, 0, 2);
    Append(out, kDosDate1980, 2);
    // The 12 zero bytes are the CRC, packed size and unpacked size, 4 bytes each, which is correct
    // for an empty entry.
    Append(out, 0, 12);
}

void AppendZip64EndRecords(std::string& zip, std::size_t count, std::uint64_t directorySize,
                           std::uint64_t directoryOffset) {
    // The offset is taken before the record is written, so the locator written after it can point
    // back at it.
    const std::uint64_t recordAt = zip.size();
    zip += "PK\x06\x06";
    // The 44 bytes that follow are two 2-byte versions, two 4-byte disk numbers and four 8-byte
    // fields.
    Append(zip, 44, 8);  // the record's size after this field
    Append(zip, kZipVersion, 2);
    Append(zip, kZipVersion, 2);
    Append(zip, 0, 8);  // this disk, the directory's disk
    // The entry count appears twice: entries on this disk, then entries in all.
    Append(zip, count, 8);
    Append(zip, count, 8);
    Append(zip, directorySize, 8);
    Append(zip, directoryOffset, 8);
    zip += "PK\x06\x07";
    Append(zip, 0, 4);
    // The locator ends with the zip64 record's offset and a disk count of 1.
    Append(zip, recordAt, 8);
    Append(zip, 1, 4);  // disks in all
}

}  // namespace

// All local headers come first and the central directory follows them. Because of this, each
// entry's offset is the local part's size before the entry is appended.
std::string MakeManyEntryZip(std::size_t count, const std::string& name) {
    std::string local, central;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t offset = local.size();
        local += "PK\x03\x04";
        AppendEmptyEntryFields(local);
        Append(local, name.size(), 2);
        Append(local, 0, 2);  // extra field
        local += name;
        central += "PK\x01\x02";
        Append(central, kZipVersion, 2);
        AppendEmptyEntryFields(central);
        Append(central, name.size(), 2);
        Append(central, 0, 8);  // extra field, comment, disk, internal attributes
        Append(central, 0, 4);  // external attributes
        // An offset that does not fit 32 bits is clamped to the 32-bit maximum, because no zip64
        // extra field is written.
        Append(central, std::min(offset, kMaxPlainField), 4);
        central += name;
    }
    std::string zip = local + central;
    // The zip64 records are added from 0xFFFF entries up. For 100,000 entries, the plain record
    // then holds 0xFFFF and the zip64 record holds 100,000.
    if (count >= kMaxPlainCount) AppendZip64EndRecords(zip, count, central.size(), local.size());
    const std::uint64_t plainCount = std::min<std::uint64_t>(count, kMaxPlainCount);
    zip += "PK\x05\x06";
    Append(zip, 0, 4);  // this disk, the directory's disk
    Append(zip, plainCount, 2);
    Append(zip, plainCount, 2);
    Append(zip, std::min<std::uint64_t>(central.size(), kMaxPlainField), 4);
    // The directory starts right after the local headers, so its offset equals local.size().
    Append(zip, std::min<std::uint64_t>(local.size(), kMaxPlainField), 4);
    Append(zip, 0, 2);  // comment
    return zip;
}

void DeclareUnpackedSize(std::string& zip, std::size_t entryIndex, std::uint32_t size) {
    // Both headers get the same value, so they still agree and only the data can contradict them.
    PutU32(zip, LocalHeaderAt(zip, entryIndex) + kLocalSize, size);
    PutU32(zip, CentralHeaderAt(zip, entryIndex) + kCentralSize, size);
}

void WriteZip(const std::wstring& path, const std::vector<ZipTestEntry>& entries) {
    zlib_filefunc64_def functions{};
    // Sets up minizip's Win32 wide-path file functions. zipOpen2_64 takes the path as an untyped
    // pointer, so the wchar_t string reaches them unchanged.
    fill_win32_filefunc64W(&functions);
    zipFile file = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
    // ASSERT_* returns from this void function on failure, so nothing is written into a null
    // handle.
    ASSERT_NE(file, nullptr);
    for (const ZipTestEntry& entry : entries) AddEntry(file, entry);
    ASSERT_EQ(zipClose(file, nullptr), ZIP_OK);
}

std::string MakeZip(const std::vector<ZipTestEntry>& entries) {
    TempFolder folder;
    WriteZip(folder / L"made.zip", entries);
    // The bytes are read back while the scratch folder is still in scope.
    return ReadBytes(folder / L"made.zip");
}

std::size_t LocalHeaderAt(const std::string& zip, std::size_t entryIndex) {
    return NthSignature(zip, "PK\x03\x04", entryIndex);
}

std::size_t CentralHeaderAt(const std::string& zip, std::size_t entryIndex) {
    return NthSignature(zip, "PK\x01\x02", entryIndex);
}

std::size_t EndRecordAt(const std::string& zip) { return NthSignature(zip, "PK\x05\x06", 0); }

void PutU16(std::string& zip, std::size_t at, std::uint16_t value) {
    // Overwrites two bytes in place, lowest first. The string's size does not change.
    for (int i = 0; i < 2; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutU32(std::string& zip, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(const std::string& zip, std::size_t at) {
    std::uint32_t value = 0;
    // Reads from the highest byte down, shifting left each time, so the byte at `at` ends up
    // lowest.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(zip[at + i]);
    return value;
}

}  // namespace tests
