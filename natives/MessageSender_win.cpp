// The helper thread behind window calls that may block.
#include "natives/MessageSender_win.h"

#include <atomic>
#include <utility>

#include "base/ScopedHandle_win.h"

namespace natives {
namespace {

constexpr DWORD kWaitSliceMs = 20;  // a stop takes effect within one slice

}  // namespace

// Written by the script thread before `ready` is set and read by the helper after;
// written by the helper before `done` is set and read by the script thread after.
struct MessageSender::Shared {
    base::ScopedKernelHandle ready{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    base::ScopedKernelHandle done{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<bool> quit{false};
    WindowCall call;
};

MessageSender::~MessageSender() {
    if (!helper_.joinable()) return;
    shared_->quit.store(true);
    SetEvent(shared_->ready.Get());
    if (abandoned_)
        helper_.detach();  // it ends when the call it is in returns
    else
        helper_.join();
}

bool MessageSender::StartHelper() {
    shared_ = std::make_shared<Shared>();
    if (!shared_->ready.IsValid() || !shared_->done.IsValid()) return false;
    helper_ = std::thread([shared = shared_] {
        for (;;) {
            WaitForSingleObject(shared->ready.Get(), INFINITE);
            if (shared->quit.load()) return;
            shared->call.body(shared->call);
            SetEvent(shared->done.Get());
        }
    });
    return true;
}

// Sent messages to the script thread's own windows are answered while waiting, as
// SendMessageW itself would do: the target may call back into them.
bool MessageSender::HasHelper() { return helper_.joinable() || StartHelper(); }

bool MessageSender::WaitForHelper(engine::ScriptEngine& engine) {
    HANDLE done = shared_->done.Get();
    for (;;) {
        const DWORD status = MsgWaitForMultipleObjectsEx(1, &done, kWaitSliceMs, QS_SENDMESSAGE, 0);
        if (status == WAIT_OBJECT_0) return true;
        if (status == WAIT_OBJECT_0 + 1) {
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        } else if (status == WAIT_FAILED && WaitForSingleObject(done, kWaitSliceMs) == WAIT_OBJECT_0) {
            return true;
        }
        if (engine.IsStopRequested()) return false;
    }
}

bool MessageSender::Run(engine::ScriptEngine& engine, WindowCall& call) {
    if (abandoned_ || engine.IsStopRequested()) return false;
    const bool ownWindow = GetWindowThreadProcessId(call.window, nullptr) == GetCurrentThreadId();
    if (ownWindow || !HasHelper()) {
        call.body(call);  // without events for a helper, the call can only be made here
        return true;
    }
    std::swap(shared_->call, call);
    SetEvent(shared_->ready.Get());
    if (!WaitForHelper(engine)) {
        abandoned_ = true;
        return false;
    }
    std::swap(shared_->call, call);
    return true;
}

}  // namespace natives
