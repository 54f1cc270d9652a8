// The package archive: what ZipDir stores, what UnzipToDir writes, and the archives it
// refuses.
#include "publish/PackageArchive.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "base/DirTree.h"
#include "base/Utf.h"
#include "publish/LongPath_win.h"
#include "tests/publish/PublishFixture.h"
#include "tests/support/Junction.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "unzip.h"
// iowin32.h needs windows.h and ioapi.h (through unzip.h) first.
#include "iowin32.h"

namespace {

using tests::IsFile;
using tests::IsFolder;
using tests::MakeFolder;
using tests::ReadBytes;
using tests::WriteBytes;

// Bit 11 of a ZIP entry's general-purpose flag marks its name as UTF-8.
constexpr unsigned long kUtf8Flag = 1u << 11;
const std::wstring kThai = L"\x0e01\x0e02";  // not in the Chinese ANSI code page

// One central-directory entry as minizip reports it; the name keeps its raw bytes, so callers
// compare against ANSI- or UTF-8-encoded strings.
struct ListedEntry {
    std::string name;  // bytes as stored
    unsigned long flag;
    unsigned long method;
    unsigned long externalAttributes;
    unsigned long long size;
    unsigned long dosDate;
};

// Opens through the Win32 wide-character file functions, so wide paths work; returns the entries
// in stored order, or an empty list (after a failed expectation) when the archive cannot be
// opened.
std::vector<ListedEntry> ListArchive(const std::wstring& path) {
    zlib_filefunc64_def functions{};
    fill_win32_filefunc64W(&functions);
    unzFile unz = unzOpen2_64(path.c_str(), &functions);
    EXPECT_NE(unz, nullptr);
    std::vector<ListedEntry> entries;
    if (unz == nullptr) return entries;
    for (int status = unzGoToFirstFile(unz); status == UNZ_OK; status = unzGoToNextFile(unz)) {
        unz_file_info64 info{};
        char name[4096] = {};
        unzGetCurrentFileInfo64(unz, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        // The name is cut to size_filename bytes, not read as a C string.
        entries.push_back({std::string(name, info.size_filename), info.flag, info.compression_method, info.external_fa,
                           info.uncompressed_size, info.dosDate});
    }
    unzClose(unz);
    return entries;
}

// A linear search that returns the first entry with exactly that stored name, or null.
const ListedEntry* FindEntry(const std::vector<ListedEntry>& entries, const std::string& name) {
    for (const ListedEntry& entry : entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Package\a.js, an empty folder _a, an empty file, a nested file and a file whose name
// the code page cannot hold.
void MakePackage(const std::wstring& package) {
    MakeFolder(package);
    // These 11 bytes match the size the listing test expects for a.js.
    WriteBytes(package + L"\\a.js", "log('a');\r\n");
    MakeFolder(package + L"\\_a");
    WriteBytes(package + L"\\empty.txt", "");
    MakeFolder(package + L"\\Extensions");
    MakeFolder(package + L"\\Extensions\\\x6269\x5c55");
    // 20,000 bytes of 'x' plus "tail" give the 20,004 the listing test expects.
    WriteBytes(package + L"\\Extensions\\\x6269\x5c55\\lib.dll", std::string(20000, 'x') + "tail");
    // The Thai name cannot be held by the ANSI code page, so this is the one entry expected to
    // carry the UTF-8 flag.
    WriteBytes(package + L"\\" + kThai + L".txt", "thai");
}

TEST(PackageArchiveTest, EntriesStartWithTheFolderAndCarryTheirFormat) {
    tests::TempFolder folder;
    MakePackage(folder / L"Package");
    ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"Package.qm"));
    const auto entries = ListArchive(folder / L"Package.qm");
    ASSERT_FALSE(entries.empty());
    // The package folder's own entry must come first.
    EXPECT_EQ(entries.front().name, "Package/");
    const struct {
        std::string name;
        unsigned long flag;
        unsigned long attributes;
        unsigned long long size;
    } rows[] = {
        {"Package/", 0, FILE_ATTRIBUTE_DIRECTORY, 0},
        {"Package/a.js", 0, FILE_ATTRIBUTE_ARCHIVE, 11},
        {"Package/_a/", 0, FILE_ATTRIBUTE_DIRECTORY, 0},
        {"Package/empty.txt", 0, FILE_ATTRIBUTE_ARCHIVE, 0},
        {"Package/Extensions/", 0, FILE_ATTRIBUTE_DIRECTORY, 0},
        {"Package/Extensions/" + base::WStringToAnsi(L"\x6269\x5c55") + "/lib.dll", 0, FILE_ATTRIBUTE_ARCHIVE, 20004},
        {"Package/Extensions/" + base::WStringToAnsi(L"\x6269\x5c55") + "/", 0, FILE_ATTRIBUTE_DIRECTORY, 0},
        {"Package/" + base::WStringToUtf8(kThai) + ".txt", kUtf8Flag, FILE_ATTRIBUTE_ARCHIVE, 4},
    };
    // Exactly eight entries, so nothing beyond the rows was stored.
    EXPECT_EQ(entries.size(), std::size(rows));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ListedEntry* entry = FindEntry(entries, row.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->flag & kUtf8Flag, row.flag);
        // Every entry is expected to be deflated, folder entries included.
        EXPECT_EQ(entry->method, static_cast<unsigned long>(Z_DEFLATED));
        // Only the directory and archive bits are compared; other attribute bits may vary.
        EXPECT_EQ(entry->externalAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE), row.attributes);
        EXPECT_EQ(entry->size, row.size);
    }
    // A folder's own entry comes before its content.
    const auto at = [&](const std::string& name) { return FindEntry(entries, name) - entries.data(); };
    EXPECT_LT(at("Package/Extensions/"), at("Package/Extensions/" + base::WStringToAnsi(L"\x6269\x5c55") + "/"));
}

