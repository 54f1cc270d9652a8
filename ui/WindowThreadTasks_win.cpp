// WindowThreadTasks: a message-only window whose one message runs the task it carries.
#include "ui/WindowThreadTasks.h"

#include <exception>

namespace ui {
namespace {

constexpr wchar_t kClassName[] = L"TvWindowThreadTasks";
constexpr UINT kRunTaskMessage = WM_APP + 0x3A5;

// What one sent message carries; lives on the sender's stack for the whole send.
struct SentTask {
    const std::function<void()>* task;
    std::exception_ptr error;
};

}  // namespace

bool TaskTarget::Send(const std::function<void()>& task) const {
    if (window_ == nullptr) return false;
    if (::GetCurrentThreadId() == threadId_) {
        if (!::IsWindow(window_)) return false;
        task();
        return true;
    }
    SentTask sent{&task, nullptr};
    const LRESULT ran = ::SendMessageW(window_, kRunTaskMessage, 0, reinterpret_cast<LPARAM>(&sent));
    if (sent.error) std::rethrow_exception(sent.error);
    return ran != 0;  // 0: the window is gone and nothing ran
}

WindowThreadTasks::WindowThreadTasks() : threadId_(::GetCurrentThreadId()) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &WindowThreadTasks::WindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    ::RegisterClassExW(&wc);  // fails harmlessly when another object registered it
    hwnd_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ::GetModuleHandleW(nullptr),
                              nullptr);
}

WindowThreadTasks::~WindowThreadTasks() {
    if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
}

// No exception may cross the window procedure: it travels back to the sender instead.
LRESULT CALLBACK WindowThreadTasks::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunTaskMessage) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    auto* sent = reinterpret_cast<SentTask*>(lParam);
    try {
        (*sent->task)();
    } catch (...) {
        sent->error = std::current_exception();
    }
    return 1;
}

}  // namespace ui
