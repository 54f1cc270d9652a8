// Folder copy and delete, with links that must not be followed.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "base/DirTree.h"

namespace {

using tests::IsFile;
using tests::IsFolder;
using tests::MakeFolder;
using tests::ReadBytes;
using tests::TempFolder;
using tests::WriteBytes;

// src\a.txt, src\sub\b.txt, src\sub\deeper\c.txt
void MakeSourceTree(const TempFolder& folder) {
    MakeFolder(folder / L"src");
    MakeFolder(folder / L"src\\sub");
    MakeFolder(folder / L"src\\sub\\deeper");
    WriteBytes(folder / L"src\\a.txt", "a");
    WriteBytes(folder / L"src\\sub\\b.txt", "b");
    WriteBytes(folder / L"src\\sub\\deeper\\中文.txt", "c");
}

TEST(DirTree, CopyDirCopiesTheWholeTree) {
    TempFolder folder;
    MakeSourceTree(folder);
    base::CopyDir(folder / L"src", folder / L"dst\\");
    EXPECT_EQ(ReadBytes(folder / L"dst\\a.txt"), "a");
    EXPECT_EQ(ReadBytes(folder / L"dst\\sub\\b.txt"), "b");
    EXPECT_EQ(ReadBytes(folder / L"dst\\sub\\deeper\\中文.txt"), "c");
}

TEST(DirTree, CopyDirOverwritesAndKeepsOtherTargetFiles) {
    TempFolder folder;
    MakeSourceTree(folder);
    MakeFolder(folder / L"dst");
    MakeFolder(folder / L"dst\\sub");
    WriteBytes(folder / L"dst\\a.txt", "old a");
    WriteBytes(folder / L"dst\\sub\\own.txt", "own");
    base::CopyDir(folder / L"src\\", folder / L"dst");
    EXPECT_EQ(ReadBytes(folder / L"dst\\a.txt"), "a");
    EXPECT_EQ(ReadBytes(folder / L"dst\\sub\\own.txt"), "own");
    EXPECT_EQ(ReadBytes(folder / L"dst\\sub\\b.txt"), "b");
}

TEST(DirTree, CopyDirEdgeCases) {
    TempFolder folder;
    base::CopyDir(folder / L"missing", folder / L"dst");
    EXPECT_TRUE(IsFolder(folder / L"dst")) << "a missing source leaves an empty target";

    MakeSourceTree(folder);
    base::CopyDir(folder / L"src", folder / L"no\\parent");
    EXPECT_FALSE(IsFolder(folder / L"no")) << "only the last level of the target is created";
}

TEST(DirTree, DeleteDirRemovesTheWholeTree) {
    TempFolder folder;
    MakeSourceTree(folder);
    base::DeleteDir(folder / L"src");
    EXPECT_FALSE(IsFolder(folder / L"src"));

    MakeSourceTree(folder);
    base::DeleteDir(folder / L"src\\");
    EXPECT_FALSE(IsFolder(folder / L"src")) << "trailing separator";

    base::DeleteDir(folder / L"missing");  // nothing to do, nothing to fail
}

TEST(DirTree, DeleteDirLeavesAReadOnlyFileAndItsFolders) {
    TempFolder folder;
    MakeSourceTree(folder);
    folder.MakeReadOnly(folder / L"src\\sub\\b.txt");
    base::DeleteDir(folder / L"src");
    EXPECT_TRUE(IsFile(folder / L"src\\sub\\b.txt"));
    EXPECT_FALSE(IsFile(folder / L"src\\a.txt"));
    EXPECT_FALSE(IsFolder(folder / L"src\\sub\\deeper"));
}

// An empty name would otherwise mean the current folder.
TEST(DirTree, EmptyNamesDoNothing) {
    TempFolder folder;
    WriteBytes(folder / L"keep.txt", "keep");
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));
    base::DeleteDir(L"");
    base::CopyDir(L"", folder / L"copy");
    base::CopyDir(folder / L"missing", L"");
    SetCurrentDirectoryW(previous);
    EXPECT_TRUE(IsFile(folder / L"keep.txt"));
    EXPECT_FALSE(IsFolder(folder / L"copy"));
}

// Makes `link` a junction to `target`; false when the file system cannot.
bool MakeJunction(const std::wstring& link, const std::wstring& target) {
    if (!CreateDirectoryW(link.c_str(), nullptr)) return false;
    const std::wstring substitute = L"\\??\\" + target;
    const size_t pathBytes = (substitute.size() + 1 + target.size() + 1) * sizeof(wchar_t);
    // Mount-point reparse data: tag, data length, reserved, then four USHORT offsets and
    // lengths followed by the substitute and print names, each zero-terminated.
    std::vector<BYTE> data(8 + 8 + pathBytes);
    auto put16 = [&](size_t at, size_t value) {
        const auto v = static_cast<USHORT>(value);
        std::memcpy(data.data() + at, &v, 2);
    };
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    std::memcpy(data.data(), &tag, 4);
    put16(4, 8 + pathBytes);
    put16(8, 0);
    put16(10, substitute.size() * sizeof(wchar_t));
    put16(12, (substitute.size() + 1) * sizeof(wchar_t));
    put16(14, target.size() * sizeof(wchar_t));
    std::memcpy(data.data() + 16, substitute.c_str(), (substitute.size() + 1) * sizeof(wchar_t));
    std::memcpy(data.data() + 16 + (substitute.size() + 1) * sizeof(wchar_t), target.c_str(),
                (target.size() + 1) * sizeof(wchar_t));
    const HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, data.data(), static_cast<DWORD>(data.size()),
                                    nullptr, 0, &returned, nullptr);
    CloseHandle(handle);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    return ok && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(DirTree, LinksAreNeverFollowed) {
    TempFolder folder;
    MakeFolder(folder / L"outside");
    WriteBytes(folder / L"outside\\precious.txt", "keep");
    MakeSourceTree(folder);
    if (!MakeJunction(folder / L"src\\link", folder / L"outside")) {
        RemoveDirectoryW((folder / L"src\\link").c_str());
        GTEST_SKIP() << "this file system cannot make junctions";
    }
    base::CopyDir(folder / L"src", folder / L"dst");
    EXPECT_TRUE(IsFile(folder / L"dst\\a.txt"));
    EXPECT_FALSE(IsFile(folder / L"dst\\link\\precious.txt")) << "copy went through the link";

    base::DeleteDir(folder / L"src");
    EXPECT_FALSE(IsFolder(folder / L"src"));
    EXPECT_EQ(ReadBytes(folder / L"outside\\precious.txt"), "keep") << "delete went through the link";

    ASSERT_TRUE(MakeJunction(folder / L"top", folder / L"outside"));
    base::DeleteDir(folder / L"top");
    EXPECT_FALSE(IsFolder(folder / L"top"));
    EXPECT_EQ(ReadBytes(folder / L"outside\\precious.txt"), "keep") << "a linked top folder loses only the link";
}

}  // namespace
