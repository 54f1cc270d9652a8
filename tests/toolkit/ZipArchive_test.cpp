// The zip reader: entries read back exactly, names found as skins name them, and damaged
// archives refused without crashing or handing out wrong bytes.
#include "toolkit/resources/ZipArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "base/CodePage.h"
#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"

namespace {

using DuiLib::ZipArchive;
using DuiLib::ZipReadStatus;
using tests::ZipTestEntry;

// Builds a large text by concatenation. For example, the 20-character button line repeated 20000
// times gives 400,000 bytes.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Built once as a function-local static and returned by reference. The thread test reads this same
// vector from several threads at once.
const std::vector<ZipTestEntry>& SampleEntries() {
    // The entries cover a deflated document, a stored binary holding a NUL and a 0xff byte, an
    // empty entry, and a large deflated entry inside a folder.
    static const std::vector<ZipTestEntry> entries = {
        {"Main.xml", "<Window size=\"300,200\"><Label text=\"x\"/></Window>", true},
        {"stored.bin", std::string("a\0b\xff\x01", 5), false},
        {"empty.xml", "", true},
        {"big/Wide.xml", Repeated("<Button name=\"b\"/>\r\n", 20000), true},
    };
    return entries;
}

// The entry's bytes, or nothing when any step refuses it.
std::optional<std::string> ReadNamed(const std::shared_ptr<ZipArchive>& archive, const std::wstring& name) {
    // A failed open yields a null pointer. Returning nullopt here lets tests pass an open result
    // straight in and treat every failure alike.
    if (!archive) return std::nullopt;
    const DuiLib::ZipEntry* entry = archive->Find(name);
    if (entry == nullptr) return std::nullopt;
    // No limit argument is given, so this read uses Read's default limit. Any status other than
    // kOk counts as a refusal.
    DuiLib::ZipReadResult read = archive->Read(*entry);
    if (read.status != ZipReadStatus::kOk) return std::nullopt;
    return read.bytes;
}

TEST(ZipArchive, ReadsEveryEntryExactlyFromFileAndMemory) {
    tests::TempFolder folder;
    tests::WriteZip(folder / L"skin.zip", SampleEntries());
    const std::shared_ptr<ZipArchive> fromFile = ZipArchive::OpenFile(folder / L"skin.zip");
    // The same archive bytes are opened from disk and from memory, so both paths must give
    // identical entries.
    const std::shared_ptr<ZipArchive> fromMemory = ZipArchive::OpenMemory(tests::ReadBytes(folder / L"skin.zip"));
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromFile->Path(), folder / L"skin.zip");
    // An archive opened from memory has no path and reports an empty one.
    EXPECT_EQ(fromMemory->Path(), L"");
    for (const auto& archive : {fromFile, fromMemory}) {
        ASSERT_EQ(archive->Entries().size(), SampleEntries().size());
        for (const ZipTestEntry& entry : SampleEntries()) {
            SCOPED_TRACE(entry.name);
            // Entry names are stored as ANSI bytes and converted to wide strings, because Find
            // takes wide names.
            EXPECT_EQ(ReadNamed(archive, base::AnsiToWString(entry.name)), entry.bytes);
        }
    }
}

TEST(ZipArchive, OpenFailsForMissingAndNonZipSources) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"text.zip", "not an archive at all, just words");
    EXPECT_FALSE(ZipArchive::OpenFile(folder / L"missing.zip"));
    EXPECT_FALSE(ZipArchive::OpenFile(folder / L"text.zip"));
    // An empty buffer is refused just like a missing file or a text file.
    EXPECT_FALSE(ZipArchive::OpenMemory(""));
}

