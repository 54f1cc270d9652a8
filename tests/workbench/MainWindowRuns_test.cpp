// Run and Stop through the main window: the row's buttons during a run, the refusal of a
// second run, the end of a run whose row is gone, closing during a run, and a window
// whose worker could not start.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "app/ScriptHotKeyIds.h"
#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

constexpr wchar_t kRunEnded[] = L"脚本执行结束";

struct Library {
    Library() {
        tests::WriteBytes(folder / L"loop.js", tests::MarkStatement(LoopMarker()) + "while (true) {}\n");
        tests::WriteBytes(folder / L"quick.js", tests::MarkStatement(QuickMarker()));
        root = folder.Path();
        root.pop_back();
    }
    std::wstring LoopMarker() const { return folder / L"loop.txt"; }
    std::wstring QuickMarker() const { return folder / L"quick.txt"; }

    tests::TempFolder folder;
    std::wstring root;
};

// Enabled states of a row's Run, Stop, Edit, Setting and Delete buttons as "RSESD"
// letters, '-' for a disabled one.
std::wstring ButtonStates(tests::MainWindowSession& session, const wchar_t* script) {
    std::wstring states;
    DuiLib::CControlUI* row = session.ScriptRow(script);
    for (const wchar_t* name : {L"btnSLIRun", L"btnSLIStop", L"btnSLIEdit", L"btnSLISetting", L"btnSLIDel"}) {
        states.push_back(session.RowPart(row, name)->IsEnabled() ? name[6] : L'-');
    }
    return states;
}

void Click(tests::MainWindowSession& session, const wchar_t* script, const wchar_t* button) {
    session.SendNotify(session.RowPart(session.ScriptRow(script), button), L"click");
}

bool WaitForButtons(tests::MainWindowSession& session, const wchar_t* script, const std::wstring& states) {
    return tests::WaitUntil([&] {
        std::wstring now;
        session.OnUi([&] { now = ButtonStates(session, script); });
        return now == states;
    });
}

// Clicks Run of the endless script; true once it has reached its loop.
bool StartLoop(tests::MainWindowSession& session, const Library& library) {
    session.OnUi([&] { Click(session, L"loop.js", L"btnSLIRun"); });
    return tests::WaitUntil([&] { return tests::IsFile(library.LoopMarker()); });
}

}  // namespace

TEST(MainWindowRuns, ARunDisablesItsRowUntilItEndsAndRefusesASecondRun) {
    Library library;
    tests::BoxLog boxes;
    tests::MainWindowSession session(library.root);
    session.OnUi([&] {
        Click(session, L"quick.js", L"btnSLIStop");  // nothing runs: nothing happens
        Click(session, L"loop.js", L"btnSLIRun");
        EXPECT_EQ(ButtonStates(session, L"loop.js"), L"-S-S-");
    });
    ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(library.LoopMarker()); }));
    session.OnUi([&] {
        Click(session, L"quick.js", L"btnSLIRun");
        EXPECT_EQ(ButtonStates(session, L"quick.js"), L"RSESD");
    });
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"有脚本正在运行"});
    session.OnUi([&] { Click(session, L"quick.js", L"btnSLIStop"); });  // any row's Stop
    ASSERT_TRUE(boxes.WaitForCount(1));
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{kRunEnded});
    EXPECT_TRUE(WaitForButtons(session, L"loop.js", L"RSESD"));
    EXPECT_FALSE(tests::IsFile(library.QuickMarker()));
}

// A held start hotkey repeats while "有脚本正在运行" is up, and the box's own message loop
// delivers the repeats: they must not stack a box on the box.
TEST(MainWindowRuns, RepeatsOfTheStartHotKeyShowOneRunPendingBoxAtATime) {
    Library library;
    tests::BoxLog boxes;
    tests::MainWindowSession session(library.root);
    session.OnUi([&] { session.SendNotify(session.ScriptRow(L"loop.js"), L"itemclick"); });
    ASSERT_TRUE(StartLoop(session, library));
    const WPARAM startHotKey = app::AddScriptHotKeyAtoms().start;
    int depth = 0;
    int deepest = 0;
    boxes.WhileShown([&](const tests::RecordedBox& box) {
        if (box.text != L"有脚本正在运行") return;
        deepest = std::max(deepest, ++depth);
        if (depth == 1) {
            for (int repeat = 0; repeat < 3; ++repeat) ::PostMessageW(session.Hwnd(), WM_HOTKEY, startHotKey, 0);
            MSG msg{};
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        }
        --depth;
    });
    session.OnUi([&] { ::SendMessageW(session.Hwnd(), WM_HOTKEY, startHotKey, 0); });
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"有脚本正在运行"});
    boxes.WhileShown(nullptr);
    session.OnUi([&] { ::SendMessageW(session.Hwnd(), WM_HOTKEY, startHotKey, 0); });
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"有脚本正在运行"}) << "the next press shows it again";
    session.OnUi([&] { Click(session, L"loop.js", L"btnSLIStop"); });
    ASSERT_TRUE(boxes.WaitForCount(1));
}

