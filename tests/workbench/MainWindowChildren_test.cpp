// The main window's modal children opened from a script row: the editor is owned by the
// main window, closes with it, and after it the list is built again with the selected
// script's row selected again.
#include <gtest/gtest.h>

#include <windows.h>

#include <future>

#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

std::wstring Root(const tests::TempFolder& folder) {
    std::wstring root = folder.Path();
    root.pop_back();
    return root;
}

HWND WaitForEditor() {
    HWND editor = nullptr;
    tests::WaitUntil([&] { return (editor = ::FindWindowW(nullptr, L"编辑脚本")) != nullptr; });
    return editor;
}

}  // namespace

TEST(MainWindowChildren, TheEditorRebuildsTheListAndSelectsTheRowAgain) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    session.OnUi([&] { session.SendNotify(session.ScriptRow(L"a.js"), L"itemclick"); });
    std::future<void> clicked = std::async(std::launch::async, [&] {
        session.OnUi([&] { session.SendNotify(session.RowPart(session.ScriptRow(L"a.js"), L"btnSLIEdit"), L"click"); });
    });
    HWND editor = WaitForEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(::GetWindow(editor, GW_OWNER), session.Hwnd());
    tests::WriteBytes(folder / L"b.js", "var y = 2;\n");  // shown only by a rebuilt list
    ::PostMessageW(editor, WM_CLOSE, 0, 0);
    clicked.get();
    session.OnUi([&] {
        ASSERT_NE(session.ScriptRow(L"b.js"), nullptr) << "list built again";
        auto* row = dynamic_cast<DuiLib::CListContainerElementUI*>(session.ScriptRow(L"a.js"));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsSelected());
        EXPECT_EQ(session.Window().FindSelectedItem(), row);
    });
    EXPECT_TRUE(boxes.Boxes().empty()) << "an unchanged script closes without a question";
}

// "closebtn" closes an open editor with the main window; the new script the editor
// holds asks whether to save it, and "no" writes nothing.
TEST(MainWindowChildren, ClosingTheMainWindowClosesTheEditorOfANewScript) {
    tests::TempFolder folder;
    tests::BoxLog boxes;
    boxes.AnswerWith(IDNO);
    tests::MainWindowSession session(Root(folder));
    std::future<void> clicked = std::async(std::launch::async, [&] {
        session.OnUi([&] { session.SendNotify(session.Find(L"btnNew"), L"click"); });
    });
    ASSERT_NE(WaitForEditor(), nullptr);
    session.Close();
    clicked.get();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(::FindWindowW(nullptr, L"编辑脚本"), nullptr);
    EXPECT_EQ(::GetFileAttributesW((folder / L"newemptyscript.js").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The recorder hides the main window while it is open; closed without a recording it
// gives no text, so no editor follows, and the main window shows again.
TEST(MainWindowChildren, TheRecorderHidesTheMainWindowUntilItCloses) {
    tests::TempFolder folder;
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    std::future<void> clicked = std::async(std::launch::async, [&] {
        session.OnUi([&] { session.SendNotify(session.Find(L"btnRecord"), L"click"); });
    });
    HWND recorder = nullptr;
    ASSERT_TRUE(tests::WaitUntil([&] { return (recorder = ::FindWindowW(nullptr, L"录制脚本")) != nullptr; }));
    EXPECT_TRUE(tests::WaitUntil([&] { return !::IsWindowVisible(session.Hwnd()); }));
    ::PostMessageW(recorder, WM_CLOSE, 0, 0);
    clicked.get();
    EXPECT_TRUE(::IsWindowVisible(session.Hwnd()));
    EXPECT_EQ(::FindWindowW(nullptr, L"编辑脚本"), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}
