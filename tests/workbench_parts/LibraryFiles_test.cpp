// The script library's file operations on a scratch library, with the breakpoint caches
// kept in the scratch folder too.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "app/LibraryFiles.h"
#include "base/Paths.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "editor/BreakPointCacheFile.h"
#include "tests/support/Junction.h"
#include "tests/support/TempFolder.h"

namespace {

using app::FileOpStatus;
using app::LibraryFiles;
using tests::IsFile;
using tests::IsFolder;
using tests::MakeFolder;
using tests::ReadBytes;
using tests::WriteBytes;

// A library root "lib" and a cache folder "caches" in a scratch folder. Caches are named
// as the product names them, only in another folder.
class ScratchLibrary {
public:
    // files_ gets the library root and a function from a cache key to a cache file. The lambda
    // captures this, so it reads this object's scratch_ whenever LibraryFiles asks. The folders
    // are made only after files_ exists.
    ScratchLibrary() : files_(scratch_ / L"lib", [this](const std::wstring& key) { return CacheFileOf(key); }) {
        MakeFolder(scratch_ / L"lib");
        MakeFolder(scratch_ / L"caches");
    }

    // Tests reach LibraryFiles only through this const reference, so each operation must be
    // callable on a const object.
    const LibraryFiles& Files() const { return files_; }
    // A path in the library: Path(L"sub\\a.js").
    std::wstring Path(const std::wstring& relative) const { return scratch_ / (L"lib\\" + relative); }
    // A path beside "lib" in the scratch folder. Rows use it for paths the library must refuse or
    // leave alone.
    std::wstring Outside(const std::wstring& relative) const { return scratch_ / relative; }

    // The file the product would use for the script's cache, moved into "caches": the script's
    // CacheKey passed through CacheFileOf.
    std::wstring CacheOf(const std::wstring& relative) const {
        return CacheFileOf(LibraryFiles::CacheKey(Path(relative)));
    }
    // A cache of the script at `relative` that names it, with a breakpoint on line 2.
    void WriteCacheFor(const std::wstring& relative) const {
        const std::string key = base::WStringToUtf8(LibraryFiles::CacheKey(Path(relative)));
        // The cache holds one entry named by the script's own key, so CachedNames later shows
        // whether a move rewrote the name inside it.
        WriteBytes(CacheOf(relative), editor::WriteBreakPointCache({{key, {{2, ""}}}}));
    }
    // The script names (UTF-8) the cache of `relative` holds; "<none>" when there is none.
    std::string CachedNames(const std::wstring& relative) const {
        if (!IsFile(CacheOf(relative))) return "<none>";
        // As the product reads it: a text file whose encoding a byte-order mark decides.
        const auto text = base::ReadTextFile(CacheOf(relative)).value_or(L"");
        const auto scripts = editor::ReadBreakPointCache(base::WStringToUtf8(text));
        std::string names;
        // Each name ends with ';', so a cache naming the one script "x" gives "x;", the same form
        // KeyOf builds.
        for (const auto& script : scripts.value_or(std::vector<editor::CachedScript>{})) names += script.scriptName + ";";
        return names;
    }
    // Appends the same ';' as CachedNames, so the two are equal exactly when the cache names only
    // this script's key.
    std::string KeyOf(const std::wstring& relative) const {
        return base::WStringToUtf8(LibraryFiles::CacheKey(Path(relative))) + ";";
    }

private:
    // Keeps only the part of the product's cache path after its last backslash and puts that file
    // under "caches". A product path ending "\\name" becomes scratch\\caches\\name.
    std::wstring CacheFileOf(const std::wstring& key) const {
        const std::wstring productPath = base::GetBreakPointCachePath(key);
        return scratch_ / (L"caches\\" + productPath.substr(productPath.find_last_of(L'\\') + 1));
    }