TEST(PackageArchiveTest, UnpackGivesBackFilesFoldersAndTimes) {
    tests::TempFolder folder;
    MakePackage(folder / L"Package");
    FILETIME old{};
    old.dwHighDateTime = 0x01D00000;  // some day in 2014
    {
        HANDLE file = CreateFileW((folder / L"Package\\a.js").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        SetFileTime(file, nullptr, nullptr, &old);
        CloseHandle(file);
    }
    ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"Package.qm"));
    // The target already holds an unrelated file and an older a.js, so the test checks that
    // unpacking overwrites what it writes and keeps everything else.
    MakeFolder(folder / L"out");
    WriteBytes(folder / L"out\\stale.txt", "kept");
    MakeFolder(folder / L"out\\Package");
    WriteBytes(folder / L"out\\Package\\a.js", "replaced");
    ASSERT_TRUE(publish::UnzipToDir(folder / L"Package.qm", folder / L"out"));
    const std::wstring out = folder / L"out\\Package\\";
    EXPECT_EQ(ReadBytes(out + L"a.js"), "log('a');\r\n");
    EXPECT_TRUE(IsFolder(out + L"_a"));
    EXPECT_TRUE(IsFile(out + L"empty.txt"));
    EXPECT_EQ(ReadBytes(out + L"empty.txt"), "");
    EXPECT_EQ(ReadBytes(out + L"Extensions\\\x6269\x5c55\\lib.dll"), std::string(20000, 'x') + "tail");
    EXPECT_EQ(ReadBytes(out + kThai + L".txt"), "thai");
    EXPECT_EQ(ReadBytes(folder / L"out\\stale.txt"), "kept");

    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW((out + L"a.js").c_str(), GetFileExInfoStandard, &data));
    const auto ticks = [](FILETIME t) { return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // 20,000,000 ticks of 100 ns are two seconds, the resolution of the MS-DOS times stored in the
    // archive.
    const long long twoSeconds = 20000000;
    EXPECT_LE(std::llabs(ticks(data.ftLastWriteTime) - ticks(old)), twoSeconds);
    // After unpacking, the creation time is expected to equal the restored last-write time.
    EXPECT_EQ(ticks(data.ftCreationTime), ticks(data.ftLastWriteTime));
}

