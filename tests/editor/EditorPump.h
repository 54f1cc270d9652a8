// Message pumping for the editor tests and their child program.
#pragma once

namespace tests {

// Delivers queued messages as the editor's modal loop does (the toolkit's
// pre-translation first) until the queue has stayed empty for a few short rounds, and
// always for a minimum number of rounds, so that painting and Scintilla's idle work run.
void PumpUntilIdle();

}  // namespace tests
