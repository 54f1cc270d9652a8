// The main window's folder and script lists, selection, the left menu, publishing
// without a selection and the controls the window makes for its layout.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <future>
#include <set>

#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/controls/UIHotKeyText.h"
#include "toolkit/controls/UILabel.h"
#include "toolkit/layouts/UIContainer.h"
#include "toolkit/layouts/UILayouts.h"
#include "ui/CWndUI.h"

namespace {

using Names = std::multiset<std::wstring>;

// Sets a file's last change to a local time.
void SetLocalWriteTime(const std::wstring& path, WORD year, WORD month, WORD day, WORD hour, WORD minute) {
    SYSTEMTIME local{year, month, 0, day, hour, minute, 0, 0};
    SYSTEMTIME utc{};
    FILETIME written{};
    ASSERT_TRUE(::TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc));
    ASSERT_TRUE(::SystemTimeToFileTime(&utc, &written));
    HANDLE file = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &written));
    ::CloseHandle(file);
}

std::wstring Root(const tests::TempFolder& folder) {
    std::wstring root = folder.Path();
    root.pop_back();
    return root;
}

Names ShownScripts(tests::MainWindowSession& session) {
    Names names;
    DuiLib::CListUI* list = session.ScriptList();
    for (int i = 0; i < list->GetCount(); ++i) {
        names.insert(std::wstring(session.RowPart(list->GetItemAt(i), L"lblSLIScriptName")->GetText()));
    }
    return names;
}

Names ShownFolders(tests::MainWindowSession& session) {
    Names names;
    auto* list = static_cast<DuiLib::CContainerUI*>(session.Find(L"vlDirList")->GetInterface(L"Container"));
    for (int i = 0; i < list->GetCount(); ++i) {
        names.insert(std::wstring(session.RowPart(list->GetItemAt(i), L"optDirName")->GetText()));
    }
    return names;
}

void Select(tests::MainWindowSession& session, DuiLib::CControlUI* folderRow) {
    static_cast<DuiLib::COptionUI*>(session.RowPart(folderRow, L"optDirName")->GetInterface(L"Option"))->Selected(true);
}

}  // namespace

TEST(MainWindowLists, ShowTheLibraryAsItsFoldersHoldIt) {
    tests::TempFolder folder;
    for (const wchar_t* file : {L"a.js", L"B.JS", L"c.coffee", L"_hidden.js", L"d.json", L"e.js.bak", L"noext"}) {
        tests::WriteBytes(folder / file, "var x = 1;\n");
    }
    tests::WriteBytes(folder / L"a.ini", "[HotKey]\r\nStart=Ctrl + Alt + F9\r\n");
    SetLocalWriteTime(folder / L"a.js", 2015, 1, 3, 9, 5);
    for (const wchar_t* sub : {L"sub", L"_res", L"未分类", L"sub\\deeper"}) tests::MakeFolder(folder / sub);
    tests::WriteBytes(folder / L"sub\\s.js", "var y = 2;\n");
    const std::wstring root = Root(folder);

    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    session.OnUi([&] {
        EXPECT_EQ(ShownFolders(session), (Names{L"未分类", L"未分类", L"sub"}));
        EXPECT_EQ(ShownScripts(session), (Names{L"a.js", L"B.JS", L"c.coffee"}));
        EXPECT_EQ(session.Window().CurrentFolder(), root);

        auto* dirList = static_cast<DuiLib::CContainerUI*>(session.Find(L"vlDirList")->GetInterface(L"Container"));
        DuiLib::CControlUI* rootRow = dirList->GetItemAt(0);
        EXPECT_EQ(session.RowPart(rootRow, L"optDirName")->GetUserData(), root);
        EXPECT_EQ(session.RowPart(rootRow, L"btnDelDir"), nullptr);
        EXPECT_NE(session.RowPart(rootRow, L"btnRefreshFileList"), nullptr);
        for (int i = 1; i < dirList->GetCount(); ++i) {
            DuiLib::CControlUI* row = dirList->GetItemAt(i);
            const std::wstring name = session.RowPart(row, L"optDirName")->GetText();
            SCOPED_TRACE(base::WStringToUtf8(name));
            EXPECT_EQ(session.RowPart(row, L"optDirName")->GetUserData(), root + L"\\" + name);
            EXPECT_EQ(session.RowPart(row, L"btnDelDir") != nullptr, name != L"未分类");
        }

        DuiLib::CControlUI* a = session.ScriptRow(L"a.js");
        EXPECT_EQ(a->GetUserData(), root + L"\\a.js");
        EXPECT_EQ(session.RowPart(a, L"lblSLIStartHotKey")->GetText(), L"启动: Ctrl + Alt + F9");
        EXPECT_EQ(session.RowPart(a, L"lblSLIStopHotKey")->GetText(), L"停止: 无");
        EXPECT_EQ(session.RowPart(a, L"lblSLIScriptModifyTime")->GetText(), L"2015-1-3 9:5");
    });
    session.OnUi([&] {
        Select(session, session.FolderRow(L"sub"));
        EXPECT_EQ(session.Window().CurrentFolder(), root + L"\\sub");
    });
    session.WaitForScriptList();
    session.OnUi([&] {
        EXPECT_EQ(ShownScripts(session), Names{L"s.js"});
        session.SendNotify(session.RowPart(session.FolderRow(L"未分类"), L"btnRefreshFileList"), L"click");
        EXPECT_EQ(session.Window().CurrentFolder(), root);
    });
    session.WaitForScriptList();
    session.OnUi([&] { EXPECT_EQ(ShownScripts(session), (Names{L"a.js", L"B.JS", L"c.coffee"})); });
}

