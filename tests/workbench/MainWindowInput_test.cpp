// Real input reaching the main window: global hotkeys from synthetic keys while another
// window has the focus, and a double click posted onto a folder row.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/workbench/MainWindowSession.h"
#include "tests/workbench/WorkbenchTestSupport.h"

namespace {

// A plain top-level window of the test thread that takes the focus from the main window.
class FocusWindow {
public:
    FocusWindow() {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TvFocusWindow";
        ::RegisterClassExW(&wc);
        hwnd_ = ::CreateWindowExW(0, L"TvFocusWindow", L"focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ::SetForegroundWindow(hwnd_);
        ::SetFocus(hwnd_);
    }
    ~FocusWindow() { ::DestroyWindow(hwnd_); }
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;
    HWND Get() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

// Presses the keys in order and releases them in reverse, as synthetic input.
void PressChord(const std::vector<BYTE>& keys) {
    for (BYTE key : keys) ::keybd_event(key, 0, 0, 0);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) ::keybd_event(*it, 0, KEYEVENTF_KEYUP, 0);
}

// Handles what arrives for the test thread's windows until `done` holds (false when it
// still does not after five seconds).
bool PumpUntil(const std::function<bool()>& done) {
    const DWORD start = ::GetTickCount();
    MSG msg{};
    while (!done()) {
        if (::GetTickCount() - start > 5000) return false;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
        ::Sleep(10);
    }
    return true;
}

}  // namespace

// The row click registers the script's hotkeys; the start key clicks Run (and, while the
// script runs, clicks the disabled button, which refuses); the stop key clicks Stop.
TEST(MainWindowInput, ScriptHotKeysRunAndStopWhileAnotherWindowHasTheFocus) {
    tests::TempFolder folder;
    const std::wstring marker = folder / L"running.txt";
    tests::WriteBytes(folder / L"hot.js", tests::MarkStatement(marker) + "while (true) {}\n");
    tests::WriteBytes(folder / L"hot.ini", "[HotKey]\r\nStart=Ctrl + Alt + Shift + F9\r\nStop=ctrl+alt+shift+f10\r\n");
    std::wstring root = folder.Path();
    root.pop_back();
    tests::BoxLog boxes;
    tests::MainWindowSession session(root);
    session.OnUi([&] { session.SendNotify(session.ScriptRow(L"hot.js"), L"itemclick"); });

    FocusWindow other;
    ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == other.Get(); }));
    PressChord({VK_CONTROL, VK_MENU, VK_SHIFT, VK_F9});
    ASSERT_TRUE(tests::WaitUntil([&] { return tests::IsFile(marker); })) << "the start hotkey ran the script";
    session.OnUi([&] { EXPECT_FALSE(session.RowPart(session.ScriptRow(L"hot.js"), L"btnSLIRun")->IsEnabled()); });

    PressChord({VK_CONTROL, VK_MENU, VK_SHIFT, VK_F9});
    ASSERT_TRUE(boxes.WaitForCount(1));
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"有脚本正在运行"});

    PressChord({VK_CONTROL, VK_MENU, VK_SHIFT, VK_F10});
    ASSERT_TRUE(boxes.WaitForCount(1));
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::wstring>{L"脚本执行结束"});
}

// The mouse messages a double click makes, posted at the middle of a folder row's option,
// open its name editor: the option reports the double click.
TEST(MainWindowInput, APostedDoubleClickOnAFolderRowOpensItsNameEditor) {
    tests::TempFolder folder;
    tests::MakeFolder(folder / L"sub");
    std::wstring root = folder.Path();
    root.pop_back();
    tests::MainWindowSession session(root);
    LPARAM at = 0;
    session.OnUi([&] {
        ::UpdateWindow(session.Hwnd());  // lays the window out
        const RECT& pos = session.RowPart(session.FolderRow(L"sub"), L"optDirName")->GetPos();
        at = MAKELPARAM((pos.left + pos.right) / 2, (pos.top + pos.bottom) / 2);
    });
    ASSERT_NE(at, 0);
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        ::PostMessageW(session.Hwnd(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    bool open = false;
    ASSERT_TRUE(tests::WaitUntil([&] {
        session.OnUi([&] {
            DuiLib::CControlUI* editor = session.RowPart(session.FolderRow(L"sub"), L"edtDirName");
            open = editor != nullptr && editor->IsVisible();
        });
        return open;
    }));
    session.OnUi([&] {
        EXPECT_EQ(session.RowPart(session.FolderRow(L"sub"), L"edtDirName")->GetText(), L"sub");
        EXPECT_EQ(session.Window().CurrentFolder(), root + L"\\sub") << "the first click selected the folder";
    });
}
