// The records of CreateProcess: PROCESS_INFORMATION, STARTUPINFO and
// SECURITY_ATTRIBUTES. They keep the 32-bit field lists scripts know on every build
// (handles and pointers as 32-bit numbers) and are converted to the Windows
// structures only at the call. Engine thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Binding.h"

namespace natives {

struct ProcessInformationRecord : engine::Record {
    static const engine::RecordType kType;
    ProcessInformationRecord() : Record(kType) {}

    // Copies of what CreateProcess reported; the handles are owned by the engine.
    uint32_t hProcess = 0;
    uint32_t hThread = 0;
    uint32_t dwProcessId = 0;
    uint32_t dwThreadId = 0;
};

struct StartupInfoRecord : engine::Record {
    static const engine::RecordType kType;
    StartupInfoRecord() : Record(kType) {}

    uint32_t cb = 0;                     // set to 68, the 32-bit structure size, by CreateProcess
    std::optional<std::wstring> desktop;  // lpDesktop: the record's own copy; none until assigned
    std::optional<std::wstring> title;    // lpTitle, the same
    uint32_t dwX = 0;
    uint32_t dwY = 0;
    uint32_t dwXSize = 0;
    uint32_t dwYSize = 0;
    uint32_t dwXCountChars = 0;
    uint32_t dwYCountChars = 0;  // no accessor: stays 0
    uint32_t dwFillAttribute = 0;
    uint32_t dwFlags = 0;
    uint16_t wShowWindow = 0;
    uint16_t cbReserved2 = 0;   // readable and writable, never passed to Windows
    uint32_t lpReserved2 = 0;   // the same: an address a script must not hand over
    uint32_t hStdInput = 0;
    uint32_t hStdOutput = 0;
    uint32_t hStdError = 0;
};

struct SecurityAttributesRecord : engine::Record {
    static const engine::RecordType kType;
    SecurityAttributesRecord() : Record(kType) {}

    uint32_t nLength = 0;               // left to the script, as on Windows; the call fills the real size
    uint32_t lpSecurityDescriptor = 0;  // readable and writable, never passed to Windows
    uint32_t bInheritHandle = 0;
};

// The size of STARTUPINFOW on 32-bit Windows, which scripts read from `cb`.
inline constexpr uint32_t kStartupInfoSize32 = 68;

void RegisterProcessRecordClasses(duk_context* ctx);

}  // namespace natives
