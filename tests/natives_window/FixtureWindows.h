// The fixture program shared by the tests of this executable: started on first use,
// ended when the test executable exits, and its windows as script globals.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/fixture_app/FixtureNames.h"
#include "tests/fixtures/fixture_app/FixtureProcess_win.h"
#include "tests/natives_window/ScriptSession.h"

namespace tests {

struct FixtureWindows {
    const fixture::FixtureProcess* process;
    HWND main;
    HWND shortEdit;
    HWND longEdit;
    HWND second;
};

inline const FixtureWindows& SharedFixture() {
    static const fixture::FixtureProcess process(fixture::kMainTitle);
    static const FixtureWindows windows = [] {
        const HWND main = process.MainWindow();
        return FixtureWindows{&process, main, GetDlgItem(main, fixture::kShortEditId),
                              GetDlgItem(main, fixture::kLongEditId),
                              FindWindowExW(nullptr, nullptr, fixture::kSecondClass, fixture::kSecondTitle)};
    }();
    return windows;
}

// MAIN, SHORT_EDIT, LONG_EDIT, SECOND, PROCESS and PROCESS_ID for the session's scripts.
inline void DefineFixtureGlobals(ScriptSession& session, const FixtureWindows& fixture) {
    session.Define("MAIN", HandleNumber(fixture.main));
    session.Define("SHORT_EDIT", HandleNumber(fixture.shortEdit));
    session.Define("LONG_EDIT", HandleNumber(fixture.longEdit));
    session.Define("SECOND", HandleNumber(fixture.second));
    session.Define("PROCESS", HandleNumber(fixture.process->Process()));
    session.Define("PROCESS_ID", fixture.process->ProcessId());
}

// A table row: a script expression and the text of its expected value.
struct ExpressionCase {
    const char* expression;
    const char* expected;
    const char* note;
};

// Evaluates each row in the session; failures name the row.
inline void ExpectExpressions(ScriptSession& session, const ExpressionCase* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(std::string(rows[i].note) + ": " + rows[i].expression);
        EXPECT_EQ(session.Eval(rows[i].expression), rows[i].expected);
    }
}
template <size_t N>
void ExpectExpressions(ScriptSession& session, const ExpressionCase (&rows)[N]) {
    ExpectExpressions(session, rows, N);
}

// A test base that has the fixture running and its windows defined.
class FixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture_.process->IsRunning()) << "fixture-app.exe did not show its main window";
        ASSERT_TRUE(fixture_.shortEdit && fixture_.longEdit && fixture_.second);
        DefineFixtureGlobals(session_, fixture_);
    }
    const FixtureWindows& fixture_ = SharedFixture();
    ScriptSession session_;
};

}  // namespace tests
