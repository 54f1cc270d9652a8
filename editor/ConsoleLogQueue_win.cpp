// Handing log text to the console's thread.
#include "editor/ConsoleLogQueue_win.h"

#include <chrono>

namespace editor {
namespace {

// How often a waiting writer looks whether the reader's window is still there.
constexpr std::chrono::milliseconds kReaderCheck(100);

}  // namespace

void ConsoleLogQueue::Put(std::string_view utf8) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (text_.size() > kBacklogBytes && ::IsWindow(reader_)) taken_.wait_for(lock, kReaderCheck);
    text_.append(utf8);
    if (!woken_) woken_ = ::PostMessageW(reader_, wake_, 0, 0) != FALSE;
}

std::string ConsoleLogQueue::Take() {
    std::string taken;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        woken_ = false;
        taken.swap(text_);
    }
    taken_.notify_all();
    return taken;
}

}  // namespace editor
