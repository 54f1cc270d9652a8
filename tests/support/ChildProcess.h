// Runs a program of the build as a child process and collects what it printed.
#pragma once
#include <string>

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

}  // namespace tests
