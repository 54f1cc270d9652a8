// The console's log queue: text handed over in order with one wake per batch, and a
// writer far ahead of the console waits for it, but never for a console that is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "editor/ConsoleLogQueue_win.h"

namespace {

constexpr UINT kWake = WM_APP + 7;

// A window of this thread that only receives the wakes.
class Reader {
public:
    Reader() : hwnd_(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)) {}
    ~Reader() { Close(); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    HWND Window() const { return hwnd_; }
    void Close() {
        if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    // The wakes posted since the last call.
    int Wakes() const {
        int wakes = 0;
        MSG msg{};
        while (::PeekMessageW(&msg, hwnd_, kWake, kWake, PM_REMOVE)) ++wakes;
        return wakes;
    }

private:
    HWND hwnd_;
};

bool WaitFor(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!flag && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return flag;
}

TEST(ConsoleLogQueue, HandsTextOverInOrderWithOneWakePerBatch) {
    Reader reader;
    editor::ConsoleLogQueue queue(reader.Window(), kWake);
    queue.Put("one\r\n");
    queue.Put("two\r\n");
    EXPECT_EQ(reader.Wakes(), 1);
    EXPECT_EQ(queue.Take(), "one\r\ntwo\r\n");
    EXPECT_EQ(queue.Take(), "");
    queue.Put("three\r\n");
    EXPECT_EQ(reader.Wakes(), 1) << "woken again after a take";
    EXPECT_EQ(queue.Take(), "three\r\n");
}

TEST(ConsoleLogQueue, AWriterFarAheadWaitsForTheReader) {
    Reader reader;
    editor::ConsoleLogQueue queue(reader.Window(), kWake);
    const std::string backlog(editor::ConsoleLogQueue::kBacklogBytes + 1, 'x');
    std::atomic<bool> started{false};
    std::atomic<bool> put{false};
    std::thread writer([&] {
        queue.Put(backlog);
        started = true;
        queue.Put("next");
        put = true;
    });
    ASSERT_TRUE(WaitFor(started));
    // Nothing can show that the writer waits but time: a short look is enough to see it
    // has not gone on by itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(put);
    EXPECT_EQ(queue.Take(), backlog);
    EXPECT_TRUE(WaitFor(put));
    writer.join();
    EXPECT_EQ(queue.Take(), "next");

    reader.Close();
    queue.Put(backlog);
    queue.Put("kept while nobody reads");  // returns: the reader is gone
    EXPECT_EQ(queue.Take(), backlog + "kept while nobody reads");
}

}  // namespace
