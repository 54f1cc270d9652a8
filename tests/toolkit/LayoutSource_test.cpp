// The byte loaders: which place a name is read from, the failure of each step, the size
// limits, module resources, and the end of the process for a system window.
#include "toolkit/resources/LayoutSource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "toolkit/resources/LayoutSourceResource_win.h"

namespace {

using DuiLib::LoadedBytes;
using DuiLib::ResourceLocation;

// kMaxLayoutBytes is 4194304, as the child row that prints "loaded 4194304" for exact.xml shows.
// So kExact sits exactly on the limit and kOneTooMany is the first size that must be refused; both
// are written as plain files and as archive entries.
const std::string kExact(DuiLib::kMaxLayoutBytes, 'a');
const std::string kOneTooMany(DuiLib::kMaxLayoutBytes + 1, 'a');

// Each test gets a new TempFolder holding the same plain files and two archives, so every row
// reads only what SetUp wrote.
class LayoutSourceTest : public testing::Test {
protected:
    void SetUp() override {
        tests::WriteBytes(folder_ / L"Main.xml", "<Window plain/>");
        tests::WriteBytes(folder_ / L"empty.xml", "");
        tests::WriteBytes(folder_ / L"exact.xml", kExact);
        tests::WriteBytes(folder_ / L"big.xml", kOneTooMany);
        // default.dll is written as a zip archive despite its name. Its entries mirror the plain
        // files, its Main.xml text differs so a row can tell which place was read, and one entry
        // sits under a folder for the backslash row.
        tests::WriteZip(folder_ / L"default.dll", {{"Main.xml", "<Window zip/>"},
                                                   {"Layouts/Row.xml", "<Row/>"},
                                                   {"empty.xml", ""},
                                                   {"exact.xml", kExact},
                                                   {"big.xml", kOneTooMany}});
        // bad.dll gets the same wrong CRC in both the local and the central header, so the two
        // copies agree and only the entry's data check fails. The table expects kErrorUnzipping
        // for it, not an opening error.
        std::string bad = tests::MakeZip({{"Main.xml", "<Window bad/>"}});
        tests::PutU32(bad, tests::LocalHeaderAt(bad, 0) + tests::kLocalCrc, 1);
        tests::PutU32(bad, tests::CentralHeaderAt(bad, 0) + tests::kCentralCrc, 1);
        tests::WriteBytes(folder_ / L"bad.dll", bad);
    }

    // How a window made with this folder and archive would read.
    ResourceLocation Location(bool trailingSlash, const wchar_t* archiveName, bool held) const {
        // Path() ends with a backslash, so popping the last character gives the form without one;
        // rows in both forms must load the same bytes.
        std::wstring folder = folder_.Path();
        if (!trailingSlash) folder.pop_back();
        ResourceLocation location;
        location.folder = DuiLib::AsResourcePath(folder);
        location.archiveName = archiveName;
        location.archiveHeldOpen = held;
        // When held, the archive is opened here once, as a window would keep it; otherwise
        // LoadLocatedBytes has to open ArchivePath itself. A held open that fails still reaches
        // the loader, which must then report kErrorOpeningZip, as the missing.dll rows check.
        if (held) location.archive = DuiLib::ZipArchive::OpenFile(location.ArchivePath());
        return location;
    }

