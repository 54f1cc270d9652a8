// Work on a thread of its own with a chosen stack size, which std::thread cannot give.
#pragma once
#include <cstddef>
#include <functional>

namespace base {

// Runs `work` on a new thread whose stack reserves `stackBytes` and returns when the
// thread has ended. When no thread can be made, runs it on the calling thread. `work`
// must not let an exception escape (it would end the process at the thread's edge).
void RunOnThreadWithStack(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace base
