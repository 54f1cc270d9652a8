// The command-interpreter call behind the script function system.
#include "natives/SystemCommand.h"

#include <windows.h>

#include <vector>

#include "base/ScopedHandle_win.h"
#include "engine/ScriptEngine.h"

namespace natives {
namespace {

// A stop request is noticed within about 20 ms.
constexpr DWORD kWaitSliceMs = 20;

// The first call, with no buffer, returns the size needed including the terminator (0 when COMSPEC
// is unset, giving cmd.exe). The second returns the length without it, so the resize drops the
// terminator: a 27-character value gives 28, then 27.
std::wstring CommandInterpreter() {
    const DWORD size = GetEnvironmentVariableW(L"COMSPEC", nullptr, 0);
    if (size == 0) return L"cmd.exe";
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(L"COMSPEC", value.data(), size));
    return value;
}

}  // namespace

int RunSystemCommand(engine::ScriptEngine& engine, const std::wstring& command) {
    // Only the interpreter path is quoted, against blanks; the command follows /c exactly as
    // given.
    std::wstring commandLine = L"\"" + CommandInterpreter() + L"\" /c " + command;
    // CreateProcessW may write into its command line, so it gets a writable, terminated copy.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info))
        return -1;
    // Both handles close on every return below, including the one taken on a stop.
    base::ScopedKernelHandle process(info.hProcess);
    base::ScopedKernelHandle thread(info.hThread);
    // A stop returns -1 without ending the child; a failed wait leaves the loop and goes to the
    // exit-code read.
    while (WaitForSingleObject(process.Get(), kWaitSliceMs) == WAIT_TIMEOUT)
        if (engine.IsStopRequested()) return -1;
    DWORD exitCode = 0;
    // The DWORD exit code is read as signed, so 4294967295 comes back as -1.
    return GetExitCodeProcess(process.Get(), &exitCode) ? static_cast<int>(exitCode) : -1;
}

}  // namespace natives