// A click on a folder returns before the folder is read: while a slow disk is read the
// window answers and its list shows nothing of the folder before; a folder clicked
// meanwhile is listed, and the slow read's result, overtaken, never replaces it.
TEST(MainWindowLists, TheWindowAnswersWhileAFolderIsRead) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    for (const wchar_t* sub : {L"slow", L"fast"}) tests::MakeFolder(folder / sub);
    tests::WriteBytes(folder / L"slow\\s.js", "var s = 1;\n");
    tests::WriteBytes(folder / L"fast\\f.js", "var f = 1;\n");
    const std::wstring root = Root(folder);
    const std::wstring slowFolder = root + L"\\slow";
    const tests::Gate gate;
    const app::ScriptFolderReader slowDisk = [gate, slowFolder](const std::wstring& shown) {
        if (shown == slowFolder) gate.Pass();
        return app::ReadScriptFolder(shown);
    };
    tests::BoxLog boxes;
    tests::MainWindowSession session(root, app::kRunThreadStackBytes, slowDisk);

    session.OnUi([&] { Select(session, session.FolderRow(L"slow")); });
    ASSERT_TRUE(gate.WaitForArrivals(1));
    DWORD_PTR answer = 0;
    EXPECT_NE(::SendMessageTimeoutW(session.Hwnd(), WM_NULL, 0, 0, SMTO_BLOCK, 20000, &answer), 0);
    session.OnUi([&] {
        EXPECT_TRUE(session.Window().IsReadingScripts());
        EXPECT_EQ(session.Window().CurrentFolder(), slowFolder);
        EXPECT_EQ(ShownScripts(session), Names{});
        Select(session, session.FolderRow(L"fast"));
    });
    session.WaitForScriptList();
    session.OnUi([&] { EXPECT_EQ(ShownScripts(session), Names{L"f.js"}); });

    gate.Open();
    session.OnUi([&] { Select(session, session.FolderRow(L"slow")); });
    ASSERT_TRUE(gate.WaitForArrivals(2));
    session.WaitForScriptList();
    session.OnUi([&] { EXPECT_EQ(ShownScripts(session), Names{L"s.js"}); });
}

// The left menu turns the pages; publishing wants a selected script, which a row click
// makes (the publisher it then opens: MainWindowChildren); the window hosts a native
// window for "WndMediaDisplay" (its own layout already shows that "Caption",
// "PlayPanel" and "Playlist" are answered).
TEST(MainWindowLists, MenuPagesSelectionAndLayoutElements) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    session.OnUi([&] {
        auto* pages = static_cast<DuiLib::CTabLayoutUI*>(session.Find(L"switch")->GetInterface(L"TabLayout"));
        static_cast<DuiLib::COptionUI*>(session.Find(L"quickguidoption")->GetInterface(L"Option"))->Selected(true);
        EXPECT_EQ(pages->GetCurSel(), 1);
        static_cast<DuiLib::COptionUI*>(session.Find(L"myscriptoption")->GetInterface(L"Option"))->Selected(true);
        EXPECT_EQ(pages->GetCurSel(), 0);

        session.SendNotify(session.Find(L"btnPublish"), L"click");
        session.SendNotify(session.ScriptRow(L"a.js"), L"itemclick");
        EXPECT_EQ(session.Window().SelectedScript(), Root(folder) + L"\\a.js");
    });
    const std::vector<tests::RecordedBox> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, L"没有选择任何脚本");
    EXPECT_EQ(shown[0].caption, L"警告");
    EXPECT_EQ(shown[0].owner, session.Hwnd());

    session.OnUi([&] {
        CDuiFrameWnd& window = session.Window();
        EXPECT_EQ(window.CreateControl(L"NoSuchElement"), nullptr);
        std::unique_ptr<DuiLib::CControlUI> media(window.CreateControl(L"wndmediadisplay"));
        auto* host = dynamic_cast<CWndUI*>(media.get());
        ASSERT_NE(host, nullptr) << "names are compared without letter case";
        HWND hosted = host->GetHostedWindow();
        wchar_t className[32] = {};
        wchar_t text[32] = {};
        ::GetClassNameW(hosted, className, 32);
        ::GetWindowTextW(hosted, text, 32);
        EXPECT_EQ(std::wstring(className), L"#32770");
        EXPECT_EQ(std::wstring(text), L"WndMediaDisplay");
        EXPECT_EQ(::GetParent(hosted), session.Hwnd());
    });
}

