// The editor window's saving and closing: Ctrl+S and the save button, the encodings a
// script is written back in, naming a new script, the closing question and failures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scintilla.h"
#include "editor/ScriptPath.h"
#include "tests/editor/BoxAnswers.h"
#include "tests/editor/EditorTestWindow.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using tests::BoxAnswers;

const std::wstring kUnsavedBox = L"警告: 当前有未保存的脚本,是否保存";
std::wstring NotWrittenBox(const std::wstring& path) { return L"错误: 保存失败，无法写入文件:\n" + path; }

// In a table of expected boxes, stands for NotWrittenBox of the row's script.
const std::wstring kNotWrittenMark = L"(the script cannot be written)";

std::vector<std::wstring> WithPath(std::vector<std::wstring> boxes, const std::wstring& path) {
    for (std::wstring& box : boxes)
        if (box == kNotWrittenMark) box = NotWrittenBox(path);
    return boxes;
}

// Ctrl+S and the save button save the text as it is: Ctrl+S is taken before the
// editing window sees it, so no control character is typed into the text. The document
// then counts as saved.
TEST(EditFrameWnd, CtrlSAndTheSaveButtonSaveTheTextUnchanged) {
    const struct {
        const char* note;
        void (*save)(tests::EditorTestWindow& editor);
    } rows[] = {
        {"Ctrl+S", [](tests::EditorTestWindow& editor) { editor.PressWithCtrl('S'); }},
        {"btnSave",
         [](tests::EditorTestWindow& editor) {
             DuiLib::CPaintManagerUI& manager = editor.Window().GetPaintManager();
             manager.SendNotify(manager.FindControl(L"btnSave"), L"click");
         }},
    };
    tests::TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring path = folder / L"saved.js";
        tests::WriteBytes(path, "var a;\r\n");
        tests::EditorTestWindow editor(path);
        editor.FocusEditing();
        editor.Type("b");
        ASSERT_EQ(editor.Sci(SCI_GETMODIFY), 1);
        row.save(editor);
        EXPECT_EQ(editor.Text(), "bvar a;\r\n");
        EXPECT_EQ(tests::ReadBytes(path), "bvar a;\r\n");
        EXPECT_EQ(editor.Sci(SCI_GETMODIFY), 0);
    }
}

// Open, type at the start, save: the file keeps its encoding, and a byte-order mark
// stays part of the encoding, never of the text.
TEST(EditFrameWnd, EncodingsRoundTrip) {
    const struct {
        const char* note;
        std::string file;
        const char* shown;  // the editor's text, UTF-8
        const char* typed;
        std::string saved;
    } rows[] = {
        {"ANSI (code page 936)", "\xD6\xD0\xCE\xC4", "中文", "x", "x\xD6\xD0\xCE\xC4"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF中文", "中文", "x", "\xEF\xBB\xBFx中文"},
        {"UTF-16 LE", std::string("\xFF\xFE-N\x87\x65", 6), "中文", "x", std::string("\xFF\xFEx\0-N\x87\x65", 8)},
        {"UTF-16 BE", std::string("\xFE\xFFN-\x65\x87", 6), "中文", "x", std::string("\xFE\xFF\0xN-\x65\x87", 8)},
        {"ANSI without the typed character: UTF-8 with BOM", "abc", "abc", "한", "\xEF\xBB\xBF한abc"},
        {"UTF-8 without BOM", "中文", "中文", "x", "x中文"},
        {"ASCII only: ANSI", "abc", "abc", "x", "xabc"},
        {"a BOM alone", "\xEF\xBB\xBF", "", "y", "\xEF\xBB\xBFy"},
    };
    tests::TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        const std::wstring path = folder / L"encoded.js";
        tests::WriteBytes(path, row.file);
        tests::EditorTestWindow editor(path);
        EXPECT_EQ(editor.Text(), row.shown);
        editor.FocusEditing();
        editor.Type(row.typed);
        EXPECT_TRUE(editor.Window().SaveScript());
        EXPECT_EQ(tests::ReadBytes(path), row.saved);
    }
}

