// Runs programs of the build as child processes: to the end, collecting what they
// printed, or alongside the test.
#pragma once
#include <string>

struct HWND__;  // HWND without <windows.h>

namespace tests {

struct ChildResult {
    int exitCode = -1;      // -1 when the program could not be started or timed out
    std::string output;     // standard output, bytes as written
    std::string errors;     // standard error; why the program could not be started
};

// The folder of the running test executable, ending with '\' (the build's bin folder).
std::wstring BinFolder();

// Runs `commandLine` (program and arguments, quoted as needed), waits at most
// `timeoutMs` and returns its exit code and output.
ChildResult RunChild(const std::wstring& commandLine, unsigned timeoutMs = 60000);

// A window program started without waiting for it, for tests that work with its windows
// from outside while it runs. Ended at once (TerminateProcess) when the object goes and
// it still runs. Test thread only.
class RunningChild {
public:
    explicit RunningChild(const std::wstring& commandLine);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    bool IsStarted() const { return process_ != nullptr; }
    // Why it could not be started; empty when it was.
    const std::string& StartError() const { return startError_; }

    // A top-level window of the program with that class, once the program waits for
    // input; null when none came within `timeoutMs` or the program ended first.
    HWND__* WaitForWindow(const wchar_t* windowClass, unsigned timeoutMs = 30000) const;

    // The program's exit code once it has ended within `timeoutMs`; -1 while it runs.
    int WaitForExit(unsigned timeoutMs) const;

private:
    void* process_ = nullptr;  // the process handle; owned
    unsigned long processId_ = 0;
    std::string startError_;
};

}  // namespace tests