// A row's settings button opens the hotkey settings modally, owned by the main window;
// when they close, the row shows the hotkey texts the ini holds now.
TEST(MainWindowLists, TheSettingsWindowIsOwnedAndTheRowFollowsIt) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::BoxLog boxes;
    tests::MainWindowSession session(Root(folder));
    std::future<void> clicked = std::async(std::launch::async, [&] {
        session.OnUi([&] { session.SendNotify(session.RowPart(session.ScriptRow(L"a.js"), L"btnSLISetting"), L"click"); });
    });
    HWND settings = nullptr;
    ASSERT_TRUE(tests::WaitUntil([&] { return (settings = ::FindWindowW(nullptr, L"设置")) != nullptr; }));
    EXPECT_EQ(::GetWindow(settings, GW_OWNER), session.Hwnd());
    EXPECT_TRUE(tests::WaitUntil([&] { return !::IsWindowEnabled(session.Hwnd()); })) << "modal over the main window";
    tests::WriteBytes(folder / L"a.ini", "[HotKey]\r\nStart=Ctrl + F6\r\nStop=Ctrl + F7\r\n");
    ::PostMessageW(settings, WM_CLOSE, 0, 0);
    clicked.get();
    session.OnUi([&] {
        DuiLib::CControlUI* row = session.ScriptRow(L"a.js");
        EXPECT_EQ(session.RowPart(row, L"lblSLIStartHotKey")->GetText(), L"启动: Ctrl + F6");
        EXPECT_EQ(session.RowPart(row, L"lblSLIStopHotKey")->GetText(), L"停止: Ctrl + F7");
        EXPECT_TRUE(::IsWindowEnabled(session.Hwnd()));
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Every hotkey text the settings window can write (all four modifiers before any key the
// hot-key box takes) fits the hotkey labels of a row, in the font they are painted with,
// at the window's own size.
TEST(MainWindowLists, HotKeyLabelsHoldEveryHotKeyTextWhole) {
    tests::TempFolder folder;
    tests::WriteBytes(folder / L"a.js", "var x = 1;\n");
    tests::MainWindowSession session(Root(folder));
    session.OnUi([&] {
        ::UpdateWindow(session.Hwnd());  // lays the window out
        DuiLib::CControlUI* row = session.ScriptRow(L"a.js");
        HDC dc = ::CreateCompatibleDC(nullptr);
        for (const wchar_t* name : {L"lblSLIStartHotKey", L"lblSLIStopHotKey"}) {
            auto* label = static_cast<DuiLib::CLabelUI*>(session.RowPart(row, name)->GetInterface(L"Label"));
            ASSERT_NE(label, nullptr);
            const RECT pos = label->GetPos();
            const RECT padding = label->GetTextPadding();
            const int room = pos.right - pos.left - padding.left - padding.right;
            const HGDIOBJ saved = ::SelectObject(dc, session.Manager().GetFont(label->GetFont()));
            const std::wstring prefix = std::wstring(name).find(L"Start") != std::wstring::npos ? L"启动: " : L"停止: ";
            std::wstring widest;
            LONG widestWidth = 0;
            for (int vk = 0; vk < 256; ++vk) {
                const auto text = DuiLib::HotKeyTextFor(vk, DuiLib::HotKeyModifiers{true, true, true, true});
                if (!text) continue;
                const std::wstring shown = prefix + *text;
                SIZE size{};
                ::GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
                if (size.cx > widestWidth) widest = shown, widestWidth = size.cx;
            }
            ::SelectObject(dc, saved);
            ASSERT_FALSE(widest.empty());
            EXPECT_LE(widestWidth, room) << base::WStringToUtf8(widest);
        }
        ::DeleteDC(dc);
    });
}
