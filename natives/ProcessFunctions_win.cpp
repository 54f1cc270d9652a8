// The table of process, ini and library natives.
#include "natives/ProcessFunctions.h"

#include <windows.h>

#include "engine/Binding.h"
#include "natives/IniFunctions.h"
#include "natives/LibraryFunctions.h"
#include "natives/ProcessCreate.h"
#include "natives/ProcessErrors.h"
#include "natives/ProcessRecords.h"

namespace natives {
namespace {

// The version word, read as a signed number.
duk_ret_t NativeGetVersion(duk_context* ctx) {
    // GetVersion returns an unsigned DWORD; the cast makes a word with its high bit set read as a
    // negative number.
    duk_push_int(ctx, static_cast<int32_t>(GetVersion()));
    return 1;
}

// Each entry gives the script name, the native and the count of arguments it takes.
// CallProcAddress is the only one with DUK_VARARGS, so it receives however many arguments the
// script passes.
const engine::NativeFunction kProcessFunctions[] = {
    {"GetLastError", NativeGetLastError, 0},
    {"CreateProcess", NativeCreateProcess, 10},
    {"FormatMessage", NativeFormatMessage, 5},
    {"LoadLibrary", NativeLoadLibrary, 1},
    {"CallProcAddress", NativeCallProcAddress, DUK_VARARGS},
    {"GetPrivateProfileString", NativeGetPrivateProfileString, 6},
    {"WritePrivateProfileString", NativeWritePrivateProfileString, 4},
    {"GetPrivateProfileInt", NativeGetPrivateProfileInt, 4},
    {"GetModuleFileName", NativeGetModuleFileName, 3},
    {"GetVersion", NativeGetVersion, 0},
};

}  // namespace

void RegisterProcessFunctions(engine::ScriptEngine&, duk_context* ctx) {
    engine::RegisterGlobalFunctions(ctx, kProcessFunctions);
    // The record classes are registered after the functions, and CreateProcess needs them only
    // when it runs.
    RegisterProcessRecordClasses(ctx);
}

}  // namespace natives
