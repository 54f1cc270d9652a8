// The process, ini and library natives and the records of CreateProcess.
#pragma once
#include "engine/ScriptEngine.h"

namespace natives {

// Installs GetLastError, CreateProcess, FormatMessage, LoadLibrary, CallProcAddress,
// GetPrivateProfileString, WritePrivateProfileString, GetPrivateProfileInt,
// GetModuleFileName and GetVersion, then the classes PROCESS_INFORMATION,
// STARTUPINFO and SECURITY_ATTRIBUTES.
void RegisterProcessFunctions(engine::ScriptEngine& engine, duk_context* ctx);

}  // namespace natives
