// Message pumping for the editor tests and their child program.
#pragma once
#include <chrono>
#include <functional>

namespace tests {

// Delivers queued messages as the editor's modal loop does (the toolkit's
// pre-translation first) until the queue has stayed empty for a few short rounds, and
// always for a minimum number of rounds, so that painting and Scintilla's idle work run.
void PumpUntilIdle();

// Delivers messages as above until `done` answers true or `timeout` has passed; whether
// it did. For waiting on another thread that sends to this one.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace tests
