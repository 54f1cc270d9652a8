// How much of the running thread's stack is left, for the engine's recursion points.
#pragma once

namespace engine {

enum class StackUse {
    Script,         // scripts and natives keep the whole reserve free
    BuildingError,  // building the RangeError of a full stack may use half of it
};

// True when the calling thread's stack has less than the reserve of `use` left below
// the caller. Any thread; the first call on a thread looks up its stack.
bool IsNativeStackLow(StackUse use);

}  // namespace engine
