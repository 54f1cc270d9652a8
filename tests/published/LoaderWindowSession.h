// The loader window as a published executable's start shows it (created, centred, shown
// modally), on a UI thread of its own, so that a test can drive it: OnUi runs test code
// on the window's UI thread and returns when it has run.
#pragma once
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ScriptLoaderFrameWnd.h"
#include "base/WorkerThread.h"
#include "tests/workbench/WorkbenchTestSupport.h"
#include "toolkit/core/UIManager.h"
#include "ui/WindowThreadTasks.h"

namespace tests {

class LoaderWindowSession {
public:
    explicit LoaderWindowSession(CScriptLoaderFrameWnd::Options options) {
        auto state = std::make_shared<State>();
        std::future<Created> created = state->created.get_future();
        state_ = state;
        thread_.Start(1 << 20,
                      [options = std::move(options), state]() mutable { RunWindow(std::move(options), *state); });
        created_ = created.get();
    }
    ~LoaderWindowSession() { Close(); }
    LoaderWindowSession(const LoaderWindowSession&) = delete;
    LoaderWindowSession& operator=(const LoaderWindowSession&) = delete;

    bool IsCreated() const { return created_.window != nullptr; }
    const std::wstring& LayoutFailure() const { return created_.layoutFailure; }
    HWND Hwnd() const { return created_.hwnd; }

    // Runs `code` on the window's UI thread.
    void OnUi(const std::function<void()>& code) { ASSERT_TRUE(created_.tasks.Send(code)); }

    // A click on the named control, as the toolkit reports one.
    void Click(const wchar_t* name) {
        OnUi([&] {
            DuiLib::CControlUI* control = Manager().FindControl(name);
            ASSERT_NE(control, nullptr);
            Manager().SendNotify(control, L"click");
        });
    }
    std::wstring Text(const wchar_t* name) {
        std::wstring text;
        OnUi([&] {
            DuiLib::CControlUI* control = Manager().FindControl(name);
            ASSERT_NE(control, nullptr);
            text = control->GetText();
        });
        return text;
    }
    // Waits until the window's run (if any) has ended and its slot is free.
    bool WaitUntilIdle() {
        return WaitUntil([this] {
            bool busy = true;
            OnUi([&] { busy = created_.window->IsRunBusy(); });
            return !busy;
        });
    }
    // Where the control is placed; the window is painted first, which places them.
    RECT Pos(const wchar_t* name) {
        RECT pos{};
        OnUi([&] {
            ::UpdateWindow(created_.hwnd);
            DuiLib::CControlUI* control = Manager().FindControl(name);
            ASSERT_NE(control, nullptr);
            pos = control->GetPos();
        });
        return pos;
    }

    // Clicks "closebtn" (once) and waits for the window's thread to end. True when the
    // window's worker had ended by then (see CScriptLoaderFrameWnd::WorkerEnded).
    bool Close() {
        if (!closed_ && IsCreated()) Click(L"closebtn");
        closed_ = true;
        thread_.WaitPumpingSends(std::chrono::minutes(5));
        return state_->workerEnded;
    }

private:
    struct Created {
        CScriptLoaderFrameWnd* window = nullptr;  // null when Create failed
        ui::TaskTarget tasks;
        std::wstring layoutFailure;
        HWND hwnd = nullptr;
    };
    struct State {
        std::promise<Created> created;
        std::atomic<bool> workerEnded{false};
    };

    static void RunWindow(CScriptLoaderFrameWnd::Options options, State& state) {
        ui::WindowThreadTasks tasks;
        CScriptLoaderFrameWnd window(std::move(options));
        const HWND hwnd = window.Create(nullptr, L"Tessavond", WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                        WS_EX_WINDOWEDGE | WS_EX_ACCEPTFILES);
        if (hwnd != nullptr) window.CenterWindow();
        state.created.set_value({hwnd != nullptr ? &window : nullptr, tasks.Target(), window.LayoutFailure(), hwnd});
        if (hwnd != nullptr) window.ShowModal();
        state.workerEnded = window.WorkerEnded();
    }

    DuiLib::CPaintManagerUI& Manager() { return created_.window->GetPaintManager(); }

    std::shared_ptr<State> state_;  // kept alive by the window's thread too
    base::WorkerThread thread_;
    Created created_;
    bool closed_ = false;
};

}  // namespace tests