// A new script is named on its first save through the namer, which gets the folder in
// its own letter case; cancelling, or the reserved name in another letter case, writes
// nothing and leaves the script new.
TEST(EditFrameWnd, NewScriptIsNamedOnItsFirstSave) {
    tests::TempFolder root;
    tests::MakeFolder(root / L"MixedCase");
    const std::wstring folder = root / L"MixedCase\\";
    const struct {
        const char* note;
        std::optional<std::wstring> answer;
        bool saved;
        std::wstring pathAfter;
    } rows[] = {
        {"confirmed", folder + L"named.js", true, folder + L"named.js"},
        {"cancelled", std::nullopt, false, folder + L"newemptyscript.js"},
        {"the reserved name in another case", folder + L"NewEmptyScript.js", false, folder + L"NewEmptyScript.js"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        std::vector<std::wstring> asked;
        auto namer = [&](HWND, const std::wstring& in) {
            asked.push_back(in);
            return row.answer;
        };
        tests::EditorTestWindow editor(folder + L"newemptyscript.js", "var recorded;", namer);
        EXPECT_EQ(editor.Text(), "var recorded;");
        EXPECT_EQ(editor.Window().SaveScript(), row.saved);
        EXPECT_EQ(asked, std::vector<std::wstring>{editor::WithForwardSlashes(folder)});
        EXPECT_EQ(editor.Window().GetScriptPath(), editor::WithForwardSlashes(row.pathAfter));
        EXPECT_EQ(tests::IsFile(folder + L"named.js"), row.saved);
        EXPECT_FALSE(tests::IsFile(folder + L"newemptyscript.js")) << "in any letter case";
        if (row.saved) {
            EXPECT_EQ(tests::ReadBytes(folder + L"named.js"), "var recorded;");
            editor.Window().SaveScript();
            EXPECT_EQ(asked.size(), 1u) << "named once";
            ::DeleteFileW((folder + L"named.js").c_str());
        } else {
            editor.Window().SaveScript();
            EXPECT_EQ(asked.size(), 2u) << "still new: asked again";
        }
    }
}

// Every way of closing asks whether to save a script changed since it was loaded or
// saved, and a new one; Yes saves. The editing window goes with the editor. When Yes
// asked for a save that wrote nothing (it failed, or the new script's name was not
// given), the window stays open with the text, and No closes it afterwards.
TEST(EditFrameWnd, ClosingAsksForUnsavedChanges) {
    enum class Before { Nothing, MakeReadOnly, MoveFolderAway };
    const struct {
        const char* note;
        const wchar_t* name;
        const char* initialText;  // of a new script
        Before before;            // done after the editor has opened
        const char* typed;
        bool saveFirst;
        int answer;
        bool bySystemMenu;
        std::vector<std::wstring> boxes;
        bool staysOpen;
        std::string fileAfter;
    } rows[] = {
        {"unchanged", L"a.js", nullptr, Before::Nothing, "", false, IDYES, false, {}, false, "old"},
        {"changed, No", L"a.js", nullptr, Before::Nothing, "x", false, IDNO, false, {kUnsavedBox}, false, "old"},
        {"changed, Yes", L"a.js", nullptr, Before::Nothing, "x", false, IDYES, false, {kUnsavedBox}, false, "xold"},
        {"changed and saved", L"a.js", nullptr, Before::Nothing, "x", true, IDYES, false, {}, false, "xold"},
        {"changed, closed by Alt+F4 or the system menu", L"a.js", nullptr, Before::Nothing, "x", false, IDYES, true,
         {kUnsavedBox}, false, "xold"},
        {"new and unchanged, No", L"newemptyscript.js", nullptr, Before::Nothing, "", false, IDNO, false,
         {kUnsavedBox}, false, ""},
        {"changed, Yes, the file read-only", L"a.js", nullptr, Before::MakeReadOnly, "x", false, IDYES, false,
         {kUnsavedBox, kNotWrittenMark}, true, "old"},
        {"changed, Yes, the folder moved away", L"sub\\a.js", nullptr, Before::MoveFolderAway, "x", false, IDYES,
         false, {kUnsavedBox, kNotWrittenMark}, true, ""},
        {"new, Yes, the name dialog cancelled", L"newemptyscript.js", nullptr, Before::Nothing, "x", false, IDYES,
         false, {kUnsavedBox}, true, ""},
        {"recorded, Yes, the name dialog cancelled", L"newemptyscript.js", "var recorded;", Before::Nothing, "", false,
         IDYES, true, {kUnsavedBox}, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::TempFolder folder;
        tests::MakeFolder(folder / L"sub");
        const std::wstring path = folder / row.name;
        if (!editor::IsNewScriptPath(path)) tests::WriteBytes(path, "old");
        auto cancelledNamer = [](HWND, const std::wstring&) { return std::optional<std::wstring>(); };
        tests::EditorTestWindow editor(path, row.initialText, cancelledNamer);
        if (row.before == Before::MakeReadOnly) folder.MakeReadOnly(path);
        if (row.before == Before::MoveFolderAway) {
            ASSERT_TRUE(::MoveFileW((folder / L"sub").c_str(), (folder / L"moved").c_str()));
        }
        editor.FocusEditing();
        editor.Type(row.typed);
        if (row.saveFirst) editor.Window().SaveScript();
        const std::string text = editor.Text();
        const HWND editing = editor.Editing();
        {
            BoxAnswers answers(row.answer);
            if (row.bySystemMenu) {
                ::SendMessageW(editor.Window().GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
                tests::PumpUntilIdle();
            } else {
                editor.Close();
            }
            EXPECT_EQ(answers.boxes, WithPath(row.boxes, path));
        }
        EXPECT_EQ(::IsWindow(editor.Window().GetHWND()) != FALSE, row.staysOpen);
        EXPECT_EQ(::IsWindow(editing) != FALSE, row.staysOpen);
        EXPECT_EQ(tests::ReadBytes(path), row.fileAfter);
        if (row.before == Before::MoveFolderAway) {
            EXPECT_EQ(tests::ReadBytes(folder / L"moved\\a.js"), "old");
        }
        if (!row.staysOpen) continue;
        EXPECT_EQ(editor.Text(), text);
        BoxAnswers answers(IDNO);
        editor.Close();
        EXPECT_FALSE(::IsWindow(editor.Window().GetHWND())) << "No closes it";
    }
}

// A save that cannot be written says so, leaves the file and the document's unsaved state.
TEST(EditFrameWnd, FailedSaveIsReported) {
    tests::TempFolder folder;
    const std::wstring readOnly = folder / L"readonly.js";
    tests::WriteBytes(readOnly, "old");
    folder.MakeReadOnly(readOnly);
    const struct {
        const char* note;
        std::wstring path;
    } rows[] = {
        {"read-only file", readOnly},
        {"missing folder", folder / L"missing\\a.js"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        tests::EditorTestWindow editor(row.path);
        editor.FocusEditing();
        editor.Type("x");
        BoxAnswers answers(IDOK);
        EXPECT_FALSE(editor.Window().SaveScript());
        EXPECT_EQ(answers.boxes, std::vector<std::wstring>{NotWrittenBox(row.path)});
        EXPECT_EQ(editor.Sci(SCI_GETMODIFY), 1);
    }
    EXPECT_EQ(tests::ReadBytes(readOnly), "old");
}

// Without "SciLexer.DLL" the editor has no text of its own: a save is refused and the
// script stays as it was (a program beside which the library is missing).
TEST(EditFrameWnd, WithoutTheLibraryNothingIsSaved) {
    tests::TempFolder folder;
    const std::wstring path = folder / L"kept.js";
    tests::WriteBytes(path, "var kept;");
    const tests::ChildResult result =
        tests::RunChild(L"\"" + tests::BinFolder() + L"nolib\\editor_nolib_child.exe\" \"" + path + L"\"");
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output, "no editing window; box 错误 保存失败 0; saved 0; closed");
    EXPECT_EQ(tests::ReadBytes(path), "var kept;");
}

}  // namespace
