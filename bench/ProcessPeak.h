// The most memory the running process has held: its peak working set, which covers the
// C++ heap (the lowering's tree and edits) as well as the engine's heap.
#pragma once
#include <cstddef>

namespace bench {

// Bytes; 0 when the system does not tell.
size_t PeakWorkingSetBytes();

}  // namespace bench
