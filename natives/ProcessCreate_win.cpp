// CreateProcess: script arguments and records converted to a CreateProcessW call.
#include "natives/ProcessCreate.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/ScopedHandle_win.h"
#include "engine/Binding.h"
#include "engine/ScriptEngine.h"
#include "natives/HandleValues.h"
#include "natives/ProcessArguments.h"
#include "natives/ProcessRecords.h"

namespace natives {
namespace {

// The handles of every process a script started, closed when the engine ends.
class StartedProcesses : public engine::EngineSlot {
public:
    void Keep(const PROCESS_INFORMATION& info) {
        if (info.hProcess) handles_.emplace_back(info.hProcess);
        if (info.hThread) handles_.emplace_back(info.hThread);
    }

private:
    std::vector<base::ScopedKernelHandle> handles_;
};

// A SECURITY_ATTRIBUTES record gives its inherit flag with the real structure size and
// the default security descriptor: the record's descriptor is a number a script may
// have set to any address. null or any other non-object gives none.
std::optional<SECURITY_ATTRIBUTES> ToSecurityAttributes(duk_context* ctx, duk_idx_t index) {
    if (!duk_is_object(ctx, index)) return std::nullopt;
    const SecurityAttributesRecord& record = engine::RequireRecord<SecurityAttributesRecord>(ctx, index);
    SECURITY_ATTRIBUTES attributes{};
    attributes.nLength = sizeof(attributes);
    attributes.bInheritHandle = record.bInheritHandle ? TRUE : FALSE;
    return attributes;
}

// The record's texts are passed as they are owned by the record, which outlives the
// call. lpReserved, cbReserved2 and lpReserved2 stay 0 whatever the script stored.
STARTUPINFOW ToStartupInfo(const StartupInfoRecord& record) {
    STARTUPINFOW info{};
    info.cb = sizeof(info);
    info.lpDesktop = const_cast<wchar_t*>(TextOrNull(record.desktop));
    info.lpTitle = const_cast<wchar_t*>(TextOrNull(record.title));
    info.dwX = record.dwX;
    info.dwY = record.dwY;
    info.dwXSize = record.dwXSize;
    info.dwYSize = record.dwYSize;
    info.dwXCountChars = record.dwXCountChars;
    info.dwYCountChars = record.dwYCountChars;
    info.dwFillAttribute = record.dwFillAttribute;
    info.dwFlags = record.dwFlags;
    info.wShowWindow = record.wShowWindow;
    info.hStdInput = HandleFromNumber(record.hStdInput);
    info.hStdOutput = HandleFromNumber(record.hStdOutput);
    info.hStdError = HandleFromNumber(record.hStdError);
    return info;
}

void CopyResult(const PROCESS_INFORMATION& result, ProcessInformationRecord& record) {
    record.hProcess = HandleNumber(result.hProcess);
    record.hThread = HandleNumber(result.hThread);
    record.dwProcessId = result.dwProcessId;
    record.dwThreadId = result.dwThreadId;
}

template <class T>
T* PointerOrNull(std::optional<T>& value) {
    return value ? &*value : nullptr;
}

// Names longer than Windows takes reach fixed buffers in Wine: refused without a call.
bool AreNamesTooLong(const std::optional<std::wstring>& application, const std::optional<std::wstring>& commandLine) {
    return IsLongerThan(application, kLongestPath) || IsLongerThan(commandLine, kLongestCommandLine);
}

}  // namespace

duk_ret_t NativeCreateProcess(duk_context* ctx) {
    // Every conversion comes before the records are taken: a conversion runs script code.
    const std::optional<std::wstring> application = ToWideOrNull(ctx, 0);
    std::optional<std::wstring> commandLine = ToWideOrNull(ctx, 1);  // CreateProcessW may write to it
    const BOOL inheritHandles = engine::ToInt32(ctx, 4) != 0;
    // Flags that make Windows read more than the structures passed here (an attribute
    // list after STARTUPINFOW) are dropped.
    DWORD flags = engine::ToUint32(ctx, 5) & ~static_cast<DWORD>(EXTENDED_STARTUPINFO_PRESENT);
    std::optional<std::wstring> environment = ToWideOrNull(ctx, 6);
    const std::optional<std::wstring> directory = ToWideOrNull(ctx, 7);
    std::optional<SECURITY_ATTRIBUTES> processAttributes = ToSecurityAttributes(ctx, 2);
    std::optional<SECURITY_ATTRIBUTES> threadAttributes = ToSecurityAttributes(ctx, 3);
    StartupInfoRecord& startup = engine::RequireRecord<StartupInfoRecord>(ctx, 8);
    ProcessInformationRecord& info = engine::RequireRecord<ProcessInformationRecord>(ctx, 9);
    if (environment) {
        // A block: the variables (separated by zero characters in the text), then an
        // empty one. It is UTF-16, so Windows must be told to read it as such.
        environment->push_back(L'\0');
        flags |= CREATE_UNICODE_ENVIRONMENT;
    }
    startup.cb = kStartupInfoSize32;
    STARTUPINFOW startupInfo = ToStartupInfo(startup);
    PROCESS_INFORMATION result{};
    const bool tooLong = AreNamesTooLong(application, commandLine);
    const BOOL started = !tooLong && CreateProcessW(TextOrNull(application), commandLine ? commandLine->data() : nullptr,
                                                    PointerOrNull(processAttributes), PointerOrNull(threadAttributes),
                                                    inheritHandles, flags, environment ? environment->data() : nullptr,
                                                    TextOrNull(directory), &startupInfo, &result);
    const DWORD error = tooLong ? static_cast<DWORD>(ERROR_FILENAME_EXCED_RANGE) : GetLastError();
    engine::ScriptEngine::Of(ctx).Slot<StartedProcesses>().Keep(result);
    CopyResult(result, info);
    SetLastError(error);  // for the script's GetLastError after a failure
    duk_push_boolean(ctx, started);
    return 1;
}

}  // namespace natives
