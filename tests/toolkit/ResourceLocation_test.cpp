// Resource locations: path rules, the process-wide setting's semantics, and a window's
// own copy surviving changes made by other windows on other threads.
#include "toolkit/resources/ResourceLocation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/TempFolder.h"
#include "tests/toolkit/ZipTestArchives.h"
#include "toolkit/resources/LayoutSource.h"

namespace {

using DuiLib::CDuiString;
using DuiLib::ProcessResourceLocation;
using DuiLib::ResourceLocation;

TEST(ResourceLocation, ResourcePathGetsOneTrailingSeparator) {
    struct Row {
        const wchar_t* folder;
        const wchar_t* expected;
    } rows[] = {
        {L"", L""}, {L"C:\\app\\Skin", L"C:\\app\\Skin\\"}, {L"C:\\app\\Skin\\", L"C:\\app\\Skin\\"},
        {L"C:/app/Skin/", L"C:/app/Skin/"}, {L"C:/app/Skin", L"C:/app/Skin\\"}, {L"Skin", L"Skin\\"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "folder " << row.folder);
        EXPECT_EQ(DuiLib::AsResourcePath(row.folder), row.expected);
        ProcessResourceLocation::SetPath(row.folder);
        EXPECT_EQ(ProcessResourceLocation::Path(), row.expected);
    }
}

TEST(ResourceLocation, SamePathIgnoresCaseSeparatorKindAndRepeats) {
    struct Row {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    } rows[] = {
        {L"C:\\app\\Skin\\default.dll", L"c:/APP/skin/DEFAULT.DLL", true},
        {L"C:\\app\\Skin\\\\default.dll", L"C:\\app\\Skin\\default.dll", true},
        {L"C:\\app\\Skin\\default.dll", L"C:\\app\\Skin\\other.dll", false},
        {L"", L"C:\\app\\Skin\\default.dll", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " | " << row.b);
        EXPECT_EQ(DuiLib::SameResourcePath(row.a, row.b), row.same);
    }
}

// Each source holds a different Main.xml, so the bytes read show which one answered. SetUp clears
// the archive before setting the path, and TearDown clears it again so later tests start without
// one held.
class ProcessLocationTest : public testing::Test {
protected:
    void SetUp() override {
        tests::WriteZip(folder_ / L"default.dll", {{"Main.xml", "<Window skin/>"}});
        tests::WriteZip(folder_ / L"other.dll", {{"Main.xml", "<Window other/>"}});
        tests::WriteBytes(folder_ / L"Main.xml", "<Window plain/>");
        ProcessResourceLocation::SetZip(L"", false);
        ProcessResourceLocation::SetPath(folder_.Path());
    }
    void TearDown() override { ProcessResourceLocation::SetZip(L"", false); }

    tests::TempFolder folder_;
};

// The archive name resolves against the process path. A repeated name and flag keep the very same
// handle, and a false flag drops the handle but keeps the name. An unopenable archive still
// records the flag yet holds no handle.
TEST_F(ProcessLocationTest, SetZipOpensOnlyOnChange) {
    ProcessResourceLocation::SetZip(L"default.dll", true);
    const std::shared_ptr<DuiLib::ZipArchive> held = ProcessResourceLocation::HeldZip();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Path(), folder_ / L"default.dll");
    EXPECT_TRUE(ProcessResourceLocation::IsZipHeldOpen());
    EXPECT_EQ(ProcessResourceLocation::ZipName(), L"default.dll");

    ProcessResourceLocation::SetZip(L"default.dll", true);
    EXPECT_EQ(ProcessResourceLocation::HeldZip(), held) << "same name and flag: nothing happens";

    ProcessResourceLocation::SetZip(L"default.dll", false);
    EXPECT_FALSE(ProcessResourceLocation::HeldZip());
    EXPECT_FALSE(ProcessResourceLocation::IsZipHeldOpen());
    EXPECT_EQ(ProcessResourceLocation::ZipName(), L"default.dll");

    ProcessResourceLocation::SetZip(L"missing.dll", true);
    EXPECT_FALSE(ProcessResourceLocation::HeldZip()) << "an archive that cannot be opened leaves no handle";
    EXPECT_TRUE(ProcessResourceLocation::IsZipHeldOpen());
}

