// Resources written into copies of a small executable and read back from the copy
// loaded as a data file.
#include "publish/ExeResources_win.h"

#include <functional>

#include <gtest/gtest.h>

#include "base/Paths.h"
#include "publish/ResourceLayout.h"
#include "tests/publish/IconBytes.h"
#include "tests/support/TempFolder.h"

namespace {

using tests::Bytes;

// A copy of the test target in a scratch folder of its own.
class ExeCopy {
public:
    // The copy goes to path_, which is already set here because folder_ is declared before path_
    // and so is built first; FALSE lets CopyFileW overwrite an existing copy.exe.
    ExeCopy() {
        const std::wstring target = base::GetModuleDirString() + L"publish-test-target.exe";
        EXPECT_TRUE(CopyFileW(target.c_str(), path_.c_str(), FALSE)) << "error " << GetLastError();
    }
    // Frees the data-file module in the destructor body, so it is released before the members,
    // folder_ among them, are destroyed.
    ~ExeCopy() { Unload(); }

    const tests::TempFolder& Folder() const { return folder_; }

    // Runs the writers inside one update; commits when `write` returns true.
    bool Update(const std::function<bool(HANDLE)>& write) {
        // Drops any cached module first, so the next Module() call loads the updated file instead
        // of handing back the image loaded before this update.
        Unload();
        // FALSE keeps the resources already in the copy; the writers only add to or replace them.
        HANDLE update = BeginUpdateResourceW(path_.c_str(), FALSE);
        EXPECT_NE(update, nullptr);
        const bool written = write(update);
        // The second argument discards the changes when the writer returned false, so a refused
        // write leaves the copy's resources exactly as they were.
        EXPECT_TRUE(EndUpdateResourceW(update, !written));
        return written;
    }

    HMODULE Module() {
        // Loaded lazily and cached until the next Update or the destructor; as a data file, the
        // copy's resources can be read without any of its code being run.
        if (module_ == nullptr) module_ = LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        EXPECT_NE(module_, nullptr);
        return module_;
    }

    // The resource's bytes in exactly that language; nothing when it is absent.
    std::optional<std::string> Raw(LPCWSTR type, WORD name, WORD language) {
        HRSRC found = FindResourceExW(Module(), type, MAKEINTRESOURCEW(name), language);
        if (found == nullptr) return std::nullopt;
        const void* data = LockResource(LoadResource(Module(), found));
        // The length comes from SizeofResource, so embedded zero bytes stay part of the returned
        // string.
        return std::string(static_cast<const char*>(data), SizeofResource(Module(), found));
    }

private:
    void Unload() {
        if (module_ != nullptr) FreeLibrary(module_);
        module_ = nullptr;
    }

