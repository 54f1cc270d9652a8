// Synthetic input for the tests that need the low-level hooks, and the message loop they
// run meanwhile. Test thread only.
#pragma once
#include <windows.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tests {

// Dispatches what is queued for this thread, then keeps doing so until `done` holds or
// three seconds pass; gives `done`.
inline bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + 3000;
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done()) return true;
        Sleep(5);
    } while (GetTickCount64() < end);
    return done();
}

inline INPUT KeyInput(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

inline INPUT MouseInput(DWORD flags, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    return input;
}

// Injects `inputs` from another thread (after `before`, when given) while this one pumps
// until all are in and `done` holds: under Wine, SendInput waits for the low-level hooks,
// which run in the hooking thread's message loop, so a hooking thread that injects
// itself stalls. Gives false when the time ran out or not every input was taken.
inline bool InjectUntil(std::vector<INPUT> inputs, const std::function<bool()>& done,
                        const std::function<void()>& before = nullptr) {
    std::atomic<bool> sent{false};
    UINT taken = 0;
    std::thread sender([&] {
        if (before) before();
        taken = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        sent = true;
    });
    const bool reached = PumpUntil([&] { return sent && done(); });
    sender.join();
    return reached && taken == inputs.size();
}

}  // namespace tests
