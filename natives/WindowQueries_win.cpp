// Finding windows and walking their relations. None of these sends a message.
#include <windows.h>

#include <string>

#include "natives/HandleValues.h"
#include "natives/PointRecord.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

// An empty name matches any window; every other text, "null" and "undefined" too,
// is a name to match.
const wchar_t* NameOrAny(const std::wstring& name) { return name.empty() ? nullptr : name.c_str(); }

}  // namespace

duk_ret_t NativeFindWindowEx(duk_context* ctx) {
    const std::wstring className = engine::ToWide(ctx, 2);
    const std::wstring windowName = engine::ToWide(ctx, 3);
    PushHandle(ctx, FindWindowExW(ToHandle<HWND>(ctx, 0), ToHandle<HWND>(ctx, 1), NameOrAny(className),
                                  NameOrAny(windowName)));
    return 1;
}

duk_ret_t NativeIsWindow(duk_context* ctx) {
    duk_push_boolean(ctx, IsWindow(ToHandle<HWND>(ctx, 0)) != FALSE);
    return 1;
}

duk_ret_t NativeGetWindow(duk_context* ctx) {
    if (TakeArgumentCount(ctx, 2) < 2) {
        PushHandle(ctx, nullptr);
        return 1;
    }
    PushHandle(ctx, GetWindow(ToHandle<HWND>(ctx, 0), engine::ToUint32(ctx, 1)));
    return 1;
}

duk_ret_t NativeGetParent(duk_context* ctx) {
    PushHandle(ctx, GetParent(ToHandle<HWND>(ctx, 0)));
    return 1;
}

duk_ret_t NativeWindowFromPoint(duk_context* ctx) {
    const PointRecord& point = engine::RequireRecord<PointRecord>(ctx, 0);
    PushHandle(ctx, WindowFromPoint(POINT{point.x, point.y}));
    return 1;
}

duk_ret_t NativeGetDesktopWindow(duk_context* ctx) {
    PushHandle(ctx, GetDesktopWindow());
    return 1;
}

}  // namespace natives
