// The engine heap's allocation functions.
#include "engine/HeapMemory.h"

#include <cstdlib>

namespace engine {

void* HeapAllocate(void*, size_t size) { return std::malloc(size); }
void* HeapReallocate(void*, void* block, size_t size) { return std::realloc(block, size); }
void HeapFree(void*, void* block) { std::free(block); }

}  // namespace engine
