// The cursor position and synthetic mouse and keyboard input.
#include <windows.h>

#include "natives/PointRecord.h"
#include "natives/WindowNatives.h"

namespace natives {

// A failed GetCursorPos leaves the point at 0, 0.
duk_ret_t NativeGetCursorPos(duk_context* ctx) {
    PointRecord& point = PushNativePoint(ctx);
    POINT position{0, 0};
    if (GetCursorPos(&position)) {
        point.x = position.x;
        point.y = position.y;
    }
    return 1;
}

duk_ret_t NativeSetCursorPos(duk_context* ctx) {
    SetCursorPos(engine::ToInt32(ctx, 0), engine::ToInt32(ctx, 1));
    return 0;
}

duk_ret_t NativeMouseEvent(duk_context* ctx) {
    mouse_event(engine::ToUint32(ctx, 0), engine::ToUint32(ctx, 1), engine::ToUint32(ctx, 2), engine::ToUint32(ctx, 3),
                static_cast<ULONG_PTR>(GetMessageExtraInfo()));
    return 0;
}

// Key and scan code keep their low 8 bits: 4294967295 (an unknown key name) sends 255.
duk_ret_t NativeKeybdEvent(duk_context* ctx) {
    keybd_event(static_cast<BYTE>(engine::ToUint32(ctx, 0)), static_cast<BYTE>(engine::ToUint32(ctx, 1)),
                engine::ToUint32(ctx, 2), static_cast<ULONG_PTR>(GetMessageExtraInfo()));
    return 0;
}

}  // namespace natives
