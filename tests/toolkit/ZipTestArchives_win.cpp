// Test archives through minizip's writer, on a wide path.
#include "tests/toolkit/ZipTestArchives.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "zip.h"
// iowin32.h needs windows.h and ioapi.h (through zip.h) first.
#include "iowin32.h"

namespace tests {
namespace {

constexpr int kUtf8NameFlag = 1 << 11;

std::size_t NthSignature(const std::string& zip, const char* signature, std::size_t index) {
    std::size_t at = zip.find(signature);
    for (std::size_t i = 0; i < index && at != std::string::npos; ++i) at = zip.find(signature, at + 1);
    EXPECT_NE(at, std::string::npos) << "no header " << index;
    return at;
}

void AddEntry(zipFile file, const ZipTestEntry& entry) {
    zip_fileinfo info{};
    const int method = entry.deflate ? Z_DEFLATED : 0;
    const int level = entry.deflate ? 9 : 0;
    ASSERT_EQ(zipOpenNewFileInZip4_64(file, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level,
                                      0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                      entry.utf8Name ? kUtf8NameFlag : 0, 0),
              ZIP_OK);
    if (!entry.bytes.empty()) {
        ASSERT_EQ(zipWriteInFileInZip(file, entry.bytes.data(), static_cast<unsigned>(entry.bytes.size())), ZIP_OK);
    }
    ASSERT_EQ(zipCloseFileInZip(file), ZIP_OK);
}

}  // namespace

void WriteZip(const std::wstring& path, const std::vector<ZipTestEntry>& entries) {
    zlib_filefunc64_def functions{};
    fill_win32_filefunc64W(&functions);
    zipFile file = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
    ASSERT_NE(file, nullptr);
    for (const ZipTestEntry& entry : entries) AddEntry(file, entry);
    ASSERT_EQ(zipClose(file, nullptr), ZIP_OK);
}

std::string MakeZip(const std::vector<ZipTestEntry>& entries) {
    TempFolder folder;
    WriteZip(folder / L"made.zip", entries);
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
    for (int i = 0; i < 2; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutU32(std::string& zip, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetU32(const std::string& zip, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(zip[at + i]);
    return value;
}

}  // namespace tests
