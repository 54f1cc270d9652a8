// The one-slot worker: a job that throws ends only that job, a busy slot refuses the
// next one, and a quit drops a job that was still pending.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "base/SlotWorker.h"

namespace {

constexpr std::size_t kStackBytes = 256 * 1024;

struct Job {
    bool throws = false;
};

// True once the worker's slot is empty, within a few polls.
bool WaitUntilIdle(const base::SlotWorker<Job>& worker) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (worker.HasJob()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SlotWorker, AJobThatThrowsEndsOnlyThatJob) {
    std::atomic<int> served{0};
    base::SlotWorker<Job> worker([&served](Job& job, const std::atomic<bool>&) {
        ++served;
        if (job.throws) throw std::runtime_error("the job failed");
    });
    ASSERT_TRUE(worker.Start(kStackBytes));
    auto failing = std::make_unique<Job>();
    failing->throws = true;
    ASSERT_TRUE(worker.Submit(std::move(failing)));
    ASSERT_TRUE(WaitUntilIdle(worker)) << "the slot is emptied after a job that threw";
    ASSERT_TRUE(worker.Submit(std::make_unique<Job>()));
    ASSERT_TRUE(WaitUntilIdle(worker));
    EXPECT_EQ(served.load(), 2);
}

TEST(SlotWorker, ABusySlotRefusesAJobAndAQuitDropsAPendingOne) {
    std::atomic<int> served{0};
    base::SlotWorker<Job> worker([&served](Job&, const std::atomic<bool>&) { ++served; });
    ASSERT_TRUE(worker.Submit(std::make_unique<Job>()));  // pending: the thread is not started yet
    EXPECT_FALSE(worker.Submit(std::make_unique<Job>())) << "one job at a time";
    worker.Quit();
    ASSERT_TRUE(worker.Start(kStackBytes));
    EXPECT_TRUE(worker.WaitPumpingSends(std::chrono::seconds(5))) << "the thread ends without serving";
    EXPECT_EQ(served.load(), 0);
}

}  // namespace