TEST(PackageArchiveTest, EmptyArchiveAndEmptyFolder) {
    tests::TempFolder folder;
    // An archive with no entries unpacks successfully and still creates the target folder.
    tests::WriteZip(folder / L"none.zip", {});
    EXPECT_TRUE(publish::UnzipToDir(folder / L"none.zip", folder / L"target"));
    EXPECT_TRUE(IsFolder(folder / L"target"));

    MakeFolder(folder / L"Package");
    ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"empty.qm"));
    const auto entries = ListArchive(folder / L"empty.qm");
    // An empty folder still yields its own entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Package/");
}

TEST(PackageArchiveTest, NamesThatLeaveTheFolderFailWithNothingWritten) {
    // Each name tries to climb out, uses an absolute or drive path, names a stream, or has an odd
    // or empty segment.
    const char* rows[] = {
        "../evil.txt", "Package/../../evil.txt", "Package\\..\\..\\evil.txt", "/evil.txt", "\\evil.txt",
        "C:/evil.txt", "C:evil.txt", "Package/a.txt:stream", "Package/.../evil.txt", "Package/ .. /evil.txt",
        "Package//evil.txt", "..",
    };
    for (const char* name : rows) {
        SCOPED_TRACE(name);
        tests::TempFolder folder;
        // A valid entry comes before the bad one, so the test checks that nothing is written
        // before the whole archive has been checked.
        tests::WriteZip(folder / L"bad.zip", {{"Package/", ""}, {"Package/good.txt", "good"}, {name, "evil"}});
        // The target is two levels deep; "Package/../../evil.txt" resolved under a\b would land at
        // a\evil.txt, which the checks below look for.
        EXPECT_FALSE(publish::UnzipToDir(folder / L"bad.zip", folder / L"a\\b"));
        EXPECT_FALSE(IsFile(folder / L"a\\b\\Package\\good.txt"));
        EXPECT_FALSE(IsFile(folder / L"evil.txt"));
        EXPECT_FALSE(IsFile(folder / L"a\\evil.txt"));
    }
}

TEST(PackageArchiveTest, UtfFlaggedNamesUnpackUnderTheirCharacters) {
    tests::TempFolder folder;
    const std::string utf8 = "Package/" + base::WStringToUtf8(L"\x811a\x672c" + kThai) + ".js";
    // The name is UTF-8 and contains the Thai characters, so the unpacked name is only right if
    // the name is decoded as UTF-8.
    tests::WriteZip(folder / L"utf.zip", {{utf8, "x", true, true}});
    ASSERT_TRUE(publish::UnzipToDir(folder / L"utf.zip", folder / L"out"));
    EXPECT_EQ(ReadBytes(folder / (L"out\\Package\\\x811a\x672c" + kThai + L".js")), "x");
}

TEST(PackageArchiveTest, DamagedDataFailsAndLeavesNoHalfFile) {
    tests::TempFolder folder;
    const std::string content(5000, 'q');
    const struct {
        std::size_t field;  // local header field to damage, from the entry's header
        const char* note;
    } rows[] = {
        {tests::kLocalCrc, "CRC"},
        {30 + 16 + 3, "deflated data"},  // header, the 16-byte name, a little way into the data
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        std::string zip = tests::MakeZip({{"Package/data.bin", content}});
        // XOR with 0x5A flips several bits of that byte.
        zip[tests::LocalHeaderAt(zip, 0) + row.field] ^= 0x5A;
        if (row.field == tests::kLocalCrc) {  // the reader checks the central directory's CRC
            // Both headers are changed alike, so they still agree and the failure comes from the
            // data not matching the CRC.
            zip[tests::CentralHeaderAt(zip, 0) + tests::kCentralCrc] ^= 0x5A;
        }
        WriteBytes(folder / L"bad.zip", zip);
        EXPECT_FALSE(publish::UnzipToDir(folder / L"bad.zip", folder / L"out"));
        // A rejected entry leaves no partly written file.
        EXPECT_FALSE(IsFile(folder / L"out\\Package\\data.bin"));
    }
    WriteBytes(folder / L"junk.zip", "not an archive");
    EXPECT_FALSE(publish::UnzipToDir(folder / L"junk.zip", folder / L"out"));
    EXPECT_FALSE(publish::UnzipToDir(folder / L"missing.zip", folder / L"out"));
}

