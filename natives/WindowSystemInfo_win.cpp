// System metrics (with the screen-size override of app.ini) and the current folder.
#include <windows.h>

#include <string>

#include "base/Ini.h"
#include "natives/WindowMetrics.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

// Grows the buffer until the whole folder fits; empty when Windows cannot give it.
std::wstring CurrentDirectory() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length < folder.size()) {
            folder.resize(length);  // 0 on failure
            return folder;
        }
        folder.assign(length, L'\0');  // the length needed, terminator included
    }
}

}  // namespace

// Read as unsigned: a negative override of -5 gives 4294967291.
duk_ret_t NativeGetSystemMetrics(duk_context* ctx) {
    const int32_t index = engine::ToInt32(ctx, 0);
    int32_t value = GetSystemMetrics(index);
    if (const wchar_t* key = ScreenMetricsKey(index))
        value = ApplyScreenMetricsOverride(value, base::ReadAppIni(kScreenMetricsSection, key));
    duk_push_uint(ctx, static_cast<uint32_t>(value));
    return 1;
}

duk_ret_t NativeGetCurrentDirectory(duk_context* ctx) {
    engine::PushWide(ctx, CurrentDirectory());
    return 1;
}

}  // namespace natives
