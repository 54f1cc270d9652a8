// Runs code on the thread that owns a window (its UI thread) from any other thread: a
// worker's end-of-run update, or a test driving a window that runs its modal loop on a
// thread of its own. WindowThreadTasks is created and destroyed on the UI thread; its
// TaskTarget is a copyable address that any thread may keep and send to, also after the
// WindowThreadTasks is gone (the send then fails and runs nothing).
#pragma once
#include <windows.h>

#include <functional>

namespace ui {

class TaskTarget {
public:
    TaskTarget() = default;
    TaskTarget(HWND window, DWORD threadId) : window_(window), threadId_(threadId) {}

    // Runs `task` on the owning thread and returns once it has run: directly when called
    // there, otherwise as a sent message, which that thread handles in whichever message
    // loop it is in (modal windows and message boxes included). An exception from `task`
    // is thrown again here. False, without running it, when the receiving window is gone.
    bool Send(const std::function<void()>& task) const;

private:
    HWND window_ = nullptr;  // not owned
    DWORD threadId_ = 0;
};

class WindowThreadTasks {
public:
    // Makes the message-only window that receives the tasks, on the calling thread.
    WindowThreadTasks();
    ~WindowThreadTasks();
    WindowThreadTasks(const WindowThreadTasks&) = delete;
    WindowThreadTasks& operator=(const WindowThreadTasks&) = delete;

    TaskTarget Target() const { return TaskTarget(hwnd_, threadId_); }
    bool Send(const std::function<void()>& task) const { return Target().Send(task); }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;  // owned: destroyed with this object
    DWORD threadId_ = 0;
};

}  // namespace ui