TEST(PackageArchiveTest, LongNamesGoBothWays) {
    tests::TempFolder folder;
    // Three folders of 120 characters plus a file of 124 characters make a path over 500
    // characters, far beyond the 260-character MAX_PATH.
    const std::wstring segment(120, L'n');
    std::wstring deep = folder / L"Package";
    MakeFolder(deep);
    for (int i = 0; i < 3; ++i) {
        deep += L"\\" + segment;
        ASSERT_TRUE(CreateDirectoryW(publish::ToExtendedPath(deep).c_str(), nullptr));
    }
    const std::wstring file = deep + L"\\" + segment + L".txt";
    ASSERT_GT(file.size(), 500u);
    {
        HANDLE handle = CreateFileW(publish::ToExtendedPath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0,
                                    nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(handle, "deep", 4, &written, nullptr);
        CloseHandle(handle);
    }
    ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"long.qm"));
    ASSERT_TRUE(publish::UnzipToDir(folder / L"long.qm", folder / L"out"));
    // The file's path relative to the scratch folder is replayed under out.
    const std::wstring unpacked = folder / L"out" + file.substr(folder.Path().size() - 1);
    EXPECT_EQ(ReadBytes(publish::ToExtendedPath(unpacked)), "deep");
    // The trees are removed through extended paths because of their length.
    base::DeleteDir(publish::ToExtendedPath(folder / L"Package"));
    base::DeleteDir(publish::ToExtendedPath(folder / L"out"));
}

TEST(PackageArchiveTest, LinksInsideTheFolderAreNotFollowed) {
    tests::TempFolder folder;
    MakeFolder(folder / L"outside");
    WriteBytes(folder / L"outside\\secret.txt", "secret");
    MakeFolder(folder / L"Package");
    WriteBytes(folder / L"Package\\a.js", "a");
    // The test is skipped when a junction cannot be created.
    if (!tests::MakeJunction(folder / L"Package\\link", folder / L"outside")) GTEST_SKIP() << "no junctions here";
    ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"Package.qm"));
    for (const ListedEntry& entry : ListArchive(folder / L"Package.qm")) {
        // No name may contain "link", so neither the junction nor the file it leads to was stored.
        EXPECT_EQ(entry.name.find("link"), std::string::npos) << entry.name;
    }
}

// MS-DOS times cover 1980 to 2107: a file outside is stored at the nearest end instead
// of failing the archive, and unpacks with that time.
TEST(PackageArchiveTest, TimesOutsideTheMsDosRangeTakeItsNearestEnd) {
    const struct {
        WORD year, month, day;
        unsigned long dosDate;  // date in the high half
        const char* note;
    } rows[] = {
        {2014, 5, 6, 0x44A66000, "inside the range: as it is"},
        {1979, 12, 31, 0x00210000, "before 1980: 1980-01-01 00:00"},
        {1970, 1, 1, 0x00210000, "long before"},
        {2200, 6, 1, 0xFF9FBF7D, "after 2107: 2107-12-31 23:59:58"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        MakeFolder(folder / L"Package");
        WriteBytes(folder / L"Package\\dated.txt", "dated");
        tests::SetLocalWriteDay(folder / L"Package\\dated.txt", row.year, row.month, row.day);
        ASSERT_TRUE(publish::ZipDir(folder / L"Package", folder / L"Package.qm"));
        const ListedEntry* entry = FindEntry(ListArchive(folder / L"Package.qm"), "Package/dated.txt");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->dosDate, row.dosDate);
        ASSERT_TRUE(publish::UnzipToDir(folder / L"Package.qm", folder / L"out"));
        // A clamped time still unpacks.
        EXPECT_EQ(ReadBytes(folder / L"out\\Package\\dated.txt"), "dated");
    }
}

