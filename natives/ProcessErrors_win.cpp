// GetLastError and FormatMessage over their Windows functions.
#include "natives/ProcessErrors.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Binding.h"
#include "natives/ProcessArguments.h"

namespace natives {
namespace {

// The size argument only sets the least the system allocates; this bounds it.
constexpr uint32_t kMaxMessageMinimum = 64 * 1024;

struct LocalFreeDeleter {
    void operator()(wchar_t* text) const noexcept { LocalFree(text); }
};

}  // namespace

duk_ret_t NativeGetLastError(duk_context* ctx) {
    duk_push_uint(ctx, GetLastError());
    return 1;
}

duk_ret_t NativeFormatMessage(duk_context* ctx) {
    DWORD flags = engine::ToUint32(ctx, 0);
    std::optional<std::wstring> source;
    if ((flags & FORMAT_MESSAGE_FROM_STRING) && duk_is_string(ctx, 1))
        source = engine::ToWide(ctx, 1);
    else
        flags &= ~static_cast<DWORD>(FORMAT_MESSAGE_FROM_STRING);
    // Always allocated by the system: without this flag the buffer argument, a pointer
    // variable, would be written as a buffer of `size` characters.
    flags |= FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD messageId = engine::ToUint32(ctx, 2);
    const DWORD languageId = engine::ToUint32(ctx, 3);
    const DWORD size = ClampBufferSize(engine::ToInt32(ctx, 4), kMaxMessageMinimum);
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(flags, TextOrNull(source), messageId, languageId,
                                        reinterpret_cast<wchar_t*>(&text), size, nullptr);
    const std::unique_ptr<wchar_t, LocalFreeDeleter> owned(text);
    engine::PushWide(ctx, length && text ? std::wstring_view(text, length) : std::wstring_view());
    return 1;
}

}  // namespace natives
