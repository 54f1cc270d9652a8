// Typed names of library files and folders, and paths that must stay in the library.
#include <gtest/gtest.h>

#include <string>

#include "app/FileNameRules.h"

namespace {

// Each row pairs a typed name with whether IsValidFileName must accept it. Device words are
// refused alone, in any letter case, or with one or more extensions ("CON", "con.js",
// "Nul.tar.gz"). A device word that is only a prefix is accepted, as are COM with two digits and
// LPT0: "console.js", "COM10" and "LPT0.js" pass while "com1" and "LPT9.js" do not.
TEST(FileNameRules, AcceptsOnlyOneValidFileName) {
    struct Row {
        const wchar_t* name;
        bool valid;
        const char* note;
    } rows[] = {
        {L"a.js", true, "plain script name"},
        {L"新建文件夹", true, "Chinese folder name"},
        {L"my script (2).coffee", true, "blanks and brackets inside"},
        {L".hidden", true, "a leading dot"},
        {L" lead", true, "a leading blank"},
        {L"a..b", true, "dots inside"},
        {L"console.js", true, "a device name only as a prefix"},
        {L"COM10", true, "COM with two digits is no device"},
        {L"LPT0.js", true, "LPT0 is no device"},
        {L"", false, "empty"},
        {L".", false, "current folder"},
        {L"..", false, "parent folder"},
        {L"a.", false, "trailing dot"},
        {L"a ", false, "trailing blank"},
        {L"a\\b", false, "backslash"},
        {L"a/b", false, "slash"},
        {L"C:a", false, "colon"},
        {L"a*", false, "star"},
        {L"a?", false, "question mark"},
        {L"a\"b", false, "quote"},
        {L"a<b", false, "less than"},
        {L"a>b", false, "greater than"},
        {L"a|b", false, "bar"},
        {L"a\tb", false, "tab"},
        {L"a\x1F", false, "control character"},
        {L"CON", false, "device"},
        {L"con.js", false, "device with extension, lower case"},
        {L"Nul.tar.gz", false, "device with two extensions"},
        {L"aux", false, "AUX"},
        {L"PRN.txt", false, "PRN"},
        {L"com1", false, "COM1"},
        {L"LPT9.js", false, "LPT9"},
    };
    // SCOPED_TRACE attaches the row's note to any failure inside the loop body, so one failing row
    // in this single test can be told from the others.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // The call sees only the name, never the disk, so each row checks the rule on the text
        // alone.
        EXPECT_EQ(app::IsValidFileName(row.name), row.valid);
    }
}

// No file is touched and the root is a fixed string, so the rows exercise only how paths are
// compared: separators, letter case, dot parts, drives and prefixes. The "ScriptsOld" row means
// the check cannot be a plain string prefix test, since that sibling starts with the root's text.
TEST(FileNameRules, PathsStayInsideTheLibrary) {
    const std::wstring root = L"C:\\lib\\Scripts";
    struct Row {
        const wchar_t* path;
        bool inside;
        const char* note;
    } rows[] = {
        {L"C:\\lib\\Scripts", true, "the root itself"},
        {L"C:\\lib\\Scripts\\", true, "the root with a separator"},
        {L"C:\\lib\\Scripts\\a.js", true, "a script"},
        {L"C:/lib/Scripts/sub/a.js", true, "slashes"},
        {L"c:\\LIB\\scripts\\a.js", true, "other letter case"},
        {L"C:\\lib\\Scripts\\.\\sub\\..\\a.js", true, "dot parts resolved"},
        {L"C:\\lib\\Scripts\\..\\a.js", false, "climbs out"},
        {L"C:\\lib\\Scripts\\sub\\..\\..\\x", false, "climbs out through a sub-folder"},
        {L"C:\\lib\\ScriptsOld\\a.js", false, "a sibling with the root's name as prefix"},
        {L"C:\\lib", false, "the parent"},
        {L"D:\\lib\\Scripts\\a.js", false, "another drive"},
        {L"..\\..\\a.js", false, "relative climb"},
        {L"", false, "empty"},
    };
    for (const Row& row : rows) {
        // The note names the row on failure, since every row shares the one root.
        SCOPED_TRACE(row.note);
        EXPECT_EQ(app::IsPathInsideLibrary(root, row.path), row.inside);
    }
    // The empty root is checked apart from the rows, because every row uses the same non-empty
    // root.
    EXPECT_FALSE(app::IsPathInsideLibrary(L"", L"C:\\a")) << "an empty root holds nothing";
}

}  // namespace