TEST_F(ProcessLocationTest, WindowSettingsByResourceKind) {
    struct Row {
        int kind;
        const wchar_t* zipName;
        const wchar_t* expectedName;
        bool expectedHeld;
        const char* note;
    } rows[] = {
        {DuiLib::UILIB_ZIP, L"default.dll", L"default.dll", true, "zip kind holds the archive open"},
        {DuiLib::UILIB_FILE, L"default.dll", L"", false, "file kind clears the archive"},
        {DuiLib::UILIB_ZIP, L"other.dll", L"other.dll", true, "a system window sets it again"},
        {3, L"default.dll", L"other.dll", true, "other kinds leave the archive"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // folder_ / L"" yields the folder with its trailing separator, which equals Path().
        const ResourceLocation window = ProcessResourceLocation::ApplyWindowSettings(folder_ / L"", row.kind, row.zipName);
        EXPECT_EQ(window.folder, folder_.Path());
        EXPECT_EQ(window.archiveName, row.expectedName);
        EXPECT_EQ(window.archiveHeldOpen, row.expectedHeld);
        EXPECT_EQ(bool(window.archive), row.expectedHeld);
        EXPECT_EQ(ProcessResourceLocation::Snapshot().archive, window.archive);
    }
}

TEST_F(ProcessLocationTest, BuilderReusesTheWindowsArchiveOnlyWhenItIsTheSameFile) {
    const ResourceLocation window = ProcessResourceLocation::ApplyWindowSettings(folder_.Path(), DuiLib::UILIB_ZIP,
                                                                                 L"default.dll");
    std::wstring folderNoSlash = folder_.Path();
    folderNoSlash.pop_back();
    // The folder lacks a slash and the name differs in case, yet SameResourcePath matches the
    // window's archive, so that handle is reused. ArchivePath keeps the case as given and joins
    // with a backslash.
    const ResourceLocation same = DuiLib::BuilderResourceLocation(folderNoSlash, L"DEFAULT.dll", window);
    EXPECT_EQ(same.archive, window.archive);
    EXPECT_EQ(same.ArchivePath(), folderNoSlash + L"\\DEFAULT.dll");
    const ResourceLocation other = DuiLib::BuilderResourceLocation(folderNoSlash, L"other.dll", window);
    // A different archive gets no shared handle, yet Main.xml still comes from other.dll.
    EXPECT_FALSE(other.archive);
    EXPECT_EQ(DuiLib::LoadLocatedBytes(other, L"Main.xml").bytes, "<Window other/>");
    const ResourceLocation plain = DuiLib::BuilderResourceLocation(folderNoSlash, L"", window);
    EXPECT_EQ(DuiLib::LoadLocatedBytes(plain, L"Main.xml").bytes, "<Window plain/>")
        << "no archive name: plain files even while the process-wide archive is set";
}

// A system window created on this thread keeps reading its own archive while a script
// thread keeps creating windows with other locations.
TEST_F(ProcessLocationTest, WindowKeepsItsLocationWhileAnotherThreadChangesTheSetting) {
    // The window's copy is taken before the thread starts. The script thread then alternates a
    // file-kind location of its own with a zip setting for other.dll, so the process-wide value
    // keeps changing under the reads.
    tests::TempFolder scriptFolder;
    tests::WriteBytes(scriptFolder / L"Main.xml", "<Window script/>");
    const ResourceLocation window = ProcessResourceLocation::ApplyWindowSettings(folder_.Path(), DuiLib::UILIB_ZIP,
                                                                                 L"default.dll");
    std::atomic<bool> done{false};
    std::atomic<int> wrongOnScriptThread{0};
    std::atomic<int> scriptRounds{0};
    std::thread scriptThread([&] {
        while (!done) {
            const ResourceLocation script =
                ProcessResourceLocation::ApplyWindowSettings(scriptFolder.Path(), DuiLib::UILIB_FILE, L"");
            // The script thread also checks that its own file-kind copy reads the plain script
            // folder, not an archive.
            if (DuiLib::LoadLocatedBytes(script, L"Main.xml").bytes != "<Window script/>") ++wrongOnScriptThread;
            ProcessResourceLocation::ApplyWindowSettings(folder_.Path(), DuiLib::UILIB_ZIP, L"other.dll");
            ++scriptRounds;
        }
    });
    int wrong = 0;
    // Reads go on until the script thread has changed the setting many times meanwhile.
    for (int i = 0; i < 300 || scriptRounds < 50; ++i) {
        if (DuiLib::LoadLocatedBytes(window, L"Main.xml").bytes != "<Window skin/>") ++wrong;
    }
    done = true;
    scriptThread.join();
    // No read of the window's copy ever returned another source's bytes.
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(wrongOnScriptThread, 0);
    EXPECT_NE(ProcessResourceLocation::HeldZip(), window.archive) << "the setting moved on; the window did not";
}

}  // namespace
