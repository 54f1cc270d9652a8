// Folder copy and delete, with links that must not be followed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "base/ScopedHandle_win.h"

#include "tests/support/Junction.h"
#include "tests/support/TempFolder.h"
#include "base/DirTree.h"

namespace {

using tests::IsFile;
using tests::IsFolder;
using tests::MakeJunction;
using tests::MakeFolder;
using tests::ReadBytes;
using tests::TempFolder;
using tests::WriteBytes;

// src\a.txt, src\sub\b.txt, src\sub\deeper\c.txt
void MakeSourceTree(const TempFolder& folder) {
    // The deepest file has a non-ASCII name, so every copy and delete also passes through a path
    // the ANSI code page cannot take for granted.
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
    // Here the target ends in a separator and the source does not; the next test swaps the two, so
    // both spellings are covered.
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
    // A missing source still creates the target folder.
    base::CopyDir(folder / L"missing", folder / L"dst");
    EXPECT_TRUE(IsFolder(folder / L"dst")) << "a missing source leaves an empty target";

    MakeSourceTree(folder);
    // The target's parent does not exist, so neither level may be created.
    base::CopyDir(folder / L"src", folder / L"no\\parent");
    EXPECT_FALSE(IsFolder(folder / L"no")) << "only the last level of the target is created";
}

// A file held open without sharing, as another program may hold it.
base::ScopedFileHandle HoldOpen(const std::wstring& path) {
    // A share mode of 0 refuses every other open for as long as the handle lives.
    base::ScopedFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(file.IsValid());
    return file;
}

// Every failed entry makes the copy fail; the other entries are copied all the same.
TEST(DirTree, CopyDirSaysWhetherEverythingWasCopied) {
    const struct {
        const char* note;
        const wchar_t* source;
        const wchar_t* target;
        const wchar_t* held;  // a file held open while copying, or null
        bool copied;
    } rows[] = {
        {"the whole tree", L"src", L"dst", nullptr, true},
        {"a missing source: nothing to copy", L"missing", L"dst", nullptr, true},
        {"a file held open", L"src", L"dst", L"src\\a.txt", false},
        {"a file held open in a sub-folder", L"src", L"dst", L"src\\sub\\deeper\\中文.txt", false},
        {"a target whose parent is missing", L"src", L"no\\parent", nullptr, false},
        {"a source that is a file", L"src\\a.txt", L"dst", nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        TempFolder folder;
        MakeSourceTree(folder);
        // The optional keeps the file held across the CopyDir call, and the handle closes at the
        // end of each row.
        std::optional<base::ScopedFileHandle> held;
        if (row.held != nullptr) held.emplace(HoldOpen(folder / row.held));
        EXPECT_EQ(base::CopyDir(folder / row.source, folder / row.target), row.copied);
        // Only the held-file rows copy a full source into dst, so only they can show that the rest
        // is copied despite the failure.
        if (row.held != nullptr) {
            EXPECT_EQ(ReadBytes(folder / L"dst\\sub\\b.txt"), "b") << "the rest is copied";
        }
    }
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
    // The read-only file must survive DeleteDir, and so must the folders on its path, while
    // everything else goes.
    folder.MakeReadOnly(folder / L"src\\sub\\b.txt");
    base::DeleteDir(folder / L"src");
    EXPECT_TRUE(IsFile(folder / L"src\\sub\\b.txt"));
    EXPECT_FALSE(IsFile(folder / L"src\\a.txt"));
    EXPECT_FALSE(IsFolder(folder / L"src\\sub\\deeper"));
}

// For trees the product made: a read-only copy goes too; a file held open stays.
TEST(DirTree, DeletingWhileClearingReadOnly) {
    TempFolder folder;
    MakeSourceTree(folder);
    folder.MakeReadOnly(folder / L"src\\sub\\b.txt");
    {
        const base::ScopedFileHandle held = HoldOpen(folder / L"src\\a.txt");
        // The held file cannot be deleted even with read-only cleared. Passing this function to
        // DeleteDir removes the read-only b.txt and its folders, but a.txt stays.
        EXPECT_FALSE(base::DeleteFileClearingReadOnly(folder / L"src\\a.txt"));
        base::DeleteDir(folder / L"src", base::DeleteFileClearingReadOnly);
        EXPECT_TRUE(IsFile(folder / L"src\\a.txt"));
        EXPECT_FALSE(IsFolder(folder / L"src\\sub"));
    }
    // Once the handle has closed at the end of the block, the same delete succeeds.
    EXPECT_TRUE(base::DeleteFileClearingReadOnly(folder / L"src\\a.txt"));
}

// An empty name would otherwise mean the current folder.
TEST(DirTree, EmptyNamesDoNothing) {
    TempFolder folder;
    WriteBytes(folder / L"keep.txt", "keep");
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    // The current folder is the temp folder, so if an empty name were taken to mean the current
    // folder, keep.txt would be hit. The previous folder is restored before the checks.
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));
    base::DeleteDir(L"");
    EXPECT_FALSE(base::CopyDir(L"", folder / L"copy"));
    EXPECT_FALSE(base::CopyDir(folder / L"missing", L""));
    SetCurrentDirectoryW(previous);
    EXPECT_TRUE(IsFile(folder / L"keep.txt"));
    EXPECT_FALSE(IsFolder(folder / L"copy"));
}

TEST(DirTree, LinksAreNeverFollowed) {
    TempFolder folder;
    MakeFolder(folder / L"outside");
    WriteBytes(folder / L"outside\\precious.txt", "keep");
    MakeSourceTree(folder);
    if (!MakeJunction(folder / L"src\\link", folder / L"outside")) {
        // A failed junction may leave an empty folder behind, and it is removed before skipping.
        RemoveDirectoryW((folder / L"src\\link").c_str());
        GTEST_SKIP() << "this file system cannot make junctions";
    }
    base::CopyDir(folder / L"src", folder / L"dst");
    EXPECT_TRUE(IsFile(folder / L"dst\\a.txt"));
    EXPECT_FALSE(IsFile(folder / L"dst\\link\\precious.txt")) << "copy went through the link";

    base::DeleteDir(folder / L"src");
    EXPECT_FALSE(IsFolder(folder / L"src"));
    EXPECT_EQ(ReadBytes(folder / L"outside\\precious.txt"), "keep") << "delete went through the link";

    // The link itself is now the top folder passed to DeleteDir.
    ASSERT_TRUE(MakeJunction(folder / L"top", folder / L"outside"));
    base::DeleteDir(folder / L"top");
    EXPECT_FALSE(IsFolder(folder / L"top"));
    EXPECT_EQ(ReadBytes(folder / L"outside\\precious.txt"), "keep") << "a linked top folder loses only the link";
}

}  // namespace
