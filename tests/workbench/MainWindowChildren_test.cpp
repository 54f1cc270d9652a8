// The main window's modal children opened from a script row: the editor is owned by the
// main window, closes with it, and after it the list is built again with the selected
// script's row selected again; the publisher opens on the selected script.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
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

using tests::WaitForWindow;

HWND WaitForEditor() { return WaitForWindow(L"编辑脚本"); }

}  // namespace

TEST(MainWindowChildren, TheEditorRebuildsTheListAndSelectsTheRowAgain) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    session.OnUi([&] { session.SendNotify(session.ScriptRow(L"a.js"), L"itemclick"); });
    std::future<void> clicked =
        session.ClickWithoutWaiting([&] { return session.RowPart(session.ScriptRow(L"a.js"), L"btnSLIEdit"); });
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
    std::future<void> clicked = session.ClickWithoutWaiting([&] { return session.Find(L"btnNew"); });
    ASSERT_NE(WaitForEditor(), nullptr);
    session.Close();
    clicked.get();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(::FindWindowW(nullptr, L"编辑脚本"), nullptr);
    EXPECT_EQ(::GetFileAttributesW((folder / L"newemptyscript.js").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The publisher on the selected script is owned by the main window and closes with it.
TEST(MainWindowChildren, ThePublisherOpensOnTheSelectedScriptAndClosesWithTheMainWindow) {
    tests::BoxLog boxes;
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::MainWindowSession session(Root(folder));
    session.OnUi([&] { session.SendNotify(session.ScriptRow(L"a.js"), L"itemclick"); });
    std::future<void> clicked = session.ClickWithoutWaiting([&] { return session.Find(L"btnPublish"); });
    HWND publisher = WaitForWindow(L"发布");
    ASSERT_NE(publisher, nullptr);
    EXPECT_EQ(::GetWindow(publisher, GW_OWNER), session.Hwnd());
    session.Close();
    clicked.get();
    EXPECT_EQ(::FindWindowW(nullptr, L"发布"), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The recorder hides the main window while it is open; closed without a recording it
// gives no text, so no editor follows, and the main window shows again.
TEST(MainWindowChildren, TheRecorderHidesTheMainWindowUntilItCloses) {
    tests::TempFolder folder;
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    std::future<void> clicked = session.ClickWithoutWaiting([&] { return session.Find(L"btnRecord"); });
    HWND recorder = nullptr;
    ASSERT_TRUE(tests::WaitUntil([&] { return (recorder = ::FindWindowW(nullptr, L"录制脚本")) != nullptr; }));
    EXPECT_TRUE(tests::WaitUntil([&] { return !::IsWindowVisible(session.Hwnd()); }));
    ::PostMessageW(recorder, WM_CLOSE, 0, 0);
    clicked.get();
    EXPECT_TRUE(::IsWindowVisible(session.Hwnd()));
    EXPECT_EQ(::FindWindowW(nullptr, L"编辑脚本"), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}
