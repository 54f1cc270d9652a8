// Adding, renaming and deleting folders and scripts through the main window's rows: the
// name editors, the messages and what changes on disk and in the lists.
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/layouts/UIContainer.h"

namespace {

std::wstring RootOf(const tests::TempFolder& folder) {
    std::wstring root = folder.Path();
    root.pop_back();
    return root;
}

DuiLib::CControlUI* LastFolderRow(tests::MainWindowSession& session) {
    auto* list = static_cast<DuiLib::CContainerUI*>(session.Find(L"vlDirList")->GetInterface(L"Container"));
    return list->GetItemAt(list->GetCount() - 1);
}

// Types `text` into a visible editor and finishes it with `how` ("return" or "killfocus").
void Finish(tests::MainWindowSession& session, DuiLib::CControlUI* editor, const wchar_t* text,
            const wchar_t* how = L"return") {
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsVisible());
    editor->SetText(text);
    session.SendNotify(editor, how);
}

struct ExpectedBox {
    const wchar_t* text;  // null: no box
    const wchar_t* caption;
};

void ExpectBox(tests::BoxLog& boxes, const ExpectedBox& expected, HWND owner = nullptr) {
    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    boxes.TakeTexts();
    if (expected.text == nullptr) {
        EXPECT_TRUE(shown.empty()) << base::WStringToUtf8(shown.front().text);
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, expected.text);
    EXPECT_EQ(shown[0].caption, expected.caption);
    EXPECT_EQ(shown[0].owner, owner);
}

}  // namespace

// The new row's editor opens at once; each finish either creates the folder (the row then
// stands for it) or says why not and stays open for the next try.
TEST(MainWindowEdits, ANewFolderRowCreatesItsFolderWhenTheNameIsAccepted) {
    tests::TempFolder folder;
    const std::wstring root = RootOf(folder);
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    session.OnUi([&] {
        session.SendNotify(session.Find(L"btnAddDir"), L"click");
        DuiLib::CControlUI* row = LastFolderRow(session);
        DuiLib::CControlUI* editor = session.RowPart(row, L"edtDirName");
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->IsVisible());
        EXPECT_EQ(editor->GetText(), L"新建文件夹");
        EXPECT_EQ(session.Manager().GetFocus(), editor);
        EXPECT_FALSE(session.RowPart(row, L"optDirName")->IsVisible());
        Finish(session, editor, L"新建文件夹");
        EXPECT_TRUE(tests::IsFolder(folder / L"新建文件夹"));
        EXPECT_FALSE(editor->IsVisible());
        EXPECT_EQ(session.RowPart(row, L"optDirName")->GetText(), L"新建文件夹");
        EXPECT_EQ(session.RowPart(row, L"optDirName")->GetUserData(), root + L"\\新建文件夹");
    });
    ExpectBox(boxes, {nullptr, nullptr});

    const struct {
        const wchar_t* name;
        const wchar_t* how;
        ExpectedBox box;
        const char* note;
    } tries[] = {
        {L"新建文件夹", L"return", {L"创建文件夹失败,换个名称试试", L""}, "the folder exists"},
        {L"未分类", L"return", {L"不能取名为未分类", L""}, "the root's name"},
        {L"a:b", L"killfocus", {L"文件名包含非法字符", L"警告"}, "not a file name"},
        {L"..", L"return", {L"文件名包含非法字符", L"警告"}, "outside the library"},
        {L"其他", L"killfocus", {nullptr, nullptr}, "accepted"},
    };
    session.OnUi([&] { session.SendNotify(session.Find(L"btnAddDir"), L"click"); });
    for (const auto& attempt : tries) {
        SCOPED_TRACE(attempt.note);
        session.OnUi([&] {
            DuiLib::CControlUI* editor = session.RowPart(LastFolderRow(session), L"edtDirName");
            Finish(session, editor, attempt.name, attempt.how);
            EXPECT_EQ(editor->IsVisible(), attempt.box.text != nullptr) << "a refused name keeps the editor open";
        });
        ExpectBox(boxes, attempt.box);
    }
    EXPECT_TRUE(tests::IsFolder(folder / L"其他"));
}

