// Log text on its way from a script's thread to the debug console, handed over without
// waiting for the console's thread: the script goes on logging while the console shows
// what came before. The writer keeps text here and the reader's window is woken with one
// posted message; the reader takes everything kept so far, in order.
#pragma once
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>

namespace editor {

class ConsoleLogQueue {
public:
    // Kept text beyond which a writer waits for the reader (see Put).
    static constexpr size_t kBacklogBytes = size_t{1} << 20;

    // `wake` is posted to `reader` when text waits and no wake is on its way.
    ConsoleLogQueue(HWND reader, UINT wake) : reader_(reader), wake_(wake) {}
    ConsoleLogQueue(const ConsoleLogQueue&) = delete;
    ConsoleLogQueue& operator=(const ConsoleLogQueue&) = delete;

    // Any thread but the reader's: keeps `utf8` after the text kept before. While more
    // than kBacklogBytes wait, it first waits for the reader to take them, so that a
    // script that logs without end goes at the console's pace instead of heaping up its
    // text; not once the reader's window is gone. A wake that cannot be posted (the
    // reader's queue is full) is tried again at the next Put.
    void Put(std::string_view utf8);
    // The reader's thread: everything kept since the last Take, in the order it came.
    std::string Take();

private:
    const HWND reader_;  // not owned
    const UINT wake_;
    std::mutex mutex_;
    std::condition_variable taken_;
    std::string text_;    // guarded by mutex_
    bool woken_ = false;  // guarded by mutex_: a wake was posted and no Take has followed
};

}  // namespace editor
