// The executable's folder, FileExists and breakpoint cache names.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TempFolder.h"
#include "base/Paths.h"

namespace {

using tests::TempFolder;

// The folder must end in a backslash, be a prefix of the executable path and contain no further
// backslash after it, so the executable lies directly inside it.
TEST(Paths, ModuleDirIsTheFolderOfTheExecutable) {
    const std::wstring exe = base::GetModuleFileString();
    const std::wstring dir = base::GetModuleDirString();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), L'\\');
    EXPECT_EQ(exe.compare(0, dir.size(), dir), 0);
    EXPECT_EQ(exe.find(L'\\', dir.size()), std::wstring::npos);
    EXPECT_TRUE(tests::IsFile(exe));
}

struct ExistsCase {
    const wchar_t* name;  // relative to the test folder
    bool expected;
    const char* note;
};

const ExistsCase kExistsCases[] = {
    {L"a.txt", true, "file"},
    {L"sub", true, "folder"},
    {L"missing.txt", false, "missing file"},
    {L"*.txt", true, "'*' matches"},
    {L"?.txt", true, "'?' matches"},
    {L"??.txt", false, "'?' stands for exactly one character"},
    {L"*.js", false, "pattern without match"},
    {L"sub\\脚本.js", true, "Chinese name"},
    {L"missing\\a.txt", false, "missing folder"},
};

TEST(Paths, FileExists) {
    TempFolder folder;
    tests::WriteBytes(folder / L"a.txt", "x");
    tests::MakeFolder(folder / L"sub");
    tests::WriteBytes(folder / L"sub\\脚本.js", "");
    for (const ExistsCase& row : kExistsCases) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::FileExists(folder / row.name), row.expected);
    }
    // An empty path reports that nothing exists.
    EXPECT_FALSE(base::FileExists(L""));
}

// Accepts only the digits and lowercase a to f; empty text also passes.
bool IsLowerHex(const std::wstring& text) {
    return text.find_first_not_of(L"0123456789abcdef") == std::wstring::npos;
}

// A cache name is prefix, 32 lowercase hex digits of the digest, then ".bpc".
TEST(Paths, BreakPointCachePathIsTheDigestOfTheAnsiPath) {
    const std::wstring prefix = base::GetModuleDirString() + L"Caches\\BreakPoints\\";
    // MD5 of the path's code page 936 bytes, computed independently.
    const std::wstring path = base::GetBreakPointCachePath(L"C:/脚本/测试.js");
    EXPECT_EQ(path, prefix + L"34141c92bb5530c5e4781f4debc01880.bpc");
    // Hangul is not in code page 936: '?' in its place would give every such path of the
    // same length one name. MD5 of the UTF-8 bytes, computed independently.
    EXPECT_EQ(base::GetBreakPointCachePath(L"C:/스크립트/a.js"), prefix + L"502ef92dcbb36ddbc964a6e0e0885c44.bpc");

    // The path is not normalized before it is hashed, so forward and backward slashes give
    // different names.
    const std::wstring forward = base::GetBreakPointCachePath(L"C:/x/a.js");
    const std::wstring backward = base::GetBreakPointCachePath(L"C:\\x\\a.js");
    EXPECT_NE(forward, backward);
    for (const std::wstring& name : {forward, backward}) {
        // 32 hex digits plus the four characters of ".bpc".
        ASSERT_EQ(name.size(), prefix.size() + 32 + 4);
        EXPECT_EQ(name.compare(0, prefix.size(), prefix), 0);
        EXPECT_TRUE(IsLowerHex(name.substr(prefix.size(), 32))) << testing::PrintToString(name);
        EXPECT_EQ(name.substr(name.size() - 4), L".bpc");
    }
}

}  // namespace
