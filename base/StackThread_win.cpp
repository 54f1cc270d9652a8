// Threads with a stack reservation of the caller's choice.
#include "base/StackThread.h"

#include <windows.h>

#include "base/ScopedHandle_win.h"

namespace base {
namespace {

DWORD WINAPI RunWork(void* parameter) {
    (*static_cast<const std::function<void()>*>(parameter))();
    return 0;
}

}  // namespace

void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work) {
    // The size is the reservation; pages are committed as the stack grows.
    const ScopedKernelHandle thread(CreateThread(nullptr, stackBytes, RunWork, const_cast<std::function<void()>*>(&work),
                                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (!thread.IsValid()) {
        work();
        return;
    }
    WaitForSingleObject(thread.Get(), INFINITE);
}

}  // namespace base
