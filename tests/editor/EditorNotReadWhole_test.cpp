// A script file that the editor cannot read whole (a zero byte, a UTF-16 file without
// its byte-order mark) opens read-only with a notice in the console, and nothing the
// user does writes the part that was read over the whole file or debugs that part. A
// file too large to be read is not opened at all.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Scintilla.h"
#include "base/TextFile.h"
#include "base/Utf.h"
#include "editor/EditFrameWnd.h"
#include "tests/editor/BoxAnswers.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/TempFolder.h"
#include "toolkit/controls/UIRichEdit.h"

namespace {

using namespace std::string_literals;

std::wstring ConsoleText(tests::EditorTestWindow& editor) {
    return editor.Window().GetPaintManager().FindControl(L"reDebugCmdLine")->GetText();
}

size_t Count(const std::wstring& text, const std::wstring& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(EditorNotReadWhole, OpensReadOnlyAndIsNeitherSavedNorDebugged) {
    const struct {
        const char* note;
        std::string file;
        const char* shown;      // UTF-8
        const wchar_t* notice;  // null: read whole, editable
    } rows[] = {
        {"a zero byte", "log('ran');\0log(2);"s, "log('ran');", L"文件从第 12 个字节起无法读成文字,脚本以只读方式打开"},
        {"UTF-16 without its byte-order mark", "l\0o\0g\0(\0)\0;\0"s, "l", L"文件从第 2 个字节起无法读成文字"},
        {"UTF-16 with a byte too many", "\xFF\xFE" "a\0b"s, "a", L"文件从第 5 个字节起无法读成文字"},
        {"read whole", "log('ran');", "log('ran');", nullptr},
    };
    tests::TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring path = folder / L"cut.js";
        tests::WriteBytes(path, row.file);
        tests::EditorTestWindow editor(path);
        EXPECT_EQ(editor.Text(), row.shown);
        EXPECT_EQ(editor.Sci(SCI_GETREADONLY), row.notice != nullptr ? 1 : 0);
        if (row.notice == nullptr) {
            EXPECT_EQ(ConsoleText(editor), L"");
            continue;
        }
        EXPECT_EQ(Count(ConsoleText(editor), row.notice), 1u) << base::WStringToUtf8(ConsoleText(editor));

        editor.FocusEditing();
        editor.Type("x");
        EXPECT_EQ(editor.Text(), row.shown) << "read-only";
        EXPECT_FALSE(editor.Window().SaveScript());
        EXPECT_EQ(Count(ConsoleText(editor), row.notice), 2u) << "the save says why it does not happen";

        editor.Click(L"btnDebug");
        EXPECT_EQ(Count(ConsoleText(editor), row.notice), 3u) << "the debug run says why it does not start";
        tests::PumpUntilIdle();
        EXPECT_EQ(ConsoleText(editor).find(L"ran"), std::wstring::npos) << "nothing ran";

        tests::BoxAnswers answers(IDYES);
        editor.Close();
        EXPECT_EQ(answers.boxes, std::vector<std::wstring>{}) << "nothing to save, nothing running";
        EXPECT_FALSE(::IsWindow(editor.Window().GetHWND()));
        EXPECT_EQ(tests::ReadBytes(path), row.file);
    }
}

// 60 GB (a sparse file): the workbench's way in refuses it with a box naming the file,
// and an editor made on it all the same shows nothing, read-only, and saves nothing.
TEST(EditorNotReadWhole, AScriptTooLargeToReadIsNotOpened) {
    constexpr unsigned long long kSize = 60ull << 30;
    tests::TempFolder folder;
    const std::wstring path = folder / L"huge.js";
    tests::MakeSparseFile(path, kSize);
    const std::wstring why = L"文件有 64424509440 个字节,超过脚本的上限 16777216 个字节";
    {
        tests::BoxAnswers answers(IDOK);
        editor::OpenScriptEditor(nullptr, path, nullptr, nullptr);
        EXPECT_EQ(answers.boxes, std::vector<std::wstring>{L"错误: " + path + L": " + why + L",不能打开"});
        EXPECT_EQ(::FindWindowW(L"VelquarinWnd", CEditFrameWnd::kCaption), nullptr);
    }
    tests::EditorTestWindow editor(path);
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.Sci(SCI_GETREADONLY), 1);
    EXPECT_EQ(Count(ConsoleText(editor), why + L",脚本以只读方式打开"), 1u) << base::WStringToUtf8(ConsoleText(editor));
    EXPECT_FALSE(editor.Window().SaveScript());
    tests::BoxAnswers answers(IDYES);
    editor.Close();
    EXPECT_EQ(answers.boxes, std::vector<std::wstring>{});
    EXPECT_EQ(base::ScriptFileTooLarge(path), kSize) << "the file as it was";
}

}  // namespace
