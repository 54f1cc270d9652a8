// The stack bounds of the running thread, from the reservation that holds its stack.
#include "engine/NativeStack.h"

#include <windows.h>

#include <cstdint>

namespace engine {
namespace {

// Left free below every recursion point: enough for the deepest work between two checks
// (a native calling Windows, building the RangeError, unwinding it).
constexpr std::uintptr_t kStackReserveBytes = 256 * 1024;

// The bottom of the calling thread's stack reservation; 0 until its first check.
thread_local std::uintptr_t tStackBottom = 0;

// The bottom of the reservation that holds a local of this frame: the thread's stack.
std::uintptr_t StackBottom() {
    MEMORY_BASIC_INFORMATION region{};
    if (VirtualQuery(&region, &region, sizeof(region)) == 0) return 0;
    return reinterpret_cast<std::uintptr_t>(region.AllocationBase);
}

}  // namespace

bool IsNativeStackLow(StackUse use) {
    if (tStackBottom == 0) tStackBottom = StackBottom();
    const std::uintptr_t reserve = use == StackUse::Script ? kStackReserveBytes : kStackReserveBytes / 2;
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < tStackBottom + reserve;
}

}  // namespace engine
