// Path splitting and the names derived from it.
#include <gtest/gtest.h>

#include <string>

#include "base/PathParts.h"

namespace {

// Expected parts of one path: dir keeps its leading and trailing separators, and ext includes its
// dot.
struct SplitCase {
    const wchar_t* path;
    const wchar_t* drive;
    const wchar_t* dir;
    const wchar_t* name;
    const wchar_t* ext;
    const char* note;
};

// The name ends at the last dot of the final component only, so dots in folder names are ignored;
// a component that starts with a dot has an empty name and the whole component as its extension.
const SplitCase kSplits[] = {
    {L"D:\\s\\a.b.js", L"D:", L"\\s\\", L"a.b", L".js", "extension from the last dot"},
    {L"D:\\s\\run", L"D:", L"\\s\\", L"run", L"", "no extension"},
    {L"D:\\s.d\\run", L"D:", L"\\s.d\\", L"run", L"", "a dot in a folder is no extension"},
    {L"C:/x/y/a.js", L"C:", L"/x/y/", L"a", L".js", "forward slashes"},
    {L"C:\\x/a.js", L"C:", L"\\x/", L"a", L".js", "mixed separators"},
    {L"a.js", L"", L"", L"a", L".js", "bare file name"},
    {L"C:a.js", L"C:", L"", L"a", L".js", "drive-relative"},
    {L"\\\\server\\share\\脚本.js", L"", L"\\\\server\\share\\", L"脚本", L".js", "network path"},
    {L"C:\\dir\\", L"C:", L"\\dir\\", L"", L"", "folder only"},
    {L"C:\\x\\.hidden", L"C:", L"\\x\\", L"", L".hidden", "name starting with a dot"},
    {L"", L"", L"", L"", L"", "empty"},
};

TEST(PathParts, SplitPath) {
    for (const SplitCase& row : kSplits) {
        // The path is wide text, so it is printed through PrintToString to reach the trace.
        SCOPED_TRACE(testing::Message() << "path " << testing::PrintToString(std::wstring(row.path)));
        const base::PathParts parts = base::SplitPath(row.path);
        EXPECT_EQ(parts.drive, row.drive);
        EXPECT_EQ(parts.dir, row.dir);
        EXPECT_EQ(parts.name, row.name);
        EXPECT_EQ(parts.ext, row.ext);
    }
}

struct DerivedCase {
    const wchar_t* path;
    const wchar_t* fileDir;
    const wchar_t* baseName;
    const wchar_t* iniPath;
    const char* note;
};

// The ini path is fileDir + baseName + ".ini", so "D:\s\a.b.js" gives "D:\s\" + "a.b" + ".ini";
// the slash style of the input is kept.
const DerivedCase kDerived[] = {
    {L"D:\\s\\a.b.js", L"D:\\s\\", L"a.b", L"D:\\s\\a.b.ini", "dotted name"},
    {L"D:\\s\\run", L"D:\\s\\", L"run", L"D:\\s\\run.ini", "no extension"},
    {L"C:/x/a.js", L"C:/x/", L"a", L"C:/x/a.ini", "forward slashes kept"},
    {L"a.js", L"", L"a", L"a.ini", "bare file name"},
};

TEST(PathParts, NamesBuiltFromTheParts) {
    for (const DerivedCase& row : kDerived) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::GetFileDir(row.path), row.fileDir);
        EXPECT_EQ(base::GetFileBaseName(row.path), row.baseName);
        EXPECT_EQ(base::GetIniPathString(row.path), row.iniPath);
    }
}

struct ExtensionCase {
    const wchar_t* path;
    const wchar_t* list;
    bool expected;
    const char* note;
};

// List entries each end in ';'. The path's extension is matched case-insensitively against whole
// entries, so ".jsx" and ".j" do not match ".js;"; a null path or a null list gives false.
const ExtensionCase kExtensions[] = {
    {L"Test.JS", L".js;", true, "extension lower-cased"},
    {L"C:\\s\\a.coffee", L".js;.coffee;", true, "second entry"},
    {L"a.jsx", L".js;", false, "longer extension"},
    {L"a.j", L".js;", false, "shorter extension"},
    {L"C:\\s.js\\run", L".js;", false, "no extension; dot in folder"},
    {L"run", L".js;", false, "no extension"},
    {nullptr, L".js;", false, "no path"},
    {L"a.js", nullptr, false, "no list"},
};

TEST(PathParts, IsExtensionInList) {
    for (const ExtensionCase& row : kExtensions) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(base::IsExtensionInList(row.path, row.list), row.expected);
    }
}

}  // namespace