TEST(ZipArchive, FindIgnoresCaseAndSeparatorKind) {
    // This name is written without the UTF-8 flag. Find must therefore decode it through the ANSI
    // code page for the wide query to match.
    const std::string gbkName = base::WStringToAnsi(L"图片/图标.png");  // no UTF-8 flag: the ANSI code page
    // The second entry is deflated and flagged UTF-8. "dup.xml" and "DUP.XML" match the same
    // case-blind query, which tests which one wins.
    const std::shared_ptr<ZipArchive> archive = ZipArchive::OpenMemory(tests::MakeZip({
        {"Skin/Main.xml", "0"},
        {u8"images/按钮.png", "1", true, true},
        {gbkName, "2"},
        {"dup.xml", "3"},
        {"DUP.XML", "4"},
    }));
    ASSERT_TRUE(archive);
    struct Row {
        const wchar_t* query;
        // A null expected value means any failure is acceptable: not found, or a failed read.
        const char* expected;  // null: not found
        const char* note;
    } rows[] = {
        {L"Skin/Main.xml", "0", "exact"},
        {L"skin/main.XML", "0", "letters without case"},
        {L"Skin\\Main.xml", "0", "backslash matches slash"},
        {L"Main.xml", nullptr, "no folder stripping"},
        {L"Skin/Main.xm", nullptr, "no prefix match"},
        {L"images/按钮.PNG", "1", "UTF-8 name"},
        {L"图片\\图标.PNG", "2", "ANSI code-page name"},
        {L"Dup.Xml", "3", "first of two matching entries"},
        {L"", nullptr, "empty name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::optional<std::string> read = ReadNamed(archive, row.query);
        if (row.expected == nullptr) {
            EXPECT_FALSE(read);
        } else {
            EXPECT_EQ(read, std::string(row.expected));
        }
    }
}

// One damaged copy of an archive holding a single entry "Main.xml".
struct Damage {
    const char* note;
    // The function changes the archive bytes in place. Each test applies it to its own copy.
    std::function<void(std::string& zip)> apply;
};

std::vector<Damage> HeaderDamages() {
    using namespace tests;
    // Applies the same change to one 32-bit field in both the local and the central header of
    // entry 0. The two headers still agree with each other, so only checks against the data itself
    // (CRC, sizes) can catch the damage.
    auto both = [](std::size_t local, std::size_t central, std::function<std::uint32_t(std::uint32_t)> change) {
        return [=](std::string& zip) {
            PutU32(zip, LocalHeaderAt(zip, 0) + local, change(GetU32(zip, LocalHeaderAt(zip, 0) + local)));
            PutU32(zip, CentralHeaderAt(zip, 0) + central, change(GetU32(zip, CentralHeaderAt(zip, 0) + central)));
        };
    };
    // Changes a field in the central directory only, so it disagrees with the local header. For
    // example, "size differs between headers" sets the central size to 3.
    auto central = [](std::size_t field, std::uint32_t value) {
        return [=](std::string& zip) { PutU32(zip, CentralHeaderAt(zip, 0) + field, value); };
    };
    // Changes a 32-bit field of the end-of-directory record.
    auto end = [](std::size_t field, std::uint32_t value) {
        return [=](std::string& zip) { PutU32(zip, EndRecordAt(zip) + field, value); };
    };
    return {
        {"wrong CRC in both headers", both(kLocalCrc, kCentralCrc, [](std::uint32_t v) { return v ^ 1; })},
        {"size one larger in both headers", both(kLocalSize, kCentralSize, [](std::uint32_t v) { return v + 1; })},
        {"size one smaller in both headers", both(kLocalSize, kCentralSize, [](std::uint32_t v) { return v - 1; })},
        {"size differs between headers", central(kCentralSize, 3)},
        {"packed size past the end", both(kLocalPacked, kCentralPacked, [](std::uint32_t) { return 0x7FFFFFFFu; })},
        {"packed size short", both(kLocalPacked, kCentralPacked, [](std::uint32_t v) { return v / 2; })},
        {"encrypted flag", both(kLocalFlags, kCentralFlags, [](std::uint32_t v) { return v | 1; })},
        {"local header offset past the end", central(kCentralLocalOffset, 0x7FFFFFF0u)},
        {"local header offset inside the data", central(kCentralLocalOffset, 7)},
        {"name length past the directory",
         [](std::string& zip) { PutU16(zip, CentralHeaderAt(zip, 0) + kCentralNameLength, 0xFFFF); }},
        {"directory offset past the end", end(kEndDirectoryOffset, 0x7FFFFFF0u)},
        {"directory size past the end", end(kEndDirectorySize, 0x7FFFFFF0u)},
        {"more entries than the directory holds",
         [](std::string& zip) {
             // Both counts claim 9 entries while the directory holds one, so reading the directory
             // runs past its end.
             PutU16(zip, EndRecordAt(zip) + kEndEntriesHere, 9);
             PutU16(zip, EndRecordAt(zip) + kEndEntries, 9);
         }},
        {"end record cut off", [](std::string& zip) { zip.resize(EndRecordAt(zip) + 10); }},
        {"data cut off", [](std::string& zip) { zip.resize(LocalHeaderAt(zip, 0) + 40); }},
    };
}

TEST(ZipArchive, DamagedHeadersAreRefused) {
    const std::string text = Repeated("<Label text=\"damaged archives must fail cleanly\"/>", 40);
    // Every damage runs on both a deflated and a stored copy, because the two methods go through
    // different read paths.
    for (bool deflate : {true, false}) {
        const std::string original = tests::MakeZip({{"Main.xml", text, deflate}});
        // The undamaged archive must read back first, so any refusal below is caused by the damage
        // alone.
        ASSERT_EQ(ReadNamed(ZipArchive::OpenMemory(original), L"Main.xml"), text);
        for (const Damage& damage : HeaderDamages()) {
            SCOPED_TRACE(std::string(damage.note) + (deflate ? " (deflated)" : " (stored)"));
            std::string zip = original;
            damage.apply(zip);
            // Either the open or the read may refuse. ReadNamed turns both into nullopt.
            EXPECT_FALSE(ReadNamed(ZipArchive::OpenMemory(zip), L"Main.xml"));
        }
    }
}

// Whatever single byte is changed or wherever the archive is cut, a read either fails or
// gives the original bytes: never other bytes and never a crash.
TEST(ZipArchive, EveryDamagedByteFailsOrReadsTheOriginal) {
    const std::vector<ZipTestEntry> entries = {{"a.xml", Repeated("<Window/>", 12), true},
                                               {"b.bin", "stored bytes", false}};
    const std::string original = tests::MakeZip(entries);
    // The loop runs up to at == size. At that point nothing is flipped and the cut keeps the whole
    // archive, so both must read back in full.
    for (std::size_t at = 0; at <= original.size(); ++at) {
        std::string flipped = original;
        // XOR with 0x5A changes every bit pattern of the byte, so no flip leaves the archive
        // unchanged.
        if (at < original.size()) flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        const std::string cut = original.substr(0, at);
        // The cast is needed because &flipped and &cut have different pointer types, and the
        // braced list needs one common element type.
        for (const std::string* zip : {static_cast<const std::string*>(&flipped), &cut}) {
            const std::shared_ptr<ZipArchive> archive = ZipArchive::OpenMemory(*zip);
            for (const ZipTestEntry& entry : entries) {
                const std::optional<std::string> read = ReadNamed(archive, base::AnsiToWString(entry.name));
                // A failed read is allowed; only a successful read with different bytes counts as
                // an error.
                if (read) {
                    EXPECT_EQ(*read, entry.bytes) << "byte " << at << (zip == &cut ? " cut" : " flipped");
                }
            }
        }
    }
}

TEST(ZipArchive, OversizedEntriesAreRefusedBeforeReading) {
    std::string zip = tests::MakeZip({{"Main.xml", "<Window/>"}});
    const std::shared_ptr<ZipArchive> small = ZipArchive::OpenMemory(zip);
    ASSERT_TRUE(small);
    // "<Window/>" is 9 bytes, so a limit of 8 gives kTooLarge and a limit of 9 succeeds: the limit
    // allows exactly its own size.
    EXPECT_EQ(small->Read(*small->Find(L"Main.xml"), 8).status, ZipReadStatus::kTooLarge);
    EXPECT_EQ(small->Read(*small->Find(L"Main.xml"), 9).status, ZipReadStatus::kOk);

    // A declared size of 2 GiB is refused whatever limit the caller asks for.
    tests::PutU32(zip, tests::LocalHeaderAt(zip, 0) + tests::kLocalSize, 0x7FFFFFF0u);
    // The central header gets the same size as the local one, so the headers still agree and the
    // open succeeds.
    tests::PutU32(zip, tests::CentralHeaderAt(zip, 0) + tests::kCentralSize, 0x7FFFFFF0u);
    const std::shared_ptr<ZipArchive> huge = ZipArchive::OpenMemory(zip);
    ASSERT_TRUE(huge);
    // Find still works because the directory parses. Only Read refuses the entry, even with the
    // largest possible limit.
    EXPECT_EQ(huge->Read(*huge->Find(L"Main.xml"), UINT64_MAX).status, ZipReadStatus::kTooLarge);
}

TEST(ZipArchive, SharedArchiveServesManyThreads) {
    std::shared_ptr<ZipArchive> archive = ZipArchive::OpenMemory(tests::MakeZip(SampleEntries()));
    ASSERT_TRUE(archive);
    std::vector<std::thread> readers;
    // Each thread counts its errors in its own slot, so no two threads write the same int.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        // Each thread keeps its own reference, as a window does.
        readers.emplace_back([t, archive, &wrong] {
            for (int i = 0; i < 40; ++i) {
                // Offsetting by t makes the four threads read different entries in the same round.
                // Over 40 reads, each thread cycles through all four entries.
                const ZipTestEntry& entry = SampleEntries()[(t + i) % SampleEntries().size()];
                if (ReadNamed(archive, base::AnsiToWString(entry.name)) != entry.bytes) ++wrong[t];
            }
        });
    }
    // Dropping the test's reference while the threads run shows that the threads' copies alone
    // keep the archive alive.
    archive.reset();
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
