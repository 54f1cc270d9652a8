// Child processes for tests, with their output read through pipes.
#include "tests/support/ChildProcess.h"

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "base/Paths.h"
#include "base/ScopedHandle_win.h"

namespace tests {
namespace {

constexpr int kStartAttempts = 3;

struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe InheritablePipe() {
    SECURITY_ATTRIBUTES security{sizeof(security), nullptr, TRUE};
    Pipe pipe;
    CreatePipe(&pipe.read, &pipe.write, &security, 0);
    SetHandleInformation(pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

std::string ReadAll(HANDLE handle) {
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(handle, buffer, sizeof(buffer), &read, nullptr) && read > 0) text.append(buffer, read);
    return text;
}

}  // namespace

std::wstring BinFolder() { return base::GetModuleDirString(); }

ChildResult RunChild(const std::wstring& commandLine, unsigned timeoutMs) {
    Pipe out = InheritablePipe();
    Pipe err = InheritablePipe();
    base::ScopedKernelHandle outRead(out.read), errRead(err.read);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = out.write;
    startup.hStdError = err.write;
    PROCESS_INFORMATION info{};
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    // Under Wine a start now and then fails with ERROR_INTERNAL_ERROR before the program
    // ran at all; nothing happened yet, so it is tried again.
    BOOL started = FALSE;
    DWORD startError = ERROR_INTERNAL_ERROR;
    for (int attempt = 0; attempt < kStartAttempts && !started && startError == ERROR_INTERNAL_ERROR; ++attempt) {
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                                 &startup, &info);
        startError = started ? 0 : GetLastError();
    }
    CloseHandle(out.write);
    CloseHandle(err.write);
    ChildResult result;
    if (!started) {
        result.errors = "CreateProcessW failed with error " + std::to_string(startError);
        return result;
    }
    base::ScopedKernelHandle process(info.hProcess), thread(info.hThread);
    // Read while waiting, so that a program that never ends is ended at the time limit
    // (its pipes close with it) instead of holding the test.
    std::thread errorReader([&] { result.errors = ReadAll(errRead.Get()); });
    std::thread outputReader([&] { result.output = ReadAll(outRead.Get()); });
    const bool ended = WaitForSingleObject(process.Get(), timeoutMs) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(process.Get(), 1);
    errorReader.join();
    outputReader.join();
    if (!ended) return result;
    DWORD code = 0;
    GetExitCodeProcess(process.Get(), &code);
    result.exitCode = static_cast<int>(code);
    return result;
}

}  // namespace tests
