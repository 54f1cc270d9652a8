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

// CreateProcessW, tried again when Wine fails the start with ERROR_INTERNAL_ERROR before
// the program ran at all (nothing happened yet). Zero when it cannot start: then the
// last error says why.
bool StartProcess(const std::wstring& commandLine, bool inheritHandles, DWORD flags, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& info, DWORD& startError) {
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    BOOL started = FALSE;
    startError = ERROR_INTERNAL_ERROR;
    for (int attempt = 0; attempt < kStartAttempts && !started && startError == ERROR_INTERNAL_ERROR; ++attempt) {
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, inheritHandles, flags, nullptr, nullptr,
                                 &startup, &info);
        startError = started ? 0 : GetLastError();
    }
    return started != FALSE;
}

std::string StartFailure(DWORD error) { return "CreateProcessW failed with error " + std::to_string(error); }

struct WindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    if (owner != wanted.processId || std::wstring(name) != wanted.windowClass) return TRUE;
    wanted.found = window;
    return FALSE;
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
    DWORD startError = 0;
    const bool started = StartProcess(commandLine, true, CREATE_NO_WINDOW, startup, info, startError);
    CloseHandle(out.write);
    CloseHandle(err.write);
    ChildResult result;
    if (!started) {
        result.errors = StartFailure(startError);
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

RunningChild::RunningChild(const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    DWORD startError = 0;
    if (!StartProcess(commandLine, false, 0, startup, info, startError)) {
        startError_ = StartFailure(startError);
        return;
    }
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
}

RunningChild::~RunningChild() {
    if (process_ == nullptr) return;
    if (WaitForExit(0) == -1) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

HWND RunningChild::WaitForWindow(const wchar_t* windowClass, unsigned timeoutMs) const {
    if (process_ == nullptr) return nullptr;
    constexpr DWORD kPollMs = 50;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    WindowSearch search{processId_, windowClass, nullptr};
    for (;;) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) break;
        if (GetTickCount64() >= deadline || WaitForSingleObject(process_, kPollMs) == WAIT_OBJECT_0) return nullptr;
    }
    WaitForInputIdle(process_, timeoutMs);
    return search.found;
}

int RunningChild::WaitForExit(unsigned timeoutMs) const {
    if (process_ == nullptr || WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return static_cast<int>(code);
}

}  // namespace tests
