// The main window as the program's entry runs it (created, centred, shown modally), on a
// UI thread of its own over a library in a scratch folder, so that a test can drive it:
// OnUi runs test code on the window's UI thread and returns when it has run.
#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "app/DuiFrameWnd.h"
#include "app/ScriptHotKeyIds.h"
#include "base/Utf.h"
#include "base/WorkerThread.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/controls/UIListElement.h"
#include "toolkit/controls/UIOption.h"
#include "toolkit/core/UIManager.h"

namespace tests {

class MainWindowSession {
public:
    // `readScriptFolder`: the window's folder reads, when a test replaces them.
    explicit MainWindowSession(const std::wstring& scriptsRoot, std::size_t runStackBytes = app::kRunThreadStackBytes,
                               app::ScriptFolderReader readScriptFolder = nullptr) {
        CDuiFrameWnd::Options options;
        options.scriptsRoot = scriptsRoot;
        options.hotKeyIds = app::AddScriptHotKeyAtoms();
        options.runStackBytes = runStackBytes;
        options.readScriptFolder = std::move(readScriptFolder);
        std::promise<CDuiFrameWnd*> created;
        std::future<CDuiFrameWnd*> window = created.get_future();
        auto shared = std::make_shared<std::promise<CDuiFrameWnd*>>(std::move(created));
        thread_.Start(1 << 20, [options, shared]() mutable { RunWindow(std::move(options), *shared); });
        window_ = window.get();
        hwnd_ = window_->GetHWND();
    }
    ~MainWindowSession() { Close(); }
    MainWindowSession(const MainWindowSession&) = delete;
    MainWindowSession& operator=(const MainWindowSession&) = delete;

    CDuiFrameWnd& Window() { return *window_; }
    HWND Hwnd() const { return hwnd_; }
    bool IsOpen() const { return !closed_; }

    // Runs `code` on the window's UI thread.
    void OnUi(const std::function<void()>& code) { ASSERT_TRUE(window_->UiTasks().Send(code)); }

    // Waits until the listing a folder click started has filled the script list: the
    // click reads the folder off the UI thread.
    void WaitForScriptList() {
        bool reading = true;
        ASSERT_TRUE(WaitUntil([&] {
            OnUi([&] { reading = window_->IsReadingScripts(); });
            return !reading;
        }));
    }

    // Clicks "closebtn" and waits for the modal loop and the window object to end.
    void Close() {
        if (closed_) return;
        closed_ = true;
        OnUi([this] { SendNotify(Find(L"closebtn"), L"click"); });
        thread_.WaitPumpingSends(std::chrono::minutes(5));
    }
    // Waits for the modal loop to end after a close from elsewhere; false, with the
    // window still open, after `timeout`.
    bool WaitForEnd(std::chrono::milliseconds timeout) {
        if (!thread_.WaitPumpingSends(timeout)) return false;
        closed_ = true;
        return true;
    }

    // Clicks the control `sender` gives on the UI thread without waiting for the click to
    // end: it opens a modal window (or box) whose loop runs until that window closes.
    std::future<void> ClickWithoutWaiting(const std::function<DuiLib::CControlUI*()>& sender) {
        return std::async(std::launch::async, [this, sender] { OnUi([&] { SendNotify(sender(), L"click"); }); });
    }

    // ---- UI thread only ----
    DuiLib::CPaintManagerUI& Manager() { return window_->GetPaintManager(); }
    DuiLib::CControlUI* Find(const wchar_t* name) { return Manager().FindControl(name); }
    void SendNotify(DuiLib::CControlUI* sender, const wchar_t* type) {
        ASSERT_NE(sender, nullptr) << base::WStringToUtf8(type);
        Manager().SendNotify(sender, type);
    }
    DuiLib::CListUI* ScriptList() { return static_cast<DuiLib::CListUI*>(Find(L"lstScripts")->GetInterface(L"List")); }
    // The script row showing `fileName`, or null.
    DuiLib::CControlUI* ScriptRow(const std::wstring& fileName) {
        DuiLib::CListUI* list = ScriptList();
        for (int i = 0; i < list->GetCount(); ++i) {
            DuiLib::CControlUI* row = list->GetItemAt(i);
            if (RowPart(row, L"lblSLIScriptName")->GetText() == fileName) return row;
        }
        return nullptr;
    }
    // A named control of a script or folder row.
    DuiLib::CControlUI* RowPart(DuiLib::CControlUI* row, const wchar_t* name) {
        auto* container = static_cast<DuiLib::CContainerUI*>(row->GetInterface(L"Container"));
        return container != nullptr ? container->FindSubControl(name) : nullptr;
    }
    // The folder row showing `name` (the first one), or null.
    DuiLib::CControlUI* FolderRow(const std::wstring& name) {
        auto* list = static_cast<DuiLib::CContainerUI*>(Find(L"vlDirList")->GetInterface(L"Container"));
        for (int i = 0; i < list->GetCount(); ++i) {
            DuiLib::CControlUI* row = list->GetItemAt(i);
            if (RowPart(row, L"optDirName")->GetText() == name) return row;
        }
        return nullptr;
    }

private:
    static void RunWindow(CDuiFrameWnd::Options options, std::promise<CDuiFrameWnd*>& created) {
        CDuiFrameWnd window(std::move(options));
        window.Create(nullptr, L"Tessavond", WS_VISIBLE | WS_OVERLAPPEDWINDOW, WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
        window.CenterWindow();
        created.set_value(&window);
        window.ShowModal();
    }

    base::WorkerThread thread_;
    bool closed_ = false;
    CDuiFrameWnd* window_ = nullptr;  // lives on the UI thread's stack until the loop ends
    HWND hwnd_ = nullptr;
};

}  // namespace tests