// A library folder that is missing when the window starts is made, so that a new folder
// (and a new script) can go into it.
TEST(MainWindowEdits, AMissingLibraryFolderIsMadeAtStart) {
    tests::TempFolder folder;
    const std::wstring root = folder / L"Scripts";
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    EXPECT_TRUE(tests::IsFolder(root));
    session.OnUi([&] {
        session.SendNotify(session.Find(L"btnAddDir"), L"click");
        Finish(session, session.RowPart(LastFolderRow(session), L"edtDirName"), L"新建文件夹");
    });
    ExpectBox(boxes, {nullptr, nullptr});
    EXPECT_TRUE(tests::IsFolder(root + L"\\新建文件夹"));
}

// A library that cannot be written (here a file stands where its folder should be: as
// the administrator, a read-only folder cannot be made) is said at start and by 新建,
// naming the folder, instead of suggesting another name.
TEST(MainWindowEdits, AnUnwritableLibraryIsNamedAtStartAndOnANewFolder) {
    tests::TempFolder folder;
    const std::wstring root = folder / L"Scripts";
    tests::WriteBytes(root, "not a folder");
    const std::wstring text = L"脚本库无法写入(没有权限、磁盘只读或文件夹不存在):\n" + root;
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    ExpectBox(boxes, {text.c_str(), L"警告"});
    session.OnUi([&] {
        session.SendNotify(session.Find(L"btnAddDir"), L"click");
        DuiLib::CControlUI* editor = session.RowPart(LastFolderRow(session), L"edtDirName");
        Finish(session, editor, L"新建文件夹");
        EXPECT_TRUE(editor->IsVisible());
    });
    ExpectBox(boxes, {text.c_str(), L"警告"});
    EXPECT_TRUE(tests::IsFile(root));
}

TEST(MainWindowEdits, RenamingAFolderMovesItAndShowsItsScripts) {
    tests::TempFolder folder;
    tests::MakeFolder(folder / L"sub");
    tests::MakeFolder(folder / L"taken");
    tests::WriteBytes(folder / L"sub\\a.js", "var x = 1;\n");
    const std::wstring root = RootOf(folder);
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    session.OnUi([&] {
        session.SendNotify(session.RowPart(session.FolderRow(L"未分类"), L"optDirName"), L"dbclick");
        EXPECT_EQ(session.RowPart(session.FolderRow(L"未分类"), L"edtDirName"), nullptr) << "the root is never renamed";
        DuiLib::CControlUI* row = session.FolderRow(L"sub");
        session.SendNotify(session.RowPart(row, L"optDirName"), L"dbclick");
        DuiLib::CControlUI* editor = session.RowPart(row, L"edtDirName");
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetText(), L"sub");
        Finish(session, editor, L"taken");
        EXPECT_TRUE(editor->IsVisible());
    });
    ExpectBox(boxes, {L"已有同名文件或者没有权限", L"警告"});
    session.OnUi([&] {
        DuiLib::CControlUI* editor = session.RowPart(session.FolderRow(L"sub"), L"edtDirName");
        Finish(session, editor, L"未分类");
        EXPECT_TRUE(editor->IsVisible()) << "a folder named like the root's row could never be renamed again";
        EXPECT_TRUE(tests::IsFolder(folder / L"sub"));
    });
    ExpectBox(boxes, {L"不能取名为未分类", L""});
    session.OnUi([&] {
        DuiLib::CControlUI* row = session.FolderRow(L"sub");
        Finish(session, session.RowPart(row, L"edtDirName"), L"renamed");
        EXPECT_TRUE(tests::IsFile(folder / L"renamed\\a.js"));
        EXPECT_EQ(session.RowPart(row, L"optDirName")->GetText(), L"renamed");
        EXPECT_EQ(session.RowPart(row, L"optDirName")->GetUserData(), root + L"\\renamed");
        EXPECT_EQ(session.Window().CurrentFolder(), root + L"\\renamed");
        EXPECT_NE(session.ScriptRow(L"a.js"), nullptr);
    });
    ExpectBox(boxes, {nullptr, nullptr});
}

