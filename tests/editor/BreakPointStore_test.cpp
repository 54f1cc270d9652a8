// The editor's breakpoints in their cache file: what a map writes, what a cache gives
// back, and the file itself.
#include <gtest/gtest.h>

#include <string>

#include "editor/BreakPointCacheFile.h"
#include "editor/BreakPointStore.h"
#include "tests/support/TempFolder.h"

namespace {

using editor::BreakPointLines;
using editor::BreakPointMap;

// Builds the map by calling SetBreakPoints once for each entry, in order.
BreakPointMap MapOf(const BreakPointMap::Entries& entries) {
    BreakPointMap map;
    for (const auto& [path, lines] : entries) map.SetBreakPoints(path, lines);
    return map;
}

// A styled detail with breakpoint number 1. The rows check that it is written but not read back.
const std::string kDetail = "{\n   \"breakpoint\" : 1\n}\n";

// Each map's text must equal WriteBreakPointCache of the expected scripts byte for byte. Lines
// come out ascending and paths in UTF-8. A NewEmptyScript.js path is left out whatever its case,
// and when nothing is left the text equals what an empty list writes.
TEST(BreakPointStore, TheMapWritesItsNamedScripts) {
    const struct {
        const char* note;
        BreakPointMap::Entries entries;
        std::vector<editor::CachedScript> written;
    } rows[] = {
        {"lines ascending, details kept",
         {{L"C:/s/a.js", {{7, kDetail}, {3, ""}}}},
         {{"C:/s/a.js", {{3, ""}, {7, kDetail}}}}},
        {"a script still to be named is left out",
         {{L"C:/s/a.js", {{1, ""}}}, {L"C:/s/NewEmptyScript.js", {{2, ""}}}},
         {{"C:/s/a.js", {{1, ""}}}}},
        {"only new scripts: null", {{L"C:/s/newemptyscript.js", {{2, ""}}}}, {}},
        {"a script whose last breakpoint went", {{L"C:/s/a.js", {}}}, {{"C:/s/a.js", {}}}},
        {"a Chinese path in UTF-8", {{L"C:/脚本/测试.js", {{0, ""}}}}, {{u8"C:/脚本/测试.js", {{0, ""}}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::CacheTextOfBreakPointMap(MapOf(row.entries)), editor::WriteBreakPointCache(row.written));
    }
}

// Reading keeps the lines but empties every detail, and a leading byte-order mark is skipped. Two
// entries for one script merge their lines. Text that is null, cut short or not a list reads as no
// scripts.
TEST(BreakPointStore, ACacheGivesItsLinesWithoutDetails) {
    const struct {
        const char* note;
        std::string text;
        BreakPointMap::Entries read;
    } rows[] = {
        {"details dropped", editor::WriteBreakPointCache({{"C:/s/a.js", {{3, kDetail}, {7, ""}}}}),
         {{L"C:/s/a.js", {{3, ""}, {7, ""}}}}},
        {"a UTF-8 name", editor::WriteBreakPointCache({{u8"C:/脚本/a.js", {{1, ""}}}}), {{L"C:/脚本/a.js", {{1, ""}}}}},
        {"a byte-order mark first", "\xEF\xBB\xBF" + editor::WriteBreakPointCache({{"a", {{1, ""}}}}),
         {{L"a", {{1, ""}}}}},
        {"one script twice", editor::WriteBreakPointCache({{"a", {{1, ""}}}, {"a", {{2, ""}}}}),
         {{L"a", {{1, ""}, {2, ""}}}}},
        {"null", "null\n", {}},
        {"damaged", "[{\"ScriptName\":\"a\",\"BreakPoints\":[{\"line\":1}", {}},
        {"not a cache", "{\"ScriptName\":\"a\"}", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(editor::BreakPointMapFromCacheText(row.text).GetEntries(), row.read);
    }
}

// Written in the ANSI code page when it holds the text, in UTF-8 otherwise, and read
// back either way; a folder that is missing is made first, and where no folder can be
// made nothing is written.
TEST(BreakPointStore, TheFileRoundTrips) {
    tests::TempFolder folder;
    const std::wstring cache = folder / L"cache.bpc";
    const BreakPointMap::Entries entries = {{L"C:/脚本/a.js", {{2, kDetail}}}, {L"C:/스크립트/b.js", {{5, ""}}}};
    // Saving both paths gives a file that reads back with its lines but without its details.
    ASSERT_TRUE(editor::SaveBreakPointCache(MapOf(entries), cache));
    EXPECT_EQ(tests::ReadBytes(cache).substr(0, 3), "\xEF\xBB\xBF") << "Hangul is not in code page 936";
    EXPECT_EQ(editor::LoadBreakPointCache(cache).GetEntries(),
              (BreakPointMap::Entries{{L"C:/脚本/a.js", {{2, ""}}}, {L"C:/스크립트/b.js", {{5, ""}}}}));

    // This path fits the ANSI code page, so there is no mark and the path is written in ANSI
    // bytes. The expected text also fixes the alphabetical key order and the three-space indent.
    ASSERT_TRUE(editor::SaveBreakPointCache(MapOf({{L"C:/脚本/a.js", {{2, ""}}}}), folder / L"ansi.bpc"));
    EXPECT_EQ(tests::ReadBytes(folder / L"ansi.bpc"),
              "[\n   {\n      \"BreakPoints\" : [\n         {\n            \"detail\" : \"\",\n"
              "            \"line\" : 2\n         }\n      ],\n      \"ScriptName\" : \"C:/\xBD\xC5\xB1\xBE/a.js\"\n"
              "   }\n]\n");

    // Loading from folders that do not exist yet gives an empty map. Saving there first makes
    // Caches\BreakPoints.
    EXPECT_TRUE(editor::LoadBreakPointCache(folder / L"Caches\\BreakPoints\\cache.bpc").GetEntries().empty());
    ASSERT_TRUE(editor::SaveBreakPointCache(MapOf(entries), folder / L"Caches\\BreakPoints\\cache.bpc"));
    EXPECT_EQ(editor::LoadBreakPointCache(folder / L"Caches\\BreakPoints\\cache.bpc").GetEntries(),
              editor::LoadBreakPointCache(cache).GetEntries());
    // The folder would have to sit under the cache file itself, so it cannot be made and the save
    // fails.
    EXPECT_FALSE(editor::SaveBreakPointCache(MapOf(entries), cache + L"\\under a file\\cache.bpc"));
    // Four bytes, starting with a zero and 0xFF, are not a cache and read as empty.
    tests::WriteBytes(folder / L"damaged.bpc", std::string("\x00\xFF[{", 4));
    EXPECT_TRUE(editor::LoadBreakPointCache(folder / L"damaged.bpc").GetEntries().empty());
}

// A cache file larger than any real one is taken for damaged: it is not read, so that
// its size cannot hold up the editor or exhaust its memory.
TEST(BreakPointStore, AnOversizedCacheIsDamaged) {
    tests::TempFolder folder;
    const std::string text = editor::WriteBreakPointCache({{"C:/s/a.js", {{1, ""}}}});
    // The rows sit on either side of the limit: exactly kLargestBreakPointCacheBytes still loads,
    // while one byte more reads as empty.
    const auto size = static_cast<size_t>(editor::kLargestBreakPointCacheBytes);
    const struct {
        const char* note;
        size_t bytes;
        BreakPointMap::Entries read;
    } rows[] = {
        {"at the limit", size, {{L"C:/s/a.js", {{1, ""}}}}},
        {"one byte beyond", size + 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring cache = folder / L"large.bpc";
        tests::WriteBytes(cache, text + std::string(row.bytes - text.size(), ' '));  // blanks: still valid JSON
        EXPECT_EQ(editor::LoadBreakPointCache(cache).GetEntries(), row.read);
    }
}

}  // namespace
