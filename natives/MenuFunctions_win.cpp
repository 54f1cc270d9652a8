// Menu handles and entries of windows, also of other programs' windows.
#include <windows.h>

#include "natives/HandleValues.h"
#include "natives/WindowNatives.h"

namespace natives {

duk_ret_t NativeGetMenu(duk_context* ctx) {
    PushHandle(ctx, GetMenu(ToHandle<HWND>(ctx, 0)));
    return 1;
}

duk_ret_t NativeGetSubMenu(duk_context* ctx) {
    PushHandle(ctx, GetSubMenu(ToHandle<HMENU>(ctx, 0), engine::ToInt32(ctx, 1)));
    return 1;
}

// 4294967295 for an entry that opens a submenu, and on failure.
duk_ret_t NativeGetMenuItemID(duk_context* ctx) {
    duk_push_uint(ctx, GetMenuItemID(ToHandle<HMENU>(ctx, 0), engine::ToInt32(ctx, 1)));
    return 1;
}

// 4294967295 on failure.
duk_ret_t NativeGetMenuItemCount(duk_context* ctx) {
    duk_push_uint(ctx, static_cast<uint32_t>(GetMenuItemCount(ToHandle<HMENU>(ctx, 0))));
    return 1;
}

}  // namespace natives
