// The peak working set through the process-status functions of kernel32.
#include "bench/ProcessPeak.h"

#include <windows.h>

#include <psapi.h>

namespace bench {

size_t PeakWorkingSetBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return 0;
    return counters.PeakWorkingSetSize;
}

}  // namespace bench
