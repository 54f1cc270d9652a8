// The breakpoint cache text: its exact form, damaged inputs, and renames.
#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

#include "editor/BreakPointCacheFile.h"
#include "editor/StyledJson.h"

namespace {

using editor::CachedBreakPoint;
using editor::CachedScript;

// Two scripts: one with breakpoints (one with a detail holding quotes, a line end and a
// slash), one whose last breakpoint was removed.
const std::vector<CachedScript> kScripts = {
    {u8"C:/脚本/a.js", {{3, ""}, {7, "{\n   \"script\" : \"C:/x\"\n}\n"}}},
    {"D:/s/b.js", {}},
};

// Keys come out in alphabetical order ("BreakPoints" before "ScriptName", "detail" before "line")
// with three-space indents. The detail is one string whose quotes and line ends are escaped. A
// script with no breakpoints is written with "BreakPoints" : null rather than an empty array.
constexpr char kGoldenText[] =
    "[\n"
    "   {\n"
    "      \"BreakPoints\" : [\n"
    "         {\n"
    "            \"detail\" : \"\",\n"
    "            \"line\" : 3\n"
    "         },\n"
    "         {\n"
    "            \"detail\" : \"{\\n   \\\"script\\\" : \\\"C:/x\\\"\\n}\\n\",\n"
    "            \"line\" : 7\n"
    "         }\n"
    "      ],\n"
    u8"      \"ScriptName\" : \"C:/脚本/a.js\"\n"
    "   },\n"
    "   {\n"
    "      \"BreakPoints\" : null,\n"
    "      \"ScriptName\" : \"D:/s/b.js\"\n"
    "   }\n"
    "]\n";

TEST(BreakPointCacheFile, WritesTheStyledFormAndReadsItBack) {
    // The writer must give this text byte for byte, so any change to spacing, key order or
    // escaping fails here.
    EXPECT_EQ(editor::WriteBreakPointCache(kScripts), kGoldenText);
    // An empty list is written as the bare JSON null, not "[]". Reading "null\n" back must give
    // the empty list again.
    EXPECT_EQ(editor::WriteBreakPointCache({}), "null\n");
    // Reading the golden text restores both scripts exactly: the UTF-8 name, each line number, the
    // multi-line detail, and the empty breakpoint list behind null.
    EXPECT_EQ(editor::ReadBreakPointCache(kGoldenText), kScripts);
    EXPECT_EQ(editor::ReadBreakPointCache("null\n"), std::vector<CachedScript>());
}

// Keys are inserted as b, a, n, u, r, o, s but expected in sorted order. Empty containers print as
// [] and {}, and the largest unsigned 64-bit value prints in full rather than as a negative or a
// double.
TEST(BreakPointCacheFile, StyledJsonWritesEveryKindOfValue) {
    Json::Value value(Json::objectValue);
    value["b"] = true;
    value["a"] = Json::Value(Json::arrayValue);
    value["n"] = -5;
    value["u"] = Json::UInt64(18446744073709551615ull);
    value["r"] = 1.5;
    value["o"] = Json::Value(Json::objectValue);
    value["s"] = "\x01\t/";
    EXPECT_EQ(editor::StyledJsonText(value),
              "{\n"
              "   \"a\" : [],\n"
              "   \"b\" : true,\n"
              "   \"n\" : -5,\n"
              "   \"o\" : {},\n"
              "   \"r\" : 1.5,\n"
              "   \"s\" : \"\\u0001\\t/\",\n"
              "   \"u\" : 18446744073709551615\n"
              "}\n");
}

TEST(BreakPointCacheFile, DamagedInputsGiveWhatIsUsableAndNeverThrow) {
    // Ten thousand nested arrays: the reader must turn this down as unreadable (nullopt) rather
    // than crash or throw.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    struct Row {
        std::string text;
        // nullopt means the text could not be parsed at all. An empty vector means it parsed but
        // nothing in it had a usable shape.
        std::optional<std::vector<CachedScript>> scripts;
        const char* note;
    } rows[] = {
        {"", std::nullopt, "empty text"},
        {"[{\"ScriptName\":", std::nullopt, "cut short"},
        {"garbage", std::nullopt, "not JSON"},
        {deep, std::nullopt, "nested too deep"},
        {"\xEF\xBB\xBF[{\"ScriptName\":\"a\",\"BreakPoints\":null}]", std::vector<CachedScript>{{"a", {}}},
         "a byte-order mark is skipped"},
        {"// saved by hand\n[{\"ScriptName\":\"a\"}]", std::vector<CachedScript>{{"a", {}}}, "comments allowed"},
        {"{\"ScriptName\":\"a\"}", std::vector<CachedScript>{}, "root is an object"},
        {"42", std::vector<CachedScript>{}, "root is a number"},
        {"[1, \"x\", null, {\"ScriptName\":5}, {\"BreakPoints\":[]}]", std::vector<CachedScript>{},
         "elements of the wrong shape"},
        {"[{\"ScriptName\":\"a\",\"BreakPoints\":{\"line\":1}}]", std::vector<CachedScript>{{"a", {}}},
         "breakpoints not an array"},
        {"[{\"ScriptName\":\"a\",\"BreakPoints\":[{\"line\":\"1\"},{\"line\":1e20},{\"line\":-1.5},3,"
         "{\"line\":2,\"detail\":7},{\"line\":4}]}]",
         std::vector<CachedScript>{{"a", {{2, ""}, {4, ""}}}}, "bad lines skipped, bad detail empty"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // The reader skips a leading byte-order mark and accepts // comments. It drops elements
        // that are not objects with a string ScriptName, treats non-array BreakPoints as none, and
        // keeps only lines given as whole numbers in range. In the last row "1", 1e20, -1.5 and
        // the bare 3 are dropped, and the numeric detail becomes "".
        EXPECT_EQ(editor::ReadBreakPointCache(row.text), row.scripts);
    }
}

// Only entries whose ScriptName equals the old name exactly are renamed. "old.js.bak" starts with
// it and must not change.
TEST(BreakPointCacheFile, RenameChangesOnlyTheScriptNamesEqualToTheOldOne) {
    // A detail that holds the old path, before the entry itself (the order the writer
    // uses), must stay as it is.
    const std::vector<CachedScript> before = {
        {"C:/s/old.js", {{1, "\"C:/s/old.js\""}}},
        {"C:/s/old.js.bak", {}},
    };
    const std::vector<CachedScript> after = {
        {u8"C:/s/新.js", {{1, "\"C:/s/old.js\""}}},
        {"C:/s/old.js.bak", {}},
    };
    // The input is the writer's own text for `before`. The result must equal the writer's text for
    // `after`, so a rename keeps the styled form.
    const auto renamed = editor::RenameScriptInCache(editor::WriteBreakPointCache(before), "C:/s/old.js", u8"C:/s/新.js");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(*renamed, editor::WriteBreakPointCache(after));

    // A cache holding only null has nothing to rename and comes back unchanged.
    EXPECT_EQ(editor::RenameScriptInCache("null\n", "a", "b"), "null\n");
    // Even with no match, the input is parsed and written again, so compact input comes back in
    // the three-space styled form.
    EXPECT_EQ(editor::RenameScriptInCache("[{\"ScriptName\":\"x\"}]", "a", "b"), "[\n   {\n      \"ScriptName\" : \"x\"\n   }\n]\n")
        << "nothing to rename: the same content in the writer's form";
    // Text that cannot be parsed gives nullopt instead of a guessed rewrite.
    EXPECT_EQ(editor::RenameScriptInCache("{bad", "a", "b"), std::nullopt);
}

}  // namespace
