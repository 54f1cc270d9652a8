// The breakpoints in the editor window: shown from the cache, toggled in margin 0,
// following inserted and deleted lines with the markers always where the breakpoints
// are, and written to the cache of the script, also of a new script once it is named.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "Scintilla.h"
#include "base/Paths.h"
#include "base/Utf.h"
#include "editor/BreakPointCacheFile.h"
#include "editor/ScriptPath.h"
#include "tests/editor/BoxAnswers.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/TempFolder.h"

namespace {

// The script's cache beside it (EditorTestWindow's caches), holding `lines`.
void WriteCache(const std::wstring& script, const std::vector<int>& lines) {
    const std::wstring path = editor::WithForwardSlashes(script);
    editor::CachedScript cached{base::WStringToUtf8(path), {}};
    for (const int line : lines) cached.breakPoints.push_back({line, ""});
    tests::WriteBytes(path + L".bpc", editor::WriteBreakPointCache({cached}));
}

std::vector<int> BreakPointLines(const tests::EditorTestWindow& editor) {
    std::vector<int> lines;
    for (const auto& entry : const_cast<tests::EditorTestWindow&>(editor).Window().GetBreakPoints())
        lines.push_back(entry.first);
    return lines;
}

std::vector<int> MarkedLines(const tests::EditorTestWindow& editor) {
    std::vector<int> lines;
    for (intptr_t line = editor.Sci(SCI_MARKERNEXT, 0, 1); line >= 0; line = editor.Sci(SCI_MARKERNEXT, line + 1, 1))
        lines.push_back(static_cast<int>(line));
    return lines;
}

std::vector<int> CachedLines(const std::wstring& script) {
    const auto cached = editor::ReadBreakPointCache(tests::ReadBytes(editor::WithForwardSlashes(script) + L".bpc"));
    std::vector<int> lines;
    if (cached && !cached->empty())
        for (const auto& breakPoint : cached->front().breakPoints) lines.push_back(breakPoint.line);
    return lines;
}

// Positions in the ten-line script "l0" ... "l9", one per line.
intptr_t LineStart(const tests::EditorTestWindow& editor, int line) { return editor.Sci(SCI_POSITIONFROMLINE, line); }
intptr_t LineEnd(const tests::EditorTestWindow& editor, int line) { return editor.Sci(SCI_GETLINEENDPOSITION, line); }

TEST(EditorBreakPoints, BreakPointsFollowEditsWithTheirMarkers) {
    const struct {
        const char* note;
        void (*edit)(tests::EditorTestWindow& editor);
        std::vector<int> after;
    } rows[] = {
        {"a line inserted at the start of line 2 moves it with its text",
         [](tests::EditorTestWindow& e) { e.Sci(SCI_INSERTTEXT, LineStart(e, 2), reinterpret_cast<intptr_t>("x\r\n")); },
         {3, 5, 10}},
        {"lines 4 and 5 joined to line 3 lose their breakpoints; line 3 keeps its own",
         [](tests::EditorTestWindow& e) { e.Sci(SCI_DELETERANGE, LineEnd(e, 3), LineEnd(e, 5) - LineEnd(e, 3)); },
         {3, 8}},
        {"a line without breakpoint joined to the lines of one shows none",
         [](tests::EditorTestWindow& e) { e.Sci(SCI_DELETERANGE, LineEnd(e, 1), LineEnd(e, 3) - LineEnd(e, 1)); },
         {6}},
        {"Enter at the end of a breakpoint's line", [](tests::EditorTestWindow& e) {
             e.Sci(SCI_INSERTTEXT, LineEnd(e, 6), reinterpret_cast<intptr_t>("\r\n"));
         },
         {6}},
    };
    tests::TempFolder folder;
    const std::wstring script = folder / L"follow.js";
    tests::WriteBytes(script, "l0\r\nl1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\n");
    WriteCache(script, {2, 4, 9});
    tests::EditorTestWindow editor(script);
    ASSERT_EQ(MarkedLines(editor), (std::vector<int>{2, 4, 9}));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        row.edit(editor);
        EXPECT_EQ(BreakPointLines(editor), row.after);
        EXPECT_EQ(MarkedLines(editor), row.after);
    }
    ASSERT_TRUE(editor.Window().SaveScript());
    EXPECT_EQ(CachedLines(script), (std::vector<int>{6}));
}

// Loading a one-line script adds no line: the user's first Enter is an edit all the same.
TEST(EditorBreakPoints, TheFirstEditOfAOneLineScriptCounts) {
    tests::TempFolder folder;
    const std::wstring script = folder / L"one.js";
    tests::WriteBytes(script, "var a;");
    WriteCache(script, {0, 7});
    tests::EditorTestWindow editor(script);
    EXPECT_EQ(BreakPointLines(editor), std::vector<int>{0}) << "a line the script lacks is dropped";
    editor.Sci(SCI_INSERTTEXT, 0, reinterpret_cast<intptr_t>("\r\n"));
    EXPECT_EQ(BreakPointLines(editor), std::vector<int>{1});
    EXPECT_EQ(MarkedLines(editor), std::vector<int>{1});
}

// Clicks set and remove breakpoints; a new script's go with it when it is named, and
// the reserved name gets no cache.
TEST(EditorBreakPoints, ANamedScriptTakesOverItsBreakPoints) {
    tests::TempFolder folder;
    const std::wstring named = folder / L"named.js";
    auto namer = [&](HWND, const std::wstring&) { return std::optional<std::wstring>(named); };
    tests::EditorTestWindow editor(folder / L"newemptyscript.js", "a();\r\nb();\r\nc();\r\n", namer);
    editor.ClickBreakPointMargin(1);
    editor.ClickBreakPointMargin(2);
    editor.ClickBreakPointMargin(2);
    EXPECT_EQ(MarkedLines(editor), std::vector<int>{1});
    EXPECT_EQ(BreakPointLines(editor), std::vector<int>{1});
    ASSERT_TRUE(editor.Window().SaveScript());
    EXPECT_EQ(CachedLines(named), std::vector<int>{1});
    EXPECT_FALSE(tests::IsFile(folder / L"newemptyscript.js.bpc"));
}

// Where the product keeps the caches: the build ships the folder beside the executables,
// so breakpoints saved in one editor are there when the script is opened again.
TEST(EditorBreakPoints, TheBuildOutputKeepsBreakPointsAcrossAReopen) {
    ASSERT_TRUE(tests::IsFolder(base::GetModuleDirString() + L"Caches\\BreakPoints")) << "shipped by the build";
    tests::TempFolder folder;
    const std::wstring script = folder / L"kept.js";
    tests::WriteBytes(script, "a();\r\nb();\r\nc();\r\n");
    const std::wstring cache = base::GetBreakPointCachePath(editor::WithForwardSlashes(script));
    struct Removal {
        const std::wstring& file;
        ~Removal() { ::DeleteFileW(file.c_str()); }  // the folder is shared: leave nothing in it
    } removal{cache};
    {
        tests::EditorTestWindow editor(script, nullptr, nullptr, &base::GetBreakPointCachePath);
        editor.ClickBreakPointMargin(1);
        ASSERT_TRUE(editor.Window().SaveScript());
    }
    EXPECT_TRUE(tests::IsFile(cache));
    tests::EditorTestWindow reopened(script, nullptr, nullptr, &base::GetBreakPointCachePath);
    EXPECT_EQ(BreakPointLines(reopened), std::vector<int>{1});
    EXPECT_EQ(MarkedLines(reopened), std::vector<int>{1});
}

}  // namespace