    tests::TempFolder folder_;
};

TEST_F(LayoutSourceTest, LoaderPathsAndFailures) {
    struct Row {
        bool trailingSlash;
        const wchar_t* archive;
        bool held;
        const wchar_t* name;
        // expected is null exactly when the load must fail; error is the empty string on success
        // and one of the DuiLib error constants otherwise.
        const std::string* expected;  // null on failure
        const wchar_t* error;
        const char* note;
    };
    const std::string plain = "<Window plain/>", zip = "<Window zip/>", row = "<Row/>";
    const Row rows[] = {
        {true, L"", false, L"Main.xml", &plain, L"", "plain file"},
        {false, L"", false, L"Main.xml", &plain, L"", "folder without trailing backslash"},
        {true, L"", false, L"missing.xml", nullptr, DuiLib::kErrorOpeningFile, "missing file"},
        {true, L"", false, L"empty.xml", nullptr, DuiLib::kErrorFileEmpty, "empty file"},
        {true, L"", false, L"exact.xml", &kExact, L"", "file of exactly 4 MiB"},
        {true, L"", false, L"big.xml", nullptr, DuiLib::kErrorFileTooLarge, "file one byte over"},
        {true, L"default.dll", true, L"Main.xml", &zip, L"", "entry of the held archive"},
        {false, L"default.dll", false, L"Main.xml", &zip, L"", "entry of an archive opened for the read"},
        {true, L"default.dll", true, L"MAIN.xml", &zip, L"", "entry names without case"},
        {true, L"default.dll", false, L"Layouts\\Row.xml", &row, L"", "backslash in an entry name"},
        {true, L"default.dll", true, L"missing.xml", nullptr, DuiLib::kErrorEntryMissing, "missing entry"},
        {true, L"default.dll", true, L"empty.xml", nullptr, DuiLib::kErrorFileEmpty, "empty entry"},
        {true, L"default.dll", true, L"exact.xml", &kExact, L"", "entry of exactly 4 MiB"},
        {true, L"default.dll", false, L"big.xml", nullptr, DuiLib::kErrorFileTooLarge, "entry one byte over"},
        {true, L"missing.dll", true, L"Main.xml", nullptr, DuiLib::kErrorOpeningZip, "missing archive, held"},
        {true, L"missing.dll", false, L"Main.xml", nullptr, DuiLib::kErrorOpeningZip, "missing archive"},
        {true, L"Main.xml", false, L"Main.xml", nullptr, DuiLib::kErrorOpeningZip, "a file that is no archive"},
        {true, L"bad.dll", false, L"Main.xml", nullptr, DuiLib::kErrorUnzipping, "entry with a wrong CRC"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.note);
        const ResourceLocation location = Location(r.trailingSlash, r.archive, r.held);
        const LoadedBytes loaded = DuiLib::LoadLocatedBytes(location, r.name);
        EXPECT_EQ(loaded.error, r.error);
        // Ok() must agree with the row: success means the bytes match exactly, and failure leaves
        // bytes empty.
        EXPECT_EQ(loaded.Ok(), r.expected != nullptr);
        if (r.expected != nullptr) {
            EXPECT_TRUE(loaded.bytes == *r.expected) << "size " << loaded.bytes.size();
        } else {
            EXPECT_TRUE(loaded.bytes.empty());
        }
        // The reported location is the archive's path whenever the row names an archive, even for
        // a missing entry or a bad CRC, and the plain file's path otherwise, missing.xml included.
        const std::wstring where = *r.archive != L'\0' ? location.ArchivePath() : location.FilePath(r.name);
        EXPECT_EQ(loaded.location, where);
    }
}

// other.dll is held open while archiveName still says default.dll, yet the bytes read are
// default.dll's; a held archive is read only when it is the named file, and the named one is
// opened otherwise.
TEST_F(LayoutSourceTest, HeldArchiveOfAnotherFileIsNotUsed) {
    tests::WriteZip(folder_ / L"other.dll", {{"Main.xml", "<Window other/>"}});
    ResourceLocation location = Location(true, L"default.dll", false);
    location.archive = DuiLib::ZipArchive::OpenFile(folder_ / L"other.dll");
    location.archiveHeldOpen = true;
    EXPECT_EQ(DuiLib::LoadLocatedBytes(location, L"Main.xml").bytes, "<Window zip/>");
}

// Image names are looked up in the archive first with letter case ignored, so "main.xml" finds
// Main.xml. A full path outside the folder is then read as a file, and a name found in neither
// place reports kErrorOpeningFile.
TEST_F(LayoutSourceTest, ImagesFallBackToTheNameAsAPath) {
    tests::TempFolder elsewhere;
    tests::WriteBytes(elsewhere / L"logo.png", "png bytes");
    const ResourceLocation location = Location(true, L"default.dll", true);
    EXPECT_EQ(DuiLib::LoadLocatedImageBytes(location, L"main.xml").bytes, "<Window zip/>");
    EXPECT_EQ(DuiLib::LoadLocatedImageBytes(location, elsewhere / L"logo.png").bytes, "png bytes");
    EXPECT_EQ(DuiLib::LoadLocatedImageBytes(location, L"nowhere.png").error, DuiLib::kErrorOpeningFile);
}

// Reads from the test executable itself, so its resources must hold number 105 of type JSFILE.
// 0x10000 lies outside the 16-bit range of Windows integer resource IDs; it, number 0, a null type
// and an unknown number or type all report kErrorResourceMissing.
TEST(LayoutSource, ModuleResources) {
    const HMODULE self = GetModuleHandleW(nullptr);
    struct Row {
        unsigned id;
        const wchar_t* type;
        std::uint64_t limit;
        const wchar_t* error;
        const char* note;
    } rows[] = {
        {105, L"JSFILE", DuiLib::kMaxLayoutBytes, L"", "the prelude resource"},
        {105, L"jsfile", DuiLib::kMaxLayoutBytes, L"", "type names without case"},
        {105, L"JSFILE", 1, DuiLib::kErrorFileTooLarge, "over the caller's limit"},
        {999, L"JSFILE", DuiLib::kMaxLayoutBytes, DuiLib::kErrorResourceMissing, "unknown number"},
        {105, L"XML", DuiLib::kMaxLayoutBytes, DuiLib::kErrorResourceMissing, "unknown type"},
        {0, L"JSFILE", DuiLib::kMaxLayoutBytes, DuiLib::kErrorResourceMissing, "number 0"},
        {0x10000, L"JSFILE", DuiLib::kMaxLayoutBytes, DuiLib::kErrorResourceMissing, "not a number"},
        {105, nullptr, DuiLib::kMaxLayoutBytes, DuiLib::kErrorResourceMissing, "no type"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // The limit is the caller's, not the loader's: with a limit of 1 the same resource reports
        // kErrorFileTooLarge.
        const LoadedBytes loaded = DuiLib::LoadModuleResourceBytes(self, row.id, row.type, row.limit);
        EXPECT_EQ(loaded.error, row.error);
        EXPECT_EQ(loaded.bytes.empty(), !loaded.Ok());
    }
}

// ParseResourceNumber reads leading decimal digits and ignores what follows them, so "12abc" gives
// 12 and "007" gives 7. It refuses a leading blank or sign, text with no digits, 0, and anything
// above 65535, including digits too long for any integer type.
TEST(LayoutSource, ResourceNumbers) {
    struct Row {
        const wchar_t* text;
        std::optional<unsigned> expected;
    } rows[] = {
        {L"101", 101u}, {L"65535", 65535u}, {L"12abc", 12u}, {L"007", 7u},
        {L"65536", std::nullopt}, {L"99999999999999999999", std::nullopt}, {L"0", std::nullopt},
        {L"", std::nullopt}, {L"abc", std::nullopt}, {L" 12", std::nullopt}, {L"-3", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "text \"" << row.text << "\"");
        EXPECT_EQ(DuiLib::ParseResourceNumber(row.text), row.expected);
    }
}

// A system window whose layout cannot be loaded shows the box and ends the process with
// exit code 1, whichever thread created it.
TEST_F(LayoutSourceTest, SystemWindowFailureEndsTheProcess) {
    // The line the child must print: caption Duilib, the fixed text, and style 16, which is
    // MB_ICONERROR. The text is written as UTF-8 because the child reports in UTF-8.
    const std::string box = u8"box Duilib 加载资源文件失败 16";
    struct Row {
        const wchar_t* layout;
        const wchar_t* extra;
        int exitCode;
        std::string output;
    } rows[] = {
        {L"big.xml", L"", 1, box},
        {L"big.xml", L" --thread", 1, box},
        {L"missing.xml", L"", 1, box},
        {L"exact.xml", L" --thread", 0, "loaded 4194304"},
    };
    // Without its trailing backslash, which would escape the closing quote.
    std::wstring folder = folder_.Path();
    folder.pop_back();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.layout << row.extra);
        // The executable path and the folder are quoted because they may hold spaces. The layout
        // name and the extra argument are not quoted; the extra argument brings its own leading
        // space.
        const tests::ChildResult child = tests::RunChild(L"\"" + tests::BinFolder() + L"layout_fatal_child.exe\" \"" +
                                                         folder + L"\" " + row.layout + row.extra);
        // Exit code 1 must come for a failed load on the main thread and on another thread alike.
        // The exact-size layout on a thread returns 0 after printing its size.
        EXPECT_EQ(child.exitCode, row.exitCode);
        EXPECT_EQ(child.output, row.output);
    }
}

}  // namespace
