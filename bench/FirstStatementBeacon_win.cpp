// FirstStatementBeacon: the window that receives the first statement's message.
#include "bench/FirstStatementBeacon.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

// Sent by the script's statement, so Statement() writes this number into the script text; the
// WM_APP range is left to applications.
constexpr UINT kFirstStatementMessage = WM_APP + 1;
constexpr wchar_t kClassName[] = L"TvFirstStatementBeacon";
constexpr DWORD kTimeoutMs = 20000;

// These are globals rather than members because BeaconProc gets no beacon pointer, so every beacon
// in the process shares this one flag and time.
std::atomic<bool> gArrived{false};
Clock::time_point gArrivedAt;  // written before gArrived is set

// A repeated message before Reset overwrites gArrivedAt, so ArrivedAt gives the latest report, not
// the first.
LRESULT CALLBACK BeaconProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kFirstStatementMessage) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    gArrivedAt = Clock::now();
    gArrived = true;
    return 0;
}

}  // namespace

FirstStatementBeacon::FirstStatementBeacon() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = BeaconProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    ::RegisterClassExW(&wc);
    // HWND_MESSAGE as parent makes a message-only window: it is never shown, yet SendMessage to
    // its handle reaches BeaconProc.
    hwnd_ = ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
}

FirstStatementBeacon::~FirstStatementBeacon() {
    ::DestroyWindow(hwnd_);
}

// The handle goes in as a decimal number: a handle of 0x1A2B gives "SendMessage(6699, 32769, 0,
// 0);" because WM_APP is 32768.
std::string FirstStatementBeacon::Statement() const {
    return "SendMessage(" + std::to_string(reinterpret_cast<std::uintptr_t>(hwnd_)) + ", " +
           std::to_string(kFirstStatementMessage) + ", 0, 0);\n";
}

void FirstStatementBeacon::Reset() {
    gArrived = false;
}

bool FirstStatementBeacon::Arrived() const {
    return gArrived;
}

Clock::time_point FirstStatementBeacon::ArrivedAt() const {
    return gArrivedAt;
}

void PumpUntil(const std::function<bool()>& done, const char* what) {
    const DWORD start = ::GetTickCount();
    MSG msg{};
    // done() is tested before any wait, so a condition that already holds returns at once.
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right across a wrap of the tick count.
        if (::GetTickCount() - start > kTimeoutMs) {
            std::fprintf(stderr, "bench: %s did not happen\n", what);
            std::exit(1);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    }
}

}  // namespace bench
