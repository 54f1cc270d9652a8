// The moment a script gets going, as a measuring program sees it: the script's first
// statement sends a message to a message-only window of the program (in this process
// or, through the window's handle, from another one), and the program waits for it while
// handling its messages. One beacon per program, on the measuring thread.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "bench/BenchFigures.h"

namespace bench {

class FirstStatementBeacon {
public:
    FirstStatementBeacon();
    ~FirstStatementBeacon();
    FirstStatementBeacon(const FirstStatementBeacon&) = delete;
    FirstStatementBeacon& operator=(const FirstStatementBeacon&) = delete;

    // The script statement (with its line end) that reports to this beacon.
    std::string Statement() const;

    // Forgets the last report.
    void Reset();
    bool Arrived() const;
    Clock::time_point ArrivedAt() const;  // once Arrived

private:
    HWND hwnd_ = nullptr;
};

// Handles this thread's messages until `done` holds; after 20 s the program ends with
// exit code 1 and says on standard error what (`what`) did not happen.
void PumpUntil(const std::function<bool()>& done, const char* what);

}  // namespace bench
