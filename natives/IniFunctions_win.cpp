// The ini natives over the Windows profile functions.
#include "natives/IniFunctions.h"

#include <windows.h>

#include "engine/Binding.h"
#include "natives/OutString.h"
#include "natives/ProcessArguments.h"

namespace natives {
namespace {

// Bounds what one read may allocate (2 MiB); longer values and name lists are cut, as
// with any buffer that is too small.
constexpr uint32_t kMaxProfileBuffer = 1024 * 1024;

}  // namespace

duk_ret_t NativeGetPrivateProfileString(duk_context* ctx) {
    const std::optional<std::wstring> section = ToWideOrNull(ctx, 0);
    const std::optional<std::wstring> key = ToWideOrNull(ctx, 1);
    const std::optional<std::wstring> fallback = ToWideOrNull(ctx, 2);
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 3);
    const uint32_t size = ClampBufferSize(engine::ToInt32(ctx, 4), kMaxProfileBuffer);
    const std::optional<std::wstring> file = ToWideOrNull(ctx, 5);
    duk_push_uint(ctx, FillRecordText(record, size, [&](wchar_t* buffer, uint32_t length) {
                      return GetPrivateProfileStringW(TextOrNull(section), TextOrNull(key), TextOrNull(fallback),
                                                      buffer, length, TextOrNull(file));
                  }));
    return 1;
}

duk_ret_t NativeWritePrivateProfileString(duk_context* ctx) {
    const std::optional<std::wstring> section = ToWideOrNull(ctx, 0);
    const std::optional<std::wstring> key = ToWideOrNull(ctx, 1);
    const std::optional<std::wstring> text = ToWideOrNull(ctx, 2);
    const std::optional<std::wstring> file = ToWideOrNull(ctx, 3);
    duk_push_boolean(ctx, WritePrivateProfileStringW(TextOrNull(section), TextOrNull(key), TextOrNull(text),
                                                     TextOrNull(file)));
    return 1;
}

duk_ret_t NativeGetPrivateProfileInt(duk_context* ctx) {
    const std::optional<std::wstring> section = ToWideOrNull(ctx, 0);
    const std::optional<std::wstring> key = ToWideOrNull(ctx, 1);
    const int32_t fallback = engine::ToInt32(ctx, 2);
    const std::optional<std::wstring> file = ToWideOrNull(ctx, 3);
    const UINT value = GetPrivateProfileIntW(TextOrNull(section), TextOrNull(key), fallback, TextOrNull(file));
    duk_push_int(ctx, static_cast<int32_t>(value));
    return 1;
}

}  // namespace natives
