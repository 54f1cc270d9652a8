// Pumping the editor's messages until the queue is idle.
#include "tests/editor/EditorPump.h"

#include <windows.h>

#include "toolkit/core/UIManager.h"

namespace tests {
namespace {

constexpr int kMinimumRounds = 2;
constexpr int kQuietRounds = 2;
constexpr DWORD kRoundMs = 5;

bool DeliverOne() {
    MSG msg{};
    // Returns false on an empty queue; PM_REMOVE takes each message off, so repeated calls walk
    // the whole queue.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
    if (!DuiLib::CPaintManagerUI::TranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return true;
}

}  // namespace

void PumpUntilIdle() {
    int quiet = 0;
    // Ends after two consecutive rounds that delivered nothing, each round draining the queue and
    // then sleeping 5 ms; e.g. busy, empty, empty stops after three rounds, about 15 ms.
    for (int round = 0; round < kMinimumRounds || quiet < kQuietRounds; ++round) {
        bool delivered = false;
        while (DeliverOne()) delivered = true;
        quiet = delivered ? 0 : quiet + 1;
        ::Sleep(kRoundMs);
    }
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // done() is asked before the deadline is checked, so a condition that is already true returns
    // true even with a zero timeout.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        while (DeliverOne()) {
        }
        ::Sleep(kRoundMs);
    }
    return true;
}

}  // namespace tests
