// Allocation functions of every engine heap: the C runtime's heap. A refused
// allocation returns null, which the engine turns into a script error.
#pragma once
#include <cstddef>

namespace engine {

void* HeapAllocate(void* udata, size_t size);
void* HeapReallocate(void* udata, void* block, size_t size);
void HeapFree(void* udata, void* block);

}  // namespace engine
