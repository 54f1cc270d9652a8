// Window, menu and kernel handles cross into scripts as numbers: the handle's low
// 32 bits read as unsigned (0 to 4294967295). Coming back they are sign-extended,
// which restores every handle of these kinds on both builds: Windows keeps their
// values within 32 bits so that 32- and 64-bit programs can share them. Module
// handles (load addresses) do not fit and go through a per-engine table instead.
#pragma once
#include <cstdint>

#include "engine/Binding.h"

namespace natives {

inline void PushHandle(duk_context* ctx, const void* handle) {
    duk_push_uint(ctx, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)));
}

template <class Handle>
Handle ToHandle(duk_context* ctx, duk_idx_t index) {
    const auto value = static_cast<int32_t>(engine::ToUint32(ctx, index));
    return reinterpret_cast<Handle>(static_cast<intptr_t>(value));
}

}  // namespace natives