// A list rebuilt during the run has new rows; the end of the run leaves them as they
// are, and the next run starts.
TEST(MainWindowRuns, TheEndOfARunWhoseRowIsGoneTouchesNothing) {
    Library library;
    tests::BoxLog boxes;
    tests::MainWindowSession session(library.root);
    ASSERT_TRUE(StartLoop(session, library));
    session.OnUi([&] {
        session.Window().LoadScriptList(nullptr);
        EXPECT_EQ(ButtonStates(session, L"loop.js"), L"RSESD");
        Click(session, L"loop.js", L"btnSLIStop");
    });
    ASSERT_TRUE(boxes.WaitForCount(1));
    ASSERT_TRUE(tests::WaitUntil([&] { return !session.Window().IsRunBusy(); })) << "the end frees the slot";
    session.OnUi([&] { Click(session, L"quick.js", L"btnSLIRun"); });
    EXPECT_TRUE(tests::WaitUntil([&] { return tests::IsFile(library.QuickMarker()); }));
    ASSERT_TRUE(boxes.WaitForCount(2));
    EXPECT_EQ(boxes.TakeTexts(), (std::vector<std::wstring>{kRunEnded, kRunEnded}));
}

// Closing the window stops the run and waits for the worker, without an end message.
TEST(MainWindowRuns, ClosingTheWindowDuringARunStopsIt) {
    Library library;
    tests::BoxLog boxes;
    tests::MainWindowSession session(library.root);
    ASSERT_TRUE(StartLoop(session, library));
    session.Close();
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A worker thread that cannot start is reported once; Run then refuses with the same
// message and leaves the row as it is, and the version labels stay empty.
TEST(MainWindowRuns, WithoutAWorkerRunRefusesAndDisablesNothing) {
    Library library;
    tests::BoxLog boxes;
    const std::size_t impossibleStack = static_cast<std::size_t>(1) << (sizeof(void*) == 8 ? 46 : 31);
    tests::MainWindowSession session(library.root, impossibleStack);
    session.OnUi([&] {
        Click(session, L"loop.js", L"btnSLIRun");
        EXPECT_EQ(ButtonStates(session, L"loop.js"), L"RSESD");
        EXPECT_EQ(session.Find(L"lblAppVersion")->GetText(), L"");
    });
    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    for (const tests::RecordedBox& box : shown) {
        EXPECT_EQ(box.text, L"Thread Creat Failed");
        EXPECT_EQ(box.caption, L"错误");
        EXPECT_EQ(box.owner, nullptr);
    }
    EXPECT_FALSE(tests::IsFile(library.LoopMarker()));
}

// The delete question is owned by the main window, so no click reaches a row while it
// is up; a run that still began meanwhile (the start hotkey reaches a disabled window)
// keeps its script: the answer OK is refused, for the script and for a folder holding
// it, and the same delete goes through once the run is over.
TEST(MainWindowRuns, ADeleteNeverRemovesTheScriptThatRuns) {
    Library library;
    tests::MakeFolder(library.folder / L"sub");
    const std::wstring deepMarker = library.folder / L"deep.txt";
    tests::WriteBytes(library.folder / L"sub\\deep.js", tests::MarkStatement(deepMarker) + "while (true) {}\n");
    const struct {
        const wchar_t* folder;  // the folder row to select first; null: the root's scripts
        const wchar_t* script;
        std::wstring marker;
        bool deleteFolder;  // the folder row's delete, else the script row's
        std::wstring deleted;
        const wchar_t* question;
        const wchar_t* refusal;
    } cases[] = {
        {nullptr, L"loop.js", library.LoopMarker(), false, library.folder / L"loop.js", L"删除后将无法恢复,确定删除",
         L"脚本正在运行,不能删除,请先停止"},
        {L"sub", L"deep.js", deepMarker, true, library.folder / L"sub", L"删除后将无法恢复,确认删除?",
         L"文件夹中有脚本正在运行,不能删除,请先停止"},
    };
    tests::BoxLog boxes;
    tests::MainWindowSession session(library.root);
    for (const auto& test : cases) {
        SCOPED_TRACE(base::WStringToUtf8(test.script));
        const auto clickDelete = [&] {
            if (!test.deleteFolder) return Click(session, test.script, L"btnSLIDel");
            session.SendNotify(session.RowPart(session.FolderRow(test.folder), L"btnDelDir"), L"click");
        };
        session.OnUi([&] {
            if (test.folder) session.RowPart(session.FolderRow(test.folder), L"optDirName")->SetAttribute(L"selected", L"true");
        });
        session.WaitForScriptList();
        bool started = false;
        boxes.WhileShown([&](const tests::RecordedBox& box) {
            if (box.text != test.question) return;
            Click(session, test.script, L"btnSLIRun");  // the box is up on the UI thread
            started = tests::WaitUntil([&] { return tests::IsFile(test.marker); });
        });
        session.OnUi(clickDelete);
        boxes.WhileShown(nullptr);
        ASSERT_TRUE(started);
        const std::vector<tests::RecordedBox> shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, test.refusal);
        for (const tests::RecordedBox& box : shown) EXPECT_EQ(box.owner, session.Hwnd()) << base::WStringToUtf8(box.text);
        EXPECT_NE(::GetFileAttributesW(test.deleted.c_str()), INVALID_FILE_ATTRIBUTES) << "the running script stays";

        session.OnUi([&] { Click(session, test.script, L"btnSLIStop"); });
        ASSERT_TRUE(boxes.WaitForCount(3));
        ASSERT_TRUE(tests::WaitUntil([&] { return !session.Window().IsRunBusy(); }));
        boxes.TakeTexts();
        session.OnUi(clickDelete);
        EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{test.question});
        EXPECT_EQ(::GetFileAttributesW(test.deleted.c_str()), INVALID_FILE_ATTRIBUTES) << "deleted once the run is over";
    }
}
