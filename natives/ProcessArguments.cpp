// The text-or-null argument rule.
#include "natives/ProcessArguments.h"

namespace natives {

std::optional<std::wstring> ToWideOrNull(duk_context* ctx, duk_idx_t index) {
    if (duk_is_null(ctx, index)) return std::nullopt;
    return engine::ToWide(ctx, index);
}

}  // namespace natives
