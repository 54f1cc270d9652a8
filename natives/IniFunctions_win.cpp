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

// An ini file name Windows cannot take: the call is not made (see kLongestPath).
bool RefusesFileName(const std::optional<std::wstring>& file) {
    if (!IsLongerThan(file, kLongestPath)) return false;
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return true;
}

}  // namespace

duk_ret_t NativeGetPrivateProfileString(duk_context* ctx) {
    const std::optional<std::wstring> section = ToWideOrNull(ctx, 0);
    const std::optional<std::wstring> key = ToWideOrNull(ctx, 1);
    const std::optional<std::wstring> fallback = ToWideOrNull(ctx, 2);
    const int32_t requestedSize = engine::ToInt32(ctx, 4);
    const std::optional<std::wstring> file = ToWideOrNull(ctx, 5);
    OutStringData& record = engine::RequireRecord<OutStringData>(ctx, 3);  // after the conversions
    const uint32_t size = RefusesFileName(file) ? 0 : ClampBufferSize(requestedSize, kMaxProfileBuffer);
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
    duk_push_boolean(ctx, !RefusesFileName(file) && WritePrivateProfileStringW(TextOrNull(section), TextOrNull(key),
                                                                               TextOrNull(text), TextOrNull(file)));
    return 1;
}

// A refused file name gives the default, as a missing file does.
duk_ret_t NativeGetPrivateProfileInt(duk_context* ctx) {
    const std::optional<std::wstring> section = ToWideOrNull(ctx, 0);
    const std::optional<std::wstring> key = ToWideOrNull(ctx, 1);
    const int32_t fallback = engine::ToInt32(ctx, 2);
    const std::optional<std::wstring> file = ToWideOrNull(ctx, 3);
    const UINT value = RefusesFileName(file) ? static_cast<UINT>(fallback)
                                             : GetPrivateProfileIntW(TextOrNull(section), TextOrNull(key), fallback,
                                                                     TextOrNull(file));
    duk_push_int(ctx, static_cast<int32_t>(value));
    return 1;
}

}  // namespace natives
