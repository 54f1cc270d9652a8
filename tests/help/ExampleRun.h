// Runs one example of the reference as a script of its own, as the product runs scripts
// (a fresh engine, the prelude, then the script, in a folder holding the example's
// files), and drives what the example waits for. Test thread only: script windows run
// their message loop on the thread that runs the example.
#pragma once
#include <string>
#include <vector>

#include "engine/ScriptEngine.h"

namespace tests {

struct Example {
    std::string name;
    std::wstring folder;  // the generator's folder of the example, ends with '\'
    std::string script;   // UTF-8
    bool hasExpectedOutput = false;
    std::string expectedOutput;           // what the reference says it logs
    std::vector<std::string> directives;  // "@box 你好" ...
};

// The examples in the order the reference shows them.
std::vector<std::string> ExampleNames();
Example LoadExample(const std::string& name);

struct ExampleResult {
    engine::RunResult result;
    std::string log;
    std::vector<std::string> boxes;  // the texts of the message boxes it showed
    std::string driverFailure;       // what the directives could not do; empty when all went
};

// Copies the example's files into a scratch folder and runs it there.
ExampleResult RunExample(const Example& example);

// Whether `log` is what `expected` shows: line by line, where "…" in an expected line
// stands for any run of characters (also none), and "\r\n" counts as "\n".
bool LogMatches(const std::string& log, const std::string& expected);

}  // namespace tests