    // Declared before files_, so it is constructed first and destroyed last. files_ uses its path
    // when constructed.
    tests::TempFolder scratch_;
    LibraryFiles files_;
};

// CreateFolder takes a bare name and creates it under the root. The first call must succeed, so
// that the "exists already" row fails with CreateFailed rather than a name error.
TEST(LibraryFiles, CreateFolderTakesOnlyANewValidName) {
    ScratchLibrary library;
    const auto created = library.Files().CreateFolder(app::kNewFolderName);
    EXPECT_EQ(created.status, FileOpStatus::Done);
    EXPECT_EQ(created.newPath, library.Path(app::kNewFolderName));
    EXPECT_TRUE(IsFolder(library.Path(app::kNewFolderName)));
    // The root row's name has a status of its own. Names that climb out, hold a colon or are a
    // device are InvalidName.
    struct Row {
        const wchar_t* name;
        FileOpStatus status;
        const char* note;
    } rows[] = {
        {app::kNewFolderName, FileOpStatus::CreateFailed, "exists already"},
        {L"未分类", FileOpStatus::UncategorisedName, "the root row's name"},
        {L"", FileOpStatus::InvalidName, "empty"},
        {L"..\\escape", FileOpStatus::InvalidName, "climbs out"},
        {L"a:b", FileOpStatus::InvalidName, "colon"},
        {L"nul", FileOpStatus::InvalidName, "device"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(library.Files().CreateFolder(row.name).status, row.status);
    }
    // The "..\\escape" row must not have made a folder beside the library.
    EXPECT_FALSE(IsFolder(library.Outside(L"escape")));
}

// The script moves with its ini, its "_" resource folder and its breakpoint cache. A stale cache
// already under the new name is replaced by the moved one, whose entry now holds the new key.
TEST(LibraryFiles, RenameScriptCarriesIniResourcesAndCacheAlong) {
    ScratchLibrary library;
    MakeFolder(library.Path(L"sub"));
    WriteBytes(library.Path(L"sub\\a.js"), "script");
    WriteBytes(library.Path(L"sub\\a.ini"), "[HotKey]\r\nStart=F5\r\n");
    MakeFolder(library.Path(L"sub\\_a"));
    WriteBytes(library.Path(L"sub\\_a\\w.xml"), "<Window/>");
    library.WriteCacheFor(L"sub\\a.js");
    WriteBytes(library.CacheOf(L"sub\\脚本.js"), "stale");

    const auto result = library.Files().RenameScript(library.Path(L"sub\\a.js"), L"脚本.js");
    EXPECT_EQ(result.status, FileOpStatus::Done);
    EXPECT_EQ(result.newPath, library.Path(L"sub\\脚本.js"));
    EXPECT_EQ(ReadBytes(library.Path(L"sub\\脚本.js")), "script");
    EXPECT_FALSE(IsFile(library.Path(L"sub\\a.js")));
    EXPECT_TRUE(IsFile(library.Path(L"sub\\脚本.ini")));
    EXPECT_TRUE(IsFile(library.Path(L"sub\\_脚本\\w.xml")));
    EXPECT_EQ(library.CachedNames(L"sub\\脚本.js"), library.KeyOf(L"sub\\脚本.js")) << "stale cache replaced";
    EXPECT_EQ(library.CachedNames(L"sub\\a.js"), "<none>");
}

// b.ini already exists, so the ini cannot follow. The script still moves and the status is
// CompanionsKept rather than a failure. Both inis keep their content, and "_a" moves to "_b"
// because nothing held that name.
TEST(LibraryFiles, RenameScriptKeepsCompanionsWhoseNewNamesAreTaken) {
    ScratchLibrary library;
    WriteBytes(library.Path(L"a.js"), "a");
    WriteBytes(library.Path(L"a.ini"), "old ini");
    WriteBytes(library.Path(L"b.ini"), "other ini");
    MakeFolder(library.Path(L"_a"));

    const auto result = library.Files().RenameScript(library.Path(L"a.js"), L"b.js");
    EXPECT_EQ(result.status, FileOpStatus::CompanionsKept);
    EXPECT_TRUE(IsFile(library.Path(L"b.js")));
    EXPECT_EQ(ReadBytes(library.Path(L"a.ini")), "old ini");
    EXPECT_EQ(ReadBytes(library.Path(L"b.ini")), "other ini");
    EXPECT_TRUE(IsFolder(library.Path(L"_b"))) << "the folder was free to move";
}

// After the loop, the scripts and a.js's cache must be as written, so no refused row changed
// anything. errorNumber stays 0 for refusals made before any move, and carries kErrnoExists or
// kErrnoNotFound when the move itself failed.
TEST(LibraryFiles, RenameScriptRefusals) {
    ScratchLibrary library;
    WriteBytes(library.Path(L"a.js"), "a");
    WriteBytes(library.Path(L"b.js"), "b");
    library.WriteCacheFor(L"a.js");
    struct Row {
        std::wstring path;
        const wchar_t* name;
        FileOpStatus status;
        int errorNumber;
        const char* note;
    } rows[] = {
        {library.Path(L"a.js"), L"newemptyscript.js", FileOpStatus::ReservedName, 0, "reserved name"},
        {library.Path(L"a.js"), L"b.js", FileOpStatus::MoveFailed, app::kErrnoExists, "name taken"},
        {library.Path(L"a.js"), L"x?.js", FileOpStatus::InvalidName, 0, "invalid character"},
        {library.Path(L"a.js"), L"..\\x.js", FileOpStatus::InvalidName, 0, "climbs out"},
        {library.Path(L"a.js"), L"x.js ", FileOpStatus::InvalidName, 0, "trailing blank"},
        {library.Path(L"missing.js"), L"m.js", FileOpStatus::MoveFailed, app::kErrnoNotFound, "no such script"},
        {library.Outside(L"a.js"), L"c.js", FileOpStatus::OutsideLibrary, 0, "script outside the library"},
        {library.Path(L""), L"c.js", FileOpStatus::OutsideLibrary, 0, "the root is no script"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const auto result = library.Files().RenameScript(row.path, row.name);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.errorNumber, row.errorNumber);
    }
    EXPECT_EQ(ReadBytes(library.Path(L"a.js")), "a");
    EXPECT_EQ(ReadBytes(library.Path(L"b.js")), "b");
    EXPECT_EQ(library.CachedNames(L"a.js"), library.KeyOf(L"a.js"));

    // Renaming to the same name counts as Done and must leave the cache entry as it was.
    EXPECT_EQ(library.Files().RenameScript(library.Path(L"a.js"), L"a.js").status, FileOpStatus::Done);
    EXPECT_EQ(library.CachedNames(L"a.js"), library.KeyOf(L"a.js")) << "the same name touches nothing";
    EXPECT_EQ(library.Files().RenameScript(library.Path(L"a.js"), L"NewEmptyScript.js").status, FileOpStatus::Done)
        << "the reserved name only in its exact letter case";
}

// MoveBreakPointCache is called directly with old and new script paths. Content it cannot use
// moves byte for byte, and a missing old cache still removes a cache already at the new name.
TEST(LibraryFiles, MoveBreakPointCacheCases) {
    ScratchLibrary library;
    const LibraryFiles& files = library.Files();

    // The old cache holds no script entries, so there is no name for the move to rewrite.
    WriteBytes(library.CacheOf(L"empty.js"), "null\n");
    files.MoveBreakPointCache(library.Path(L"empty.js"), library.Path(L"empty2.js"));
    EXPECT_EQ(ReadBytes(library.CacheOf(L"empty2.js")), "null\n") << "an empty cache moves unchanged";

    WriteBytes(library.CacheOf(L"bad.js"), "{damaged");
    files.MoveBreakPointCache(library.Path(L"bad.js"), library.Path(L"bad2.js"));
    EXPECT_EQ(ReadBytes(library.CacheOf(L"bad2.js")), "{damaged") << "a damaged cache moves unchanged";
    EXPECT_FALSE(IsFile(library.CacheOf(L"bad.js")));

    WriteBytes(library.CacheOf(L"stale.js"), "stale");
    files.MoveBreakPointCache(library.Path(L"none.js"), library.Path(L"stale.js"));
    EXPECT_FALSE(IsFile(library.CacheOf(L"stale.js"))) << "without an old cache the stale one goes";

    // A cache in UTF-8 with a byte-order mark (written so when the code page lacks a
    // character of the path) is rewritten in the same encoding.
    const std::string key = base::WStringToUtf8(LibraryFiles::CacheKey(library.Path(L"é.js")));
    WriteBytes(library.CacheOf(L"é.js"), "\xEF\xBB\xBF" + editor::WriteBreakPointCache({{key, {{1, ""}}}}));
    files.MoveBreakPointCache(library.Path(L"é.js"), library.Path(L"ü.js"));
    const std::string moved = ReadBytes(library.CacheOf(L"ü.js"));
    // Only the first three bytes are compared with the mark. The names check then reads the rest
    // through ReadTextFile, as the product does.
    EXPECT_EQ(moved.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(library.CachedNames(L"ü.js"), library.KeyOf(L"ü.js"));
}

// The expectations show that only caches of scripts directly in the folder are rewritten to the
// new key. Scripts whose names start with '_', and scripts in sub-folders, keep caches under their
// old keys.
TEST(LibraryFiles, RenameFolderMovesTheCachesOfItsFiles) {
    ScratchLibrary library;
    MakeFolder(library.Path(L"old"));
    MakeFolder(library.Path(L"old\\deeper"));
    WriteBytes(library.Path(L"old\\a.js"), "a");
    WriteBytes(library.Path(L"old\\a.ini"), "ini");
    WriteBytes(library.Path(L"old\\_b.js"), "b");
    WriteBytes(library.Path(L"old\\deeper\\c.js"), "c");
    library.WriteCacheFor(L"old\\a.js");
    library.WriteCacheFor(L"old\\_b.js");
    library.WriteCacheFor(L"old\\deeper\\c.js");

    const auto result = library.Files().RenameFolder(library.Path(L"old"), L"新");
    EXPECT_EQ(result.status, FileOpStatus::Done);
    EXPECT_EQ(result.newPath, library.Path(L"新"));
    EXPECT_TRUE(IsFile(library.Path(L"新\\deeper\\c.js")));
    EXPECT_EQ(library.CachedNames(L"新\\a.js"), library.KeyOf(L"新\\a.js"));
    EXPECT_EQ(library.CachedNames(L"old\\a.js"), "<none>");
    EXPECT_EQ(library.CachedNames(L"old\\_b.js"), library.KeyOf(L"old\\_b.js")) << "'_' names stay";
    EXPECT_EQ(library.CachedNames(L"old\\deeper\\c.js"), library.KeyOf(L"old\\deeper\\c.js")) << "not visited";

    // "other" exists, so renaming "新" to it fails with MoveFailed. After the rows, "新" must still
    // be in place.
    MakeFolder(library.Path(L"other"));
    struct Row {
        std::wstring path;
        const wchar_t* name;
        FileOpStatus status;
        const char* note;
    } rows[] = {
        {library.Path(L"新"), L"other", FileOpStatus::MoveFailed, "name taken"},
        {library.Path(L"新"), L"未分类", FileOpStatus::UncategorisedName, "the root row's name"},
        {library.Path(L"新"), L"a|b", FileOpStatus::InvalidName, "invalid name"},
        {library.Path(L""), L"x", FileOpStatus::OutsideLibrary, "the root"},
        {library.Outside(L"lib2"), L"x", FileOpStatus::OutsideLibrary, "outside"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(library.Files().RenameFolder(row.path, row.name).status, row.status);
    }
    EXPECT_TRUE(IsFolder(library.Path(L"新")));
}

// A name whose full path, or the path of anything that moves with it, would reach 260
// characters is refused before anything moves: Windows' plain calls fail on such paths.
TEST(LibraryFiles, NamesThatMakePathsOf260CharactersAreRefused) {
    ScratchLibrary library;
    const std::wstring root = library.Path(L"");  // ends with '\'
    // A name of `fill` letters that makes root + name (+ `extension`) `length` characters long.
    const auto nameFor = [&root](size_t length, const std::wstring& extension = L"", wchar_t fill = L'n') {
        // The fill count is length minus the root and extension sizes, so nameFor(259) makes root
        // + name 259 characters. With ".js" the extension counts toward that length, so length
        // must be at least the root plus the extension.
        return std::wstring(length - root.size() - extension.size(), fill) + extension;
    };
    MakeFolder(library.Path(L"empty"));
    MakeFolder(library.Path(L"full"));
    WriteBytes(library.Path(L"full\\a.js"), "a");  // 5 characters below the folder
    WriteBytes(library.Path(L"s.js"), "s");
    WriteBytes(library.Path(L"t.js"), "t");
    MakeFolder(library.Path(L"_t"));
    WriteBytes(library.Path(L"_t\\layout.xml"), "<Window/>");  // 11 characters below "_t"
    // A folder of 255 plus "\\a.js" makes 260. A script of 258 has an ini one character longer, so
    // 259. The layout row's stem makes root + stem 252, and "_" plus "\\layout.xml" takes it to
    // 264. The 259 script row renames the file the row before it created, so the row order
    // matters.
    struct Row {
        const char* note;
        std::function<app::FileOpResult()> operation;
        FileOpStatus status;
    } rows[] = {
        {"a new folder of 259", [&] { return library.Files().CreateFolder(nameFor(259)); }, FileOpStatus::Done},
        {"a new folder of 260", [&] { return library.Files().CreateFolder(nameFor(260)); }, FileOpStatus::NameTooLong},
        {"an empty folder renamed to 259",
         [&] { return library.Files().RenameFolder(library.Path(L"empty"), nameFor(259, L"", L'e')); },
         FileOpStatus::Done},
        {"a folder whose script would reach 260",
         [&] { return library.Files().RenameFolder(library.Path(L"full"), nameFor(255)); }, FileOpStatus::NameTooLong},
        {"a script of 258, its ini 259",
         [&] { return library.Files().RenameScript(library.Path(L"s.js"), nameFor(258, L".js")); }, FileOpStatus::Done},
        {"a script of 259, its ini 260",
         [&] { return library.Files().RenameScript(library.Path(nameFor(258, L".js")), nameFor(259, L".js")); },
         FileOpStatus::NameTooLong},
        {"a script whose layout would reach 260",
         [&] { return library.Files().RenameScript(library.Path(L"t.js"), nameFor(255, L".js")); },
         FileOpStatus::NameTooLong},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const app::FileOpResult result = row.operation();
        EXPECT_EQ(result.status, row.status);
        // A refused operation reports no new path.
        if (row.status == FileOpStatus::NameTooLong) {
            EXPECT_EQ(result.newPath, L"");
        }
    }
    // After every row, each file a refused operation would have moved is still where it was.
    EXPECT_TRUE(IsFile(library.Path(L"full\\a.js")));
    EXPECT_TRUE(IsFile(library.Path(nameFor(258, L".js"))));
    EXPECT_TRUE(IsFile(library.Path(L"t.js")));
    EXPECT_TRUE(IsFile(library.Path(L"_t\\layout.xml")));
}

// DeleteScriptFile removes the script and its cache but leaves the ini and the "_" folder.
TEST(LibraryFiles, DeleteScriptFileTakesItsCacheAndLeavesIniAndResources) {
    ScratchLibrary library;
    WriteBytes(library.Path(L"a.js"), "a");
    WriteBytes(library.Path(L"a.ini"), "ini");
    MakeFolder(library.Path(L"_a"));
    library.WriteCacheFor(L"a.js");
    library.Files().DeleteScriptFile(library.Path(L"a.js"));
    EXPECT_FALSE(IsFile(library.Path(L"a.js")));
    EXPECT_FALSE(IsFile(library.CacheOf(L"a.js")));
    EXPECT_TRUE(IsFile(library.Path(L"a.ini")));
    EXPECT_TRUE(IsFolder(library.Path(L"_a")));

    WriteBytes(library.Outside(L"keep.js"), "keep");
    // The file lies outside the library, so it must stay.
    library.Files().DeleteScriptFile(library.Outside(L"keep.js"));
    EXPECT_TRUE(IsFile(library.Outside(L"keep.js")));
}

TEST(LibraryFiles, DeleteScriptDirTakesTheTreeWithItsCachesButNeverTheRoot) {
    ScratchLibrary library;
    MakeFolder(library.Path(L"d"));
    MakeFolder(library.Path(L"d\\_a"));
    MakeFolder(library.Path(L"d\\sub"));
    WriteBytes(library.Path(L"d\\a.js"), "a");
    WriteBytes(library.Path(L"d\\_a\\x.xml"), "x");
    WriteBytes(library.Path(L"d\\sub\\b.js"), "b");
    library.WriteCacheFor(L"d\\a.js");
    library.WriteCacheFor(L"d\\sub\\b.js");
    MakeFolder(library.Outside(L"other"));

    // The root, a path that resolves to the root through "..", and a folder beside the library are
    // all refused. The later checks show that none of these calls deleted anything.
    EXPECT_FALSE(library.Files().DeleteScriptDir(library.Path(L"")));
    EXPECT_FALSE(library.Files().DeleteScriptDir(library.Path(L"d\\..")));
    EXPECT_FALSE(library.Files().DeleteScriptDir(library.Outside(L"other")));
    EXPECT_TRUE(IsFolder(library.Outside(L"other")));
    EXPECT_TRUE(IsFile(library.Path(L"d\\a.js")));

    // Deleting d removes its whole tree and the caches of scripts at any depth in it.
    EXPECT_TRUE(library.Files().DeleteScriptDir(library.Path(L"d")));
    EXPECT_FALSE(IsFolder(library.Path(L"d")));
    EXPECT_FALSE(IsFile(library.CacheOf(L"d\\a.js")));
    EXPECT_FALSE(IsFile(library.CacheOf(L"d\\sub\\b.js")));
    EXPECT_TRUE(IsFolder(library.Path(L""))) << "the root stays";
}

// A junction inside d points to a folder outside the library. Deleting d must remove the link
// without deleting what lies behind it.
TEST(LibraryFiles, DeleteScriptDirNeverFollowsLinks) {
    ScratchLibrary library;
    MakeFolder(library.Path(L"d"));
    MakeFolder(library.Outside(L"precious"));
    WriteBytes(library.Outside(L"precious\\p.js"), "keep");
    // The test is skipped rather than failed when a junction cannot be made here.
    if (!tests::MakeJunction(library.Path(L"d\\link"), library.Outside(L"precious")))
        GTEST_SKIP() << "this file system cannot make junctions";
    EXPECT_TRUE(library.Files().DeleteScriptDir(library.Path(L"d")));
    EXPECT_FALSE(IsFolder(library.Path(L"d")));
    EXPECT_EQ(ReadBytes(library.Outside(L"precious\\p.js")), "keep") << "delete went through the link";
}

}  // namespace