    tests::TempFolder folder_;
    // Relies on folder_ being declared above this member, so the scratch folder exists when the
    // path is built.
    std::wstring path_ = folder_ / L"copy.exe";
    HMODULE module_ = nullptr;
};

// The rows cover an empty text, a non-Latin text, one with embedded carriage returns, and a long
// text of 300 units; each row gets a fresh copy so no row sees another row's block.
TEST(ExeResourcesTest, StringBlocksReadBackWithTheirLanguage) {
    const struct {
        WORD block;
        std::wstring text;
    } rows[] = {
        {publish::kProfileBlock, L""},
        {publish::kScriptNameBlock, L"\x6f14\x793a"},
        {publish::kDirectModeBlock, L"line one\rline two\rthree"},
        {publish::kProfileBlock, std::wstring(300, L'p')},
    };
    for (const auto& row : rows) {
        // The trace shows the text's length (0, 2, 23 or 300), which tells the rows apart even
        // when two of them write the same block.
        SCOPED_TRACE(row.text.size());
        ExeCopy copy;
        ASSERT_TRUE(copy.Update([&](HANDLE update) { return publish::UpdateStringResource(update, row.text, row.block); }));
        EXPECT_TRUE(publish::HasStringResource(copy.Module(), row.block));
        EXPECT_EQ(publish::LoadStringResource(copy.Module(), row.block), row.text);
        // The raw bytes stored under kStringLanguage must equal MakeStringBlock's output, which
        // pins both the block layout and the language it is written in.
        EXPECT_EQ(copy.Raw(RT_STRING, row.block, publish::kStringLanguage), publish::MakeStringBlock(row.text));
    }
}

TEST(ExeResourcesTest, AbsentBlocksReadEmpty) {
    ExeCopy copy;
    // The unmodified target has neither block, so the check reports absence and loading falls back
    // to an empty string.
    EXPECT_FALSE(publish::HasStringResource(copy.Module(), publish::kProfileBlock));
    EXPECT_EQ(publish::LoadStringResource(copy.Module(), publish::kScriptNameBlock), L"");
}

TEST(ExeResourcesTest, WritersRefuseWhatDoesNotFit) {
    ExeCopy copy;
    const std::wstring icon = copy.Folder() / L"bad.ico";
    // The directory declares a 40-byte image, but only 39 bytes follow it.
    tests::WriteBytes(icon, tests::IconHead(1, {40}) + std::string(39, 'A'));  // image cut short
    const std::wstring tooLong(publish::kMaxStringUnits + 1, L'x');
    EXPECT_FALSE(copy.Update([&](HANDLE update) { return publish::UpdateStringResource(update, tooLong, 201); }));
    EXPECT_FALSE(copy.Update([&](HANDLE update) { return publish::UpdateIconResource(update, icon); }));
    // Appending "x" names a file that does not exist.
    EXPECT_FALSE(copy.Update([&](HANDLE update) { return publish::UpdateIconResource(update, icon + L"x"); }));
    EXPECT_FALSE(copy.Update([&](HANDLE update) { return publish::UpdateRcDataResource(update, icon + L"x"); }));
    tests::WriteBytes(copy.Folder() / L"empty.qm", "");  // no archive is empty; an empty resource would delete it
    EXPECT_FALSE(copy.Update(
        [&](HANDLE update) { return publish::UpdateRcDataResource(update, copy.Folder() / L"empty.qm"); }));
    // With a null update handle, each writer must fail on its own, without any
    // BeginUpdateResourceW.
    EXPECT_FALSE(publish::UpdateStringResource(nullptr, L"x", 201));
    EXPECT_FALSE(publish::UpdateRcDataResource(nullptr, icon));
    EXPECT_FALSE(publish::UpdateIconResource(nullptr, icon));
    // Every Update above was discarded because its writer returned false, so no icon group was
    // ever committed.
    EXPECT_FALSE(copy.Raw(RT_GROUP_ICON, publish::kIconGroupId, publish::kIconLanguage));
}

// IconFile({40, 50, 60}) fills the three images with 'A', 'B' and 'C', and they are expected as
// RT_ICON ids 1 to 3 in file order.
TEST(ExeResourcesTest, IconFileBecomesGroupAndNumberedImages) {
    const std::vector<std::uint32_t> sizes = {40, 50, 60};
    ExeCopy copy;
    const std::wstring icon = copy.Folder() / L"three.ico";
    const std::string file = tests::IconFile(sizes);
    tests::WriteBytes(icon, file);
    ASSERT_TRUE(copy.Update([&](HANDLE update) { return publish::UpdateIconResource(update, icon); }));
    const auto directory = publish::ParseIconDirectory(file, file.size());
    ASSERT_TRUE(directory);
    // The expected group is rebuilt from the same file bytes by the library's own parser and group
    // builder.
    EXPECT_EQ(copy.Raw(RT_GROUP_ICON, publish::kIconGroupId, publish::kIconLanguage),
              publish::MakeIconGroup(*directory));
    for (WORD id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        // For example, id 2 must hold sizes[1] = 50 bytes of 'B'.
        EXPECT_EQ(copy.Raw(RT_ICON, id, publish::kIconLanguage), std::string(sizes[id - 1], 'A' + id - 1));
    }
}

TEST(ExeResourcesTest, PackageBytesRoundTrip) {
    // A short row with a zero byte and 0xFF shows binary bytes pass unchanged; the 100,000-byte
    // row tests a larger payload.
    const std::string rows[] = {Bytes({'P', 'K', 0, 1, 0xFF}), std::string(100000, 'z')};
    for (const std::string& bytes : rows) {
        SCOPED_TRACE(bytes.size());
        ExeCopy copy;
        tests::WriteBytes(copy.Folder() / L"Package.qm", bytes);
        ASSERT_TRUE(copy.Update([&](HANDLE update) {
            return publish::UpdateRcDataResource(update, copy.Folder() / L"Package.qm");
        }));
        const std::wstring saved = copy.Folder() / L"tmp.zip";
        // The target already holds 11 bytes, so matching `bytes` afterwards proves the save
        // replaces the old content.
        tests::WriteBytes(saved, "old content");
        ASSERT_TRUE(publish::SaveRcDataResource(copy.Module(), saved));
        EXPECT_EQ(tests::ReadBytes(saved), bytes);
        // The package is stored under kPackageId in kStringLanguage.
        EXPECT_EQ(copy.Raw(RT_RCDATA, publish::kPackageId, publish::kStringLanguage), bytes);
    }
}

TEST(ExeResourcesTest, SavingAnAbsentPackageCreatesNoFile) {
    ExeCopy copy;
    const std::wstring saved = copy.Folder() / L"tmp.zip";
    // With no package resource, saving fails and must not leave an empty file behind.
    EXPECT_FALSE(publish::SaveRcDataResource(copy.Module(), saved));
    EXPECT_FALSE(tests::IsFile(saved));
}

TEST(ExeResourcesTest, SavingIntoAnUnwritablePlaceLeavesNothing) {
    ExeCopy copy;
    tests::WriteBytes(copy.Folder() / L"Package.qm", "bytes");
    ASSERT_TRUE(copy.Update(
        [&](HANDLE update) { return publish::UpdateRcDataResource(update, copy.Folder() / L"Package.qm"); }));
    tests::MakeFolder(copy.Folder() / L"taken");
    // The target path is an existing folder, so the save must fail and must leave that folder in
    // place.
    EXPECT_FALSE(publish::SaveRcDataResource(copy.Module(), copy.Folder() / L"taken"));
    EXPECT_TRUE(tests::IsFolder(copy.Folder() / L"taken"));
    // The parent folder "missing" does not exist, so the file cannot be created.
    EXPECT_FALSE(publish::SaveRcDataResource(copy.Module(), copy.Folder() / L"missing\\tmp.zip"));
}

}  // namespace