// Small entries under "Package/", each claiming the unpacked size given.
std::string ZipClaiming(const std::vector<std::uint32_t>& sizes) {
    std::vector<tests::ZipTestEntry> entries = {{"Package/", ""}};
    // The entries are named "Package/0", "Package/1", and so on, each holding 4 real bytes.
    for (std::size_t i = 0; i < sizes.size(); ++i) entries.push_back({"Package/" + std::to_string(i), "data"});
    std::string zip = tests::MakeZip(entries);
    // Index i + 1 skips entry 0, the "Package/" folder.
    for (std::size_t i = 0; i < sizes.size(); ++i) tests::DeclareUnpackedSize(zip, i + 1, sizes[i]);
    return zip;
}

// A package whose directory claims more than a publisher ever makes is refused before a
// folder or file is written; one just within the limits is unpacked. (20,000 entries
// are not tried: unpacking them takes over a minute here.)
TEST(PackageArchiveTest, PackagesBeyondTheLimitsAreRefusedBeforeAnythingIsWritten) {
    constexpr std::uint32_t kGigabyte = 1u << 30;
    const struct {
        const char* note;
        std::string zip;
        bool refused;
    } rows[] = {
        {"one entry claiming 3 GB", ZipClaiming({3 * kGigabyte}), true},
        {"three entries of 1 GB", ZipClaiming({kGigabyte, kGigabyte, kGigabyte}), true},
        {"2 GB in all", ZipClaiming({kGigabyte, kGigabyte}), false},
        {"20,001 entries", tests::MakeManyEntryZip(20001, "Package/"), true},
        {"100,000 entries (zip64)", tests::MakeManyEntryZip(100000, "Package/"), true},
    };
    ASSERT_EQ(publish::kMaxPackageBytes, 2ull * kGigabyte);
    ASSERT_EQ(publish::kMaxPackageEntries, 20000u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        WriteBytes(folder / L"package.zip", row.zip);
        const bool unpacked = publish::UnzipToDir(folder / L"package.zip", folder / L"out");
        // For the accepted row, only the folder's creation is checked, because its entries hold 4
        // bytes while each claims 1 GB.
        EXPECT_EQ(IsFolder(folder / L"out\\Package"), !row.refused);
        if (row.refused) {
            EXPECT_FALSE(unpacked);
            // A refused package must not even create the target folder.
            EXPECT_FALSE(IsFolder(folder / L"out"));
        }
    }
}

// The limits count what the directory says; an entry whose data inflates to more is cut
// there and fails its check, leaving no file.
TEST(PackageArchiveTest, AnEntryNeverYieldsMoreThanItClaims) {
    tests::TempFolder folder;
    // 4 << 20 is 4 MiB of zero bytes, which deflate to little, so the archive stays small.
    std::string zip = tests::MakeZip({{"Package/", ""}, {"Package/bomb.bin", std::string(4 << 20, '\0')}});
    // Entry 1, bomb.bin, now claims only 1,000 bytes.
    tests::DeclareUnpackedSize(zip, 1, 1000);
    WriteBytes(folder / L"bomb.zip", zip);
    EXPECT_FALSE(publish::UnzipToDir(folder / L"bomb.zip", folder / L"out"));
    EXPECT_FALSE(IsFile(folder / L"out\\Package\\bomb.bin"));
}

}  // namespace
