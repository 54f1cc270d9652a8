// WorkerThread: CreateThread with a stack reservation, and a wait that keeps serving
// messages sent to the waiting thread.
#include "base/WorkerThread.h"

#include <exception>
#include <memory>

namespace base {
namespace {

DWORD WINAPI ThreadEntry(void* parameter) {
    const std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(parameter));
    try {
        (*body)();
    } catch (...) {
        // Nothing may unwind into the system's thread start; the body reports its own failures.
    }
    return 0;
}

}  // namespace

bool WorkerThread::Start(std::size_t stackBytes, std::function<void()> body) {
    if (handle_) return false;
    auto parameter = std::make_unique<std::function<void()>>(std::move(body));
    HANDLE thread = ::CreateThread(nullptr, stackBytes, ThreadEntry, parameter.get(),
                                   STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) return false;
    parameter.release();  // the thread owns it now
    handle_.emplace(thread);
    return true;
}

bool WorkerThread::WaitPumpingSends(std::chrono::milliseconds timeout) const {
    if (!handle_) return true;
    const HANDLE thread = handle_->Get();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const DWORD waitMs = left.count() > 0 ? static_cast<DWORD>(left.count()) : 0;
        const DWORD result = ::MsgWaitForMultipleObjects(1, &thread, FALSE, waitMs, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_OBJECT_0 + 1) return false;  // timed out or failed
        MSG msg{};
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);  // delivers the sent messages
    }
}

void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work) {
    std::exception_ptr error;
    const auto keepingError = [&work, &error] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    };
    WorkerThread thread;
    if (!thread.Start(stackBytes, keepingError)) {
        work();
        return;
    }
    while (!thread.WaitPumpingSends(std::chrono::hours(1))) {
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace base