// The row keeps the new name and path; the reserved name is refused in a box the main
// window owns, a taken name in an unowned one.
TEST(MainWindowEdits, RenamingAScriptRenamesItsFileInPlace) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::WriteBytes(folder / L"b.js", "var y = 2;\n");
    const std::wstring root = RootOf(folder);
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    DuiLib::CControlUI* row = nullptr;
    session.OnUi([&] {
        row = session.ScriptRow(L"a.js");
        session.SendNotify(session.RowPart(row, L"lblSLIScriptName"), L"dbclick");
        DuiLib::CControlUI* editor = session.RowPart(row, L"edtSLIScriptName");
        EXPECT_EQ(editor->GetText(), L"a.js");
        EXPECT_FALSE(session.RowPart(row, L"lblSLIScriptName")->IsVisible());
        Finish(session, editor, L"newemptyscript.js");
        EXPECT_TRUE(editor->IsVisible());
    });
    ExpectBox(boxes, {L"newemptyscript为保留文件名，不能使用", L"警告"}, session.Hwnd());
    session.OnUi([&] { Finish(session, session.RowPart(row, L"edtSLIScriptName"), L"b.js"); });
    ExpectBox(boxes, {L"已有同名文件或者没有权限", L"警告"});
    session.OnUi([&] {
        Finish(session, session.RowPart(row, L"edtSLIScriptName"), L"c.js", L"killfocus");
        EXPECT_TRUE(tests::IsFile(folder / L"c.js"));
        EXPECT_FALSE(tests::IsFile(folder / L"a.js"));
        EXPECT_EQ(session.RowPart(row, L"lblSLIScriptName")->GetText(), L"c.js");
        EXPECT_TRUE(session.RowPart(row, L"lblSLIScriptName")->IsVisible());
        EXPECT_FALSE(session.RowPart(row, L"edtSLIScriptName")->IsVisible());
        EXPECT_EQ(row->GetUserData(), root + L"\\c.js");
    });
    ExpectBox(boxes, {nullptr, nullptr});
}

// Cancel keeps everything; OK deletes and rebuilds the list. The question is owned by the
// main window, which takes no clicks until it is answered. A new folder row whose folder
// was never made deletes nothing.
TEST(MainWindowEdits, DeletesAskFirst) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::MakeFolder(folder / L"sub");
    tests::WriteBytes(folder / L"sub\\s.js", "var y = 2;\n");
    const std::wstring root = RootOf(folder);
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    const struct {
        int answer;
        bool gone;
    } answers[] = {{IDCANCEL, false}, {IDOK, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.answer);
        boxes.AnswerWith(answer.answer);
        session.OnUi([&] { session.SendNotify(session.RowPart(session.ScriptRow(L"a.js"), L"btnSLIDel"), L"click"); });
        ExpectBox(boxes, {L"删除后将无法恢复,确定删除", L"警告"}, session.Hwnd());
        session.OnUi([&] { session.SendNotify(session.RowPart(session.FolderRow(L"sub"), L"btnDelDir"), L"click"); });
        ExpectBox(boxes, {L"删除后将无法恢复,确认删除?", L"警告"}, session.Hwnd());
        EXPECT_EQ(tests::IsFile(folder / L"a.js"), !answer.gone);
        EXPECT_EQ(tests::IsFolder(folder / L"sub"), !answer.gone);
        session.OnUi([&] {
            EXPECT_EQ(session.ScriptRow(L"a.js") == nullptr, answer.gone);
            EXPECT_EQ(session.FolderRow(L"sub") == nullptr, answer.gone);
        });
    }
    session.OnUi([&] {
        session.SendNotify(session.Find(L"btnAddDir"), L"click");
        session.SendNotify(session.RowPart(LastFolderRow(session), L"btnDelDir"), L"click");
        EXPECT_EQ(session.Window().CurrentFolder(), root);
    });
    ExpectBox(boxes, {nullptr, nullptr});
    EXPECT_TRUE(tests::IsFolder(root));
}
