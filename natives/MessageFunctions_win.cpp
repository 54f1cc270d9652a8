// Sent messages and window texts. Each call is made once through the engine's
// MessageSender, so that a stop ends the wait for a window that does not answer.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/ScriptEngine.h"
#include "natives/HandleValues.h"
#include "natives/MessagePointers_win.h"
#include "natives/MessageSender_win.h"
#include "natives/WindowNatives.h"

namespace natives {
namespace {

constexpr int32_t kDefaultTextSize = 1024;          // WM_GetText without a size
constexpr int32_t kMaxTextSize = 8 * 1024 * 1024;   // larger sizes are cut to this many characters
constexpr int32_t kWindowTextBufferSize = 256;      // GetWindowText's buffer
constexpr int32_t kDefaultWindowTextMaximum = 255;  // GetWindowText unless exactly two arguments
constexpr uint32_t kAccessViolation = 0xC0000005;   // STATUS_ACCESS_VIOLATION

void SendBody(WindowCall& call) { call.result = SendMessageW(call.window, call.message, call.wParam, call.lParam); }

void SendTextBody(WindowCall& call) {
    call.result = SendMessageW(call.window, call.message, call.wParam, reinterpret_cast<LPARAM>(call.text.c_str()));
}

// Messages whose lParam is a text the receiver only reads. For these a script may pass
// the text itself: it goes as a pointer to a UTF-16 copy, which Windows carries across
// processes (SetWindowTextW does not change another program's controls). Messages that
// write into their lParam are not listed: a script text is no buffer to write into.
bool TakesReadOnlyText(UINT message) {
    switch (message) {
        case WM_SETTEXT:
        case EM_REPLACESEL:
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
        case CB_SELECTSTRING:
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
        case LB_SELECTSTRING:
            return true;
        default:
            return false;
    }
}

void GetTextBody(WindowCall& call) {
    call.result = SendMessageW(call.window, WM_GETTEXT, call.wParam, reinterpret_cast<LPARAM>(call.text.data()));
}

void GetWindowTextBody(WindowCall& call) {
    call.result = GetWindowTextW(call.window, call.text.data(), static_cast<int>(call.wParam));
}

void SetWindowTextBody(WindowCall& call) { call.result = SetWindowTextW(call.window, call.text.c_str()); }

// Makes the call, or ends the native when a stop came first.
void RunCall(duk_context* ctx, WindowCall& call) {
    engine::ScriptEngine& engine = engine::ScriptEngine::Of(ctx);
    if (!engine.Slot<MessageSender>().Run(engine, call)) engine::ThrowIfStopped(ctx);
}

// Message parameters are sign-extended, as handles and -1 indexes need on 64-bit.
WPARAM ToWParam(duk_context* ctx, duk_idx_t index) {
    return static_cast<WPARAM>(static_cast<intptr_t>(engine::ToInt32(ctx, index)));
}

// [ ... ] -> [ ... text ]: reads a text of `size` characters at most (terminator
// included) into a zeroed buffer; only the length the call reports is read, and the
// text ends at its first zero character.
void PushTextCall(duk_context* ctx, WindowCall& call, int32_t size) {
    call.text.assign(static_cast<size_t>(size), L'\0');
    RunCall(ctx, call);
    const auto reported = static_cast<size_t>(std::clamp<LRESULT>(call.result, 0, size - 1));
    const std::wstring_view text(call.text.data(), reported);
    engine::PushWide(ctx, text.substr(0, text.find(L'\0')));
}

// "SendMessage: message 0x0024 takes a pointer in lParam, which a script cannot give".
[[noreturn]] void ThrowPointerParameter(duk_context* ctx, UINT message, const char* parameter) {
    char number[16];
    std::snprintf(number, sizeof(number), "0x%04X", message);
    engine::ThrowTypeError(ctx, std::string("SendMessage: message ") + number + " takes a pointer in " + parameter +
                                    ", which a script cannot give");
}

// Wine answers a message whose handler faulted in the receiving program with the
// exception code as the result; the program goes on, the message did not work.
bool ReceiverFaulted(const WindowCall& call) {
    DWORD processId = 0;
    GetWindowThreadProcessId(call.window, &processId);
    return processId != GetCurrentProcessId() && static_cast<uint32_t>(call.result) == kAccessViolation;
}

}  // namespace

duk_ret_t NativeSendMessage(duk_context* ctx) {
    WindowCall call;
    call.body = SendBody;
    call.window = ToHandle<HWND>(ctx, 0);
    call.message = engine::ToUint32(ctx, 1);
    call.wParam = ToWParam(ctx, 2);
    const PointerParameters pointers = PointerParametersOf(call.message);
    if (duk_is_string(ctx, 3) && TakesReadOnlyText(call.message)) {
        call.body = SendTextBody;
        call.text = engine::ToWide(ctx, 3);
    } else {
        call.lParam = static_cast<LPARAM>(engine::ToInt32(ctx, 3));
        if (RefusesNumber(pointers.lParam, call.lParam)) ThrowPointerParameter(ctx, call.message, "lParam");
    }
    if (RefusesNumber(pointers.wParam, static_cast<LPARAM>(call.wParam)))
        ThrowPointerParameter(ctx, call.message, "wParam");
    RunCall(ctx, call);
    if (ReceiverFaulted(call)) engine::ThrowError(ctx, "SendMessage: the receiving program faulted while handling the message");
    duk_push_uint(ctx, static_cast<uint32_t>(call.result));
    return 1;
}

// A size of 0 or less reads nothing (Windows would write nothing); sizes above
// kMaxTextSize are cut before allocating.
duk_ret_t NativeWmGetText(duk_context* ctx) {
    const duk_idx_t given = TakeArgumentCount(ctx, 2);
    const HWND window = ToHandle<HWND>(ctx, 0);
    const int32_t size = std::min(given < 2 ? kDefaultTextSize : engine::ToInt32(ctx, 1), kMaxTextSize);
    if (!window) return 0;
    if (size <= 0) {
        duk_push_string(ctx, "");
        return 1;
    }
    WindowCall call;
    call.body = GetTextBody;
    call.window = window;
    call.wParam = static_cast<WPARAM>(size);
    PushTextCall(ctx, call, size);
    return 1;
}

// The maximum counts only with exactly two arguments and never exceeds the buffer;
// 0 or less reads nothing.
duk_ret_t NativeGetWindowText(duk_context* ctx) {
    const duk_idx_t given = TakeArgumentCount(ctx, 2);
    const int32_t maximum =
        std::min(given == 2 ? engine::ToInt32(ctx, 1) : kDefaultWindowTextMaximum, kWindowTextBufferSize);
    WindowCall call;
    call.body = GetWindowTextBody;
    call.window = ToHandle<HWND>(ctx, 0);
    if (maximum <= 0) {
        duk_push_string(ctx, "");
        return 1;
    }
    call.wParam = static_cast<WPARAM>(maximum);
    PushTextCall(ctx, call, maximum);
    return 1;
}

duk_ret_t NativeSetWindowText(duk_context* ctx) {
    WindowCall call;
    call.body = SetWindowTextBody;
    call.window = ToHandle<HWND>(ctx, 0);
    call.text = engine::ToWide(ctx, 1);
    RunCall(ctx, call);
    return 0;
}

}  // namespace natives
