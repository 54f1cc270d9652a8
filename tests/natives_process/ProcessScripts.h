// Script runs for the process native tests: tables of scripts and what they log (the
// harness's ScriptCase and ExpectLogs) or the errors they report.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ScriptHarness.h"

namespace tests {

struct ErrorCase {
    const char* note;
    std::string source;
    const char* error;  // a part of the error report
};

inline void ExpectErrors(const std::vector<ErrorCase>& cases) {
    for (const ErrorCase& row : cases) {
        SCOPED_TRACE(row.note);
        const ScriptRun run = RunScript(row.source);
        EXPECT_EQ(run.result, engine::RunResult::Failed);
        EXPECT_NE(run.log.find(row.error), std::string::npos) << run.log;
    }
}

}  // namespace tests
