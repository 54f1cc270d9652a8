// Window, menu and kernel handles cross into scripts as numbers: the handle's low
// 32 bits read as unsigned (0 to 4294967295). Coming back they are sign-extended,
// which restores every handle of these kinds on both builds: Windows keeps their
// values within 32 bits so that 32- and 64-bit programs can share them. Module
// handles (load addresses) do not fit and go through a per-engine table instead.
#pragma once
#include <cstdint>

#include "engine/Binding.h"

namespace natives {

inline uint32_t HandleNumber(const void* handle) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)); }

template <class Handle = void*>
Handle HandleFromNumber(uint32_t number) {
    return reinterpret_cast<Handle>(static_cast<intptr_t>(static_cast<int32_t>(number)));
}

inline void PushHandle(duk_context* ctx, const void* handle) { duk_push_uint(ctx, HandleNumber(handle)); }

template <class Handle>
Handle ToHandle(duk_context* ctx, duk_idx_t index) {
    return HandleFromNumber<Handle>(engine::ToUint32(ctx, index));
}

}  // namespace natives
